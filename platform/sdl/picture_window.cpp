// The window that shows the picture: integer scale, letterbox, frame pacing, pointer, colour view.
#include "platform/sdl/picture_window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/sdl/late_wake_ups.h"
#include "platform/sdl/quiet_libraries.h"

namespace platform::sdl {

namespace {

constexpr int kFallbackRefreshHz = 60;

Nanoseconds RefreshPeriod(SDL_Window* window) {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
                     mode.refresh_rate > 0;
  return kNanosecondsPerSecond / (known ? mode.refresh_rate : kFallbackRefreshHz);
}

bool ShowsAPerson(std::string_view videoDriver) {
  return videoDriver != "offscreen" && videoDriver != "dummy" && videoDriver != "evdev";
}

// Writes the picture through the palette, as `view` shows it, into a surface of Pixel-sized
// pixels, each picture pixel a scale × scale block; one window row is expanded, its copies are
// memcpy'd.
template <typename Pixel>
void DrawPicture(SDL_Surface& surface, const Display& display, ColourView view,
                 const Viewport& viewport) {
  const std::array<Rgb, 16> visible = VisibleColours(display.palette, view);
  std::array<Pixel, 16> colours;
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = Pixel(SDL_MapRGB(surface.format, visible[i].r, visible[i].g, visible[i].b));
  const int scale = viewport.scale;
  const auto [columns, rows] = viewport.ExtentOn(surface.w, surface.h);
  const std::size_t rowBytes = std::size_t(columns * scale) * sizeof(Pixel);
  auto* origin = static_cast<std::uint8_t*>(surface.pixels) + viewport.left * int(sizeof(Pixel));
  for (int y = 0; y < rows; ++y) {
    std::uint8_t* first = origin + (viewport.top + y * scale) * surface.pitch;
    auto* out = reinterpret_cast<Pixel*>(first);
    for (int x = 0; x < columns; ++x) out = std::fill_n(out, scale, colours[display.Pixel(x, y)]);
    for (int copy = 1; copy < scale; ++copy)
      std::memcpy(first + copy * surface.pitch, first, rowBytes);
  }
}

}  // namespace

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
    const int scale = std::min(start.scale.value_or(largest), largest);
    if (scale < start.scale.value_or(largest))
      std::fprintf(stderr, "bunter-knobel: scale %d does not fit the desktop; %d is used\n",
                   *start.scale, scale);
    window = SDL_CreateWindow("BUNTER KNOBEL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth * scale, kScreenHeight * scale,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                                  (start.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  }
  if (window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<PictureWindow>(new PictureWindow(window, start.view));
}

PictureWindow::PictureWindow(SDL_Window* window, ColourView view)
    : window_(window), pacer_(RefreshPeriod(window)), view_(view) {
  SDL_SetWindowMinimumSize(window, kScreenWidth, kScreenHeight);
  // Keys are read as keys; no input method gets in between.
  SDL_StopTextInput();
  SDL_ShowCursor(SDL_DISABLE);
  Layout();
}

PictureWindow::~PictureWindow() = default;

void PictureWindow::Layout() {
  int width, height;
  SDL_GetWindowSize(window_.get(), &width, &height);
  viewport_ = Viewport::Fit(width, height);
  cursor_.Use(viewport_.scale);
  if (confinement_) ConfinePointer(*confinement_);
  // A new size brings a new surface, whose bars hold anything.
  clear_ = true;
  pacer_.Invalidate();
}

void PictureWindow::Show(const Display& display, Nanoseconds now) {
  display_ = &display;
  if (!shown_) {
    SDL_ShowWindow(window_.get());
    shown_ = true;
    pacer_.Invalidate();
  }
  PresentIfDue(now);
}

void PictureWindow::Hide() {
  if (!shown_) return;
  SDL_HideWindow(window_.get());
  shown_ = false;
}

void PictureWindow::PresentIfDue(Nanoseconds now) {
  if (shown_ && pacer_.ShouldPresent(display_->version, now)) Present();
}

std::optional<Nanoseconds> PictureWindow::FrameDue() const {
  if (!shown_) return {};
  return pacer_.Due(display_->version);
}

void PictureWindow::Present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (clear_) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  switch (surface->format->BytesPerPixel) {
    case 1:
      DrawPicture<std::uint8_t>(*surface, *display_, view_, viewport_);
      break;
    case 2:
      DrawPicture<std::uint16_t>(*surface, *display_, view_, viewport_);
      break;
    case 4:
      DrawPicture<std::uint32_t>(*surface, *display_, view_, viewport_);
      break;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  clear_ = false;
  SDL_UpdateWindowSurface(window_.get());
}

void PictureWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Layout();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      pacer_.Invalidate();
      break;
  }
}

bool PictureWindow::Fullscreen() const {
  return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void PictureWindow::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_.get(), Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void PictureWindow::ToggleColourView() {
  view_ = view_ == ColourView::Normal ? ColourView::ColourBlind : ColourView::Normal;
  pacer_.Invalidate();
}

PicturePoint PictureWindow::PictureAt(int windowX, int windowY) const {
  return viewport_.PictureAt(windowX, windowY);
}

void PictureWindow::SetPointerVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void PictureWindow::ConfinePointer(const PointerBounds& bounds) {
  confinement_ = bounds;
  const WindowRect area = viewport_.WindowOf(bounds);
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  SDL_SetWindowMouseRect(window_.get(), &rect);
}

}  // namespace platform::sdl
