// The mouse pointer: a small arrow drawn in picture pixels, enlarged to the window's scale.
#pragma once

struct SDL_Cursor;

namespace platform::sdl {

class PointerCursor {
 public:
  PointerCursor() = default;
  ~PointerCursor();
  PointerCursor(const PointerCursor&) = delete;
  PointerCursor& operator=(const PointerCursor&) = delete;

  // Makes the arrow at `scale` the pointer of every window of the program.
  void Use(int scale);

 private:
  SDL_Cursor* cursor_ = nullptr;
  int scale_ = 0;
};

}  // namespace platform::sdl
