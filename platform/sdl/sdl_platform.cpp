// The platform of the real machine: a window, the keyboard, the mouse and the sound card via SDL.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

#include <poll.h>

#include "platform/sdl/key_map.h"
#include "platform/sdl/window_keys.h"
#include "platform/shared/error_report.h"
#include "platform/shared/program_message.h"

namespace platform::sdl {

namespace {

// Connects the game to SDL's events, the window, the break signals and the sound. WaitForEvent
// loops over delivering input, presenting a due frame and sleeping in Block until the nearest
// reason to wake; PumpEvents does the first two without sleeping, for a game that is busy. Both go
// through DeliverInput, which passes breaks, keys and mouse events on and counts those that matter
// to the game. IsVgaDisplay opens the window; as long as there is none, graphics are not shown and
// text goes to stdout.
constexpr Nanoseconds kForever = std::numeric_limits<Nanoseconds>::max();
// Check points come by the ten thousand per frame; SDL is asked for input at most this often.
constexpr Nanoseconds kPumpInterval = kNanosecondsPerMillisecond;
// SDL waits in whole milliseconds and wakes late by up to one; the last stretch before a
// deadline is slept precisely instead.
constexpr Nanoseconds kPreciseStretch = 2 * kNanosecondsPerMillisecond;

// Handed to breaks_ as its way to end a wait inside SDL. The event carries nothing and Handle
// ignores it; its arrival alone makes Block return, and DeliverInput then takes the break.
void WakeEventWait() {
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

}  // namespace

SdlPlatform::EventQueue::EventQueue() {
  // SIGINT and SIGTERM belong to BreakSignals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL decides about its signal handlers when the event system starts, so the hint has to be set
  // before this call.
  SDL_Init(SDL_INIT_EVENTS);
}

SdlPlatform::EventQueue::~EventQueue() {
  SDL_Quit();
}

// `start` has been moved from, so mute is read from start_; start_ must therefore be declared
// before muted_, and clock_ before tones_.
SdlPlatform::SdlPlatform(DesktopStart start)
    : start_(std::move(start)), breaks_(WakeEventWait), muted_(start_.mute), tones_(clock_) {}

SdlPlatform::~SdlPlatform() = default;

// Input and a due frame are handled before the deadline is tested, so even a deadline already past
// gets one round of both. Block may return early for any reason, because each round checks
// everything again.
void SdlPlatform::WaitForEvent(Cycles deadline) {
  const bool forInput = deadline == kNoDeadline;
  const Nanoseconds until = forInput ? kForever : clock_.MonotonicAt(deadline);
  for (;;) {
    if (DeliverInput() > 0) return;
    const Nanoseconds now = MonotonicNow();
    if (window_) window_->PresentIfDue(now);
    if (now >= until) return;
    Nanoseconds wake = until;
    // Only a wait without a deadline lets the sound rest. The time ReleaseWhenIdle returns limits
    // the sleep, so that it is asked again then.
    if (forInput)
      if (const auto rest = tones_.ReleaseWhenIdle(now)) wake = std::min(wake, *rest);
    if (window_)
      if (const auto frame = window_->FrameDue()) wake = std::min(wake, *frame);
    Block(wake);
  }
}

void SdlPlatform::ToggleSound() {
  muted_ = !muted_;
  if (muted_) tones_.StopAt(clock_.Now());
}

// Picks the way to sleep: SDL's own wait for long stretches with a window, a precise sleep on the
// window's descriptor for short ones, and the break signals alone when there is no window or no
// descriptor.
void SdlPlatform::Block(Nanoseconds until) {
  const Nanoseconds left = until - MonotonicNow();
  if (window_ && left > kPreciseStretch) {
    if (until == kForever) {
      SDL_WaitEvent(nullptr);
    } else {
      // Stops short of the deadline: with 5.3 ms left this is 3 + 1 = 4 ms, and waking 1 ms late
      // still leaves 0.3 ms for the precise sleep. The result is at least 1.
      const Nanoseconds coarse = (left - kPreciseStretch) / kNanosecondsPerMillisecond + 1;
      // SDL takes an int; a longer wait is cut short and WaitForEvent blocks again.
      SDL_WaitEventTimeout(nullptr, int(std::min<Nanoseconds>(coarse, INT_MAX)));
    }
  } else if (until == kForever) {
    breaks_.Sleep();
  } else if (window_ && window_->EventDescriptor() >= 0) {
    SleepPrecisely(window_->EventDescriptor(), until);
  } else {
    breaks_.SleepUntil(until);
  }
}

void SdlPlatform::SleepPrecisely(int windowEvents, Nanoseconds until) {
  // What the display's library has read already lies in no descriptor: a frame's XSync reads
  // the events that came meanwhile.
  SDL_PumpEvents();
  // Events already queued, or a break already taken note of, would not wake the sleep below.
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || breaks_.Pending()) return;
  pollfd sources[] = {{windowEvents, POLLIN, 0}, {breaks_.Descriptor(), POLLIN, 0}};
  // Measured after pumping, which takes time itself. A deadline gone by gives 0, as ppoll rejects
  // a negative timeout.
  const Nanoseconds left = std::max<Nanoseconds>(until - MonotonicNow(), 0);
  const timespec timeout{time_t(left / kNanosecondsPerSecond), long(left % kNanosecondsPerSecond)};
  // The result is not needed: an event, a break, a signal and the timeout all lead back to the
  // loop in WaitForEvent.
  ppoll(sources, 2, &timeout, nullptr);
}

void SdlPlatform::PumpEvents() {
  const Nanoseconds now = MonotonicNow();
  // A pending break is let through at once; other input waits for the next pump.
  if (now < nextPump_ && !breaks_.Pending()) return;
  nextPump_ = now + kPumpInterval;
  DeliverInput();
  // If a key or click was just delivered, the pacer's limit now lies one refresh ahead, so this
  // perhaps half-drawn picture is held back.
  if (window_) window_->PresentIfDue(now);
}

// The count decides whether WaitForEvent returns to the game; events dealt with here add 0.
int SdlPlatform::DeliverInput() {
  mouse_.NextBatch();
  int delivered = 0;
  if (breaks_.Take()) {
    sink_->BreakRequested();
    ++delivered;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) delivered += Handle(event);
  return delivered;
}

int SdlPlatform::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      sink_->BreakRequested();
      return 1;
    case SDL_KEYDOWN:
      return HandleKey(event.key);
    case SDL_MOUSEMOTION:
      mouse_.Moved(event.motion.x, event.motion.y);
      return 1;
    case SDL_MOUSEBUTTONDOWN:
      // A click on the analysis view is not one on the picture below it.
      if (event.button.button != SDL_BUTTON_LEFT || !window_ || analysis_) return 0;
      mouse_.Pressed(event.button.x, event.button.y,
                     window_->PictureAt(event.button.x, event.button.y));
      window_->InputArrived(MonotonicNow());
      return 1;
    // Unlike a press, a release is passed on even under the analysis view, so a button pressed
    // before the view opened does not stay down.
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return 0;
      mouse_.Released(event.button.x, event.button.y);
      return 1;
    case SDL_WINDOWEVENT:
      if (window_) window_->HandleWindowEvent(event.window);
      return 0;
    case SDL_AUDIODEVICEREMOVED:
      // For a removal, SDL puts the instance ID of the opened device in `which`, not a device
      // index.
      if (!event.adevice.iscapture) tones_.DeviceRemoved(event.adevice.which);
      return 0;
    default:
      return 0;
  }
}

