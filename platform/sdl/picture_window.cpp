// The window that shows the picture: integer scale, letterbox, frame pacing, pointer, colour view,
// and a cover over the picture.
#include "platform/sdl/picture_window.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/sdl/late_wake_ups.h"
#include "platform/sdl/picture_drawing.h"
#include "platform/sdl/quiet_libraries.h"
#include "platform/sdl/window_events.h"
#include "platform/shared/program_message.h"

namespace platform::sdl {

namespace {

// Owns the SDL window and decides which frames reach it. Show keeps a pointer to the display and
// presents if the pacer agrees; PresentIfDue tries again later with the same pointer, and FrameDue
// tells the caller when that is worthwhile. Both ways end in Present, which draws and sends only
// the area PictureChanges reports. Whatever spoils the shown picture goes through Refresh, which
// resets pacer and change tracking together; a new size goes through Layout, which recomputes the
// viewport first.
constexpr int kFallbackRefreshHz = 60;

// SDL reports a rate of 0 when it does not know it, which must not become the divisor. The
// fallback gives 1,000,000,000 / 60 = 16,666,666 ns.
Nanoseconds RefreshPeriod(SDL_Window* window) {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
                     mode.refresh_rate > 0;
  return kNanosecondsPerSecond / (known ? mode.refresh_rate : kFallbackRefreshHz);
}

// SDL can start these drivers without a screen, so a successful start of the video system does not
// prove that there is a display to look at.
bool ShowsAPerson(std::string_view videoDriver) {
  return videoDriver != "offscreen" && videoDriver != "dummy" && videoDriver != "evdev";
}

}  // namespace

// Balances the SDL_InitSubSystem in Open, once a PictureWindow exists to hold this member.
PictureWindow::VideoSubsystem::~VideoSubsystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void PictureWindow::WindowDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

std::unique_ptr<PictureWindow> PictureWindow::Open(const WindowStart& start) {
  // The window surface needs no GL: far less memory and a quicker first frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  QuietLibraries();
  IgnoreLateWakeUps();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_Window* window = nullptr;
  SDL_Rect usable;
  if (ShowsAPerson(SDL_GetCurrentVideoDriver()) && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const int largest = LargestScale(usable.w, usable.h);
    // With a wish of 4 and room for 3, this gives 3 and the message below. Without a wish both
    // sides are `largest`, so the message's *start.scale is read only when it is set.
    const int scale = std::min(start.scale.value_or(largest), largest);
    if (scale < start.scale.value_or(largest))
      WriteProgramMessage("scale " + std::to_string(*start.scale) + " does not fit the desktop; " +
                          std::to_string(scale) + " is used");
    window = SDL_CreateWindow("BUNTER KNOBEL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth * scale, kScreenHeight * scale,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                                  (start.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  }
  // Reached when the driver, the desktop bounds or the window failed. No PictureWindow exists yet
  // whose video_ would end the video system, so it is ended here.
  if (window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<PictureWindow>(new PictureWindow(window, start.view));
}

PictureWindow::PictureWindow(SDL_Window* window, ColourView view)
    : window_(window),
      pacer_(RefreshPeriod(window)),
      view_(view),
      eventDescriptor_(EventDescriptorOf(window)) {
  SDL_SetWindowMinimumSize(window, kScreenWidth, kScreenHeight);
  // Keys are read as keys; no input method gets in between.
  SDL_StopTextInput();
  SDL_ShowCursor(SDL_DISABLE);
  // Runs last, because it reads the size from window_ and gives the viewport and the cursor their
  // first scale.
  Layout();
}

PictureWindow::~PictureWindow() = default;

// Runs at construction and after each change of size. The confinement is kept in picture
// coordinates, so its window rectangle has to be worked out again from the new viewport.
void PictureWindow::Layout() {
  int width, height;
  SDL_GetWindowSize(window_.get(), &width, &height);
  viewport_ = Viewport::Fit(width, height);
  cursor_.Use(viewport_.scale);
  if (confinement_) ConfinePointer(*confinement_);
  // A new size brings a new surface, whose bars hold anything.
  clear_ = true;
  Refresh();
}

// Both calls are needed: the pacer would otherwise refuse an unchanged version, and the change
// tracker would report an empty area for it.
void PictureWindow::Refresh() {
  pacer_.Invalidate();
  changes_.ChangeAll();
}

void PictureWindow::Show(const Display& display, Nanoseconds now) {
  display_ = &display;
  if (!shown_) {
    SDL_ShowWindow(window_.get());
    shown_ = true;
    // Makes the first frame after showing the window a full one, even if the display's version is
    // the one shown before hiding.
    Refresh();
  }
  if (pacer_.ShouldPresentComplete(display_->version, now)) Present();
}

void PictureWindow::Hide() {
  if (!shown_) return;
  SDL_HideWindow(window_.get());
  shown_ = false;
}

void PictureWindow::PresentIfDue(Nanoseconds now) {
  // shown_ is set only in Show, after display_, so testing it first also protects against the null
  // pointer.
  if (shown_ && pacer_.ShouldPresent(display_->version, now)) Present();
}

std::optional<Nanoseconds> PictureWindow::FrameDue() const {
  if (!shown_) return {};
  return pacer_.Due(display_->version);
}

void PictureWindow::Present() {
  // Asked for anew at each frame, since a resize makes SDL's earlier surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return;
  // Only what changed is drawn and sent: a key's answer is a peg or a line, and the whole
  // picture at scale 2 is 5 MB for the server to copy.
  const PictureArea area = changes_.Next(*display_);
  if (area.Empty()) return;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // This wipes the picture too, not just the bars. Layout sets clear_ together with ChangeAll, so
  // `area` is then the whole picture and is drawn again right after.
  if (clear_) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  DrawPicture(*surface, *display_, cover_, view_, viewport_, area);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // The bars lie outside `area`, so the whole surface is sent this once.
  if (clear_) {
    SDL_UpdateWindowSurface(window_.get());
    clear_ = false;
    return;
  }
  const int scale = viewport_.scale;
  // With viewport_.left 10, scale 3, area.left 20 and 5 columns, the rectangle starts at x = 70
  // and is 15 wide. It is then cut to the surface, as the window may be smaller than the picture.
  const SDL_Rect changed{viewport_.left + area.left * scale, viewport_.top + area.top * scale,
                         area.columns * scale, area.rows * scale};
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  SDL_Rect sent;
  if (SDL_IntersectRect(&changed, &whole, &sent))
    SDL_UpdateWindowSurfaceRects(window_.get(), &sent, 1);
}

void PictureWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    // SDL sends this for changes by the user and by the program alike, so ToggleFullscreen does
    // not call Layout itself.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Layout();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      Refresh();
      break;
    default:
      break;
  }
}

bool PictureWindow::Fullscreen() const {
  // SDL's constant includes the plain fullscreen bit, so either kind of fullscreen counts.
  return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void PictureWindow::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_.get(), Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void PictureWindow::Cover(const PictureCover* cover) {
  cover_ = cover;
  Refresh();
}

void PictureWindow::ToggleColourView() {
  view_ = view_ == ColourView::Normal ? ColourView::ColourBlind : ColourView::Normal;
  Refresh();
}

PicturePoint PictureWindow::PictureAt(int windowX, int windowY) const {
  return viewport_.PictureAt(windowX, windowY);
}

void PictureWindow::SetPointerVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void PictureWindow::ConfinePointer(const PointerBounds& bounds) {
  // Kept so that Layout can apply the same bounds at another scale.
  confinement_ = bounds;
  const WindowRect area = viewport_.WindowOf(bounds);
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  SDL_SetWindowMouseRect(window_.get(), &rect);
}

}  // namespace platform::sdl
