// Keeps the display and sound libraries from writing to stderr when they find no server or card.
#include "platform/sdl/quiet_libraries.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdlib>
#include <string_view>

namespace platform::sdl {

namespace {

// The handler types of the libraries' hooks, as their headers declare them.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using WaylandLogHandler = void (*)(const char* format, va_list arguments);

void IgnoreSdlLog(void*, int, SDL_LogPriority, const char*) {}
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void IgnoreWaylandLog(const char*, va_list) {}

// SDL loads and unloads these libraries itself as it tries one driver after another; the handle
// taken here is never given back, so the library and the handler set in it stay for the run.
template <typename Setter, typename Handler>
void SetHandler(const char* library, const char* setter, Handler handler) {
  void* loaded = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
  if (loaded == nullptr) return;
  if (void* set = dlsym(loaded, setter)) reinterpret_cast<Setter>(set)(handler);
}

}  // namespace

void QuietLibraries() {
  [[maybe_unused]] static const bool quiet = [] {
    // For a look at what the libraries found, all of SDL's log, to stderr as SDL writes it.
    if (const char* debug = std::getenv("KNOBEL_DEBUG"); debug && std::string_view(debug) == "1") {
      SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
      return false;
    }
    // SDL itself warns of its file-writing sound driver, for one.
    SDL_LogSetOutputFunction(IgnoreSdlLog, nullptr);
    // ALSA reports every step of a failed search for a card.
    SetHandler<int (*)(AlsaErrorHandler)>("libasound.so.2", "snd_lib_error_set_handler",
                                          IgnoreAlsaError);
    // The Wayland client library reports a missing runtime directory when SDL, finding no X
    // display, looks for a compositor.
    SetHandler<void (*)(WaylandLogHandler)>("libwayland-client.so.0", "wl_log_set_handler_client",
                                            IgnoreWaylandLog);
    return true;
  }();
}

}  // namespace platform::sdl