int SdlPlatform::HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  // Window keys are tested before the analysis view, so they also work while it is open.
  if (const WindowKey windowKey = WindowKeyOf(key.scancode, key.sym, key.mod);
      windowKey != WindowKey::None) {
    // Key repeat would switch a held toggle back and forth. The key is dropped here, not passed to
    // the game, also when there is no window.
    if (event.repeat || !window_) return 0;
    if (windowKey == WindowKey::ToggleAnalysis) {
      ShowAnalysis(!analysis_);
      return 0;
    }
    if (windowKey == WindowKey::CopyShareText) {
      CopyShareText();
      return 0;
    }
    if (windowKey == WindowKey::NextLanguage) {
      if (!start_.nextLanguage) return 0;
      start_.nextLanguage();
      RedrawAnalysis();
      // Counts as input, so that WaitForEvent returns to the game after the change of language.
      return 1;
    }
    if (windowKey == WindowKey::ToggleFullscreen) window_->ToggleFullscreen();
    if (windowKey == WindowKey::ToggleColourView) window_->ToggleColourView();
    if (windowKey == WindowKey::ToggleSound) ToggleSound();
    // Only the three toggles get here; the state is read after the switch, so the callback
    // receives the new choice.
    if (start_.windowChosen) start_.windowChosen({window_->Fullscreen(), window_->View(), muted_});
    return 0;
  }
  // The analysis view holds the game's keys back by dropping them: keeping them would make the
  // round behind the view move on by keys typed at the view once it closes. Escape closes it.
  if (analysis_) {
    if (key.scancode == SDL_SCANCODE_ESCAPE && !event.repeat) ShowAnalysis(false);
    return 0;
  }
  const auto code = KeyCodeOf(key.scancode, key.sym, key.mod);
  if (!code) return 0;
  sink_->KeyPressed(code->character, code->scanCode);
  if (window_) window_->InputArrived(MonotonicNow());
  return 1;
}

