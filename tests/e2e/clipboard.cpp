// The X server's clipboard as another program on the display reads it: what a paste would give.
#include "tests/e2e/clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <climits>
#include <memory>
#include <thread>

namespace e2e {

namespace {

using namespace std::chrono_literals;
using XDisplay = std::unique_ptr<Display, int (*)(Display*)>;

// The deleter travels with the pointer, so each return path of the callers closes the connection.
// A display that cannot be opened gives a null pointer, for which unique_ptr skips the deleter.
XDisplay Open(const std::string& display) {
  return {XOpenDisplay(display.c_str()), XCloseDisplay};
}

}  // namespace

bool ClipboardOwned(const std::string& display) {
  const XDisplay x = Open(display);
  return x && XGetSelectionOwner(x.get(), XInternAtom(x.get(), "CLIPBOARD", False)) != None;
}

std::optional<std::string> ClipboardText(const std::string& display,
                                         std::chrono::milliseconds limit) {
  const XDisplay x = Open(display);
  if (!x) return std::nullopt;
  const Atom clipboard = XInternAtom(x.get(), "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(x.get(), "UTF8_STRING", False);
  const Atom into = XInternAtom(x.get(), "KNOBEL_PASTE", False);
  // Never mapped: it exists so that the owner has a window on which to leave its answer, as the
  // property `into`.
  const Window window =
      XCreateSimpleWindow(x.get(), DefaultRootWindow(x.get()), 0, 0, 1, 1, 0, 0, 0);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (XGetSelectionOwner(x.get(), clipboard) == None) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
  XConvertSelection(x.get(), clipboard, utf8, into, window, CurrentTime);
  XFlush(x.get());
  for (;;) {
    // Events that Xlib has already read into its own queue no longer show on the socket, so the
    // queue is emptied before poll waits.
    while (XPending(x.get())) {
      XEvent event;
      XNextEvent(x.get(), &event);
      if (event.type != SelectionNotify) continue;
      // No property means that the owner could not give the selection as UTF8_STRING.
      if (event.xselection.property == None) return std::nullopt;
      Atom type;
      int format;
      unsigned long count, left;
      unsigned char* data = nullptr;
      // Lengths count in units of four bytes, hence the division. True deletes the property once
      // it is read whole.
      if (XGetWindowProperty(x.get(), window, into, 0, LONG_MAX / 4, True, AnyPropertyType, &type,
                             &format, &count, &left, &data) != Success)
        return std::nullopt;
      std::string text(reinterpret_cast<const char*>(data), count);
      XFree(data);
      if (type != utf8 || format != 8) return std::nullopt;
      return text;
    }
    // The wait for an owner and the wait for its answer share one deadline. Less than a
    // millisecond left rounds to 0 and ends the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd connection{ConnectionNumber(x.get()), POLLIN, 0};
    poll(&connection, 1, int(left.count()));
  }
}

}  // namespace e2e
