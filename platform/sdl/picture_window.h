// The window that shows the picture: integer scale, letterbox, frame pacing, pointer, colour view,
// and a cover over the picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/colour_view.h"
#include "platform/picture_cover.h"
#include "platform/platform.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/picture_changes.h"
#include "platform/sdl/pointer_cursor.h"
#include "platform/shared/viewport.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace platform::sdl {

// How the window starts.
struct WindowStart {
  bool fullscreen = false;
  std::optional<int> scale;  // of the window, at least 1; nothing: the largest the desktop fits
  ColourView view = ColourView::Normal;
};

class PictureWindow {
 public:
  // A hidden window on a display that a person looks at, or nothing when there is none: no
  // video, a video driver that shows nobody anything, or no window to be had. A scale larger
  // than the desktop fits gives the largest that does, with a warning on standard error.
  static std::unique_ptr<PictureWindow> Open(const WindowStart& start);
  ~PictureWindow();
  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

  // Shows the window with `display`, complete for now, as the game waits: at once or as soon
  // as the refresh allows, and at once when it answers a key or a click. The display stays
  // referenced and is read again whenever a frame is due, so it must outlive the window or the
  // next Show.
  void Show(const Display& display, Nanoseconds now);
  void Hide();
  // Presents the picture, perhaps drawn halfway, if it changed and the refresh allows.
  void PresentIfDue(Nanoseconds now);
  // A key or a click reached the game at `now`: its answer is not held back by the refresh.
  void InputArrived(Nanoseconds now) { pacer_.InputArrived(now); }
  // When a changed picture that was held back may be presented.
  std::optional<Nanoseconds> FrameDue() const;

  void HandleWindowEvent(const SDL_WindowEvent& event);
  void ToggleFullscreen();
  // Shows the picture's colours in the other view from the next frame on, also when the picture
  // stays as it is.
  void ToggleColourView();
  // Shows `cover` over the picture from the next frame on, also when it is changed in place
  // and Cover is called again; nothing: the picture alone. The cover must outlive its showing.
  void Cover(const PictureCover* cover);
  bool Fullscreen() const;
  ColourView View() const { return view_; }

  // The descriptor that turns readable at the window's next event; -1: none to be had.
  int EventDescriptor() const { return eventDescriptor_; }

  PicturePoint PictureAt(int windowX, int windowY) const;
  void SetPointerVisible(bool visible);
  void ConfinePointer(const PointerBounds& bounds);

 private:
  struct VideoSubsystem {
    ~VideoSubsystem();
  };
  struct WindowDeleter {
    void operator()(SDL_Window* window) const;
  };

  PictureWindow(SDL_Window* window, ColourView view);
  void Layout();
  // What the window shows is to be presented whole, once more.
  void Refresh();
  // Draws and sends the part of the picture that changed since the last frame.
  void Present();

  VideoSubsystem video_;  // first, so that it ends last
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  PointerCursor cursor_;
  FramePacer pacer_;
  PictureChanges changes_;
  Viewport viewport_;
  const Display* display_ = nullptr;
  bool shown_ = false;
  bool clear_ = true;  // the surface is new: its bars need painting
  ColourView view_ = ColourView::Normal;
  const PictureCover* cover_ = nullptr;
  std::optional<PointerBounds> confinement_;
  int eventDescriptor_;
};

}  // namespace platform::sdl