// Builds a new cover each time instead of altering the old one. The window keeps a bare pointer to
// it, so Cover has to follow before the next frame is drawn.
void SdlPlatform::ShowAnalysis(bool shown) {
  if (shown && !start_.drawAnalysis) return;
  analysis_.reset();
  if (shown) {
    analysis_ = std::make_unique<PictureCover>();
    start_.drawAnalysis(*analysis_);
  }
  window_->Cover(analysis_.get());
}

void SdlPlatform::CopyShareText() {
  if (!start_.shareText) return;
  const std::optional<std::string> text = start_.shareText();
  // No text leaves the clipboard as it was.
  if (text && SDL_SetClipboardText(text->c_str()) != 0)
    WriteProgramMessage(std::string("the clipboard took nothing: ") + SDL_GetError());
}

void SdlPlatform::RedrawAnalysis() {
  if (analysis_) ShowAnalysis(true);
}

bool SdlPlatform::IsVgaDisplay() {
  // The flag remembers a failed attempt too, so a missing display is looked for only once.
  if (!displayChecked_) {
    window_ = PictureWindow::Open(start_.window);
    displayChecked_ = true;
  }
  return window_ != nullptr;
}

void SdlPlatform::ShowDisplay(const Display& display) {
  if (display.mode == Display::Mode::Graphics) {
    if (window_) window_->Show(display, MonotonicNow());
    return;
  }
  if (window_) window_->Hide();
  // The window is hidden even when the text is unchanged; only the output is skipped for a version
  // already handled.
  if (display.version == textVersion_) return;
  textVersion_ = display.version;
  const std::string lines = terminal_.NewLines(display.text);
  if (lines.empty()) return;
  std::fwrite(lines.data(), 1, lines.size(), stdout);
  // stdout may be buffered, and the lines are to appear before the game goes on to wait.
  std::fflush(stdout);
}

MouseState SdlPlatform::Mouse() {
  if (!window_) return {};
  const MouseTracker::View view = mouse_.Look();
  const PicturePoint at = window_->PictureAt(view.windowX, view.windowY);
  // The pointer is converted with the present viewport, whereas the press was converted in Handle
  // when it happened, so a later resize does not move it.
  return {true, at.x, at.y, view.leftDown, view.press.x, view.press.y};
}

void SdlPlatform::SetPointerVisible(bool visible) {
  if (window_) window_->SetPointerVisible(visible);
}

void SdlPlatform::ConfinePointer(PointerBounds bounds) {
  if (window_) window_->ConfinePointer(bounds);
}

void SdlPlatform::ErrorReported(int number, std::string_view place) {
  std::fprintf(stderr, "%s\n", ErrorReportLine(number, place).c_str());
}

// The window is gone before Finish runs. displayChecked_ stays as it is, so once IsVgaDisplay has
// been asked, no second window opens.
void SdlPlatform::Ended() {
  tones_.AwaitOpening();
  window_.reset();
  tones_.Finish();
}

}  // namespace platform::sdl
