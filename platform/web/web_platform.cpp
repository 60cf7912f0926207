// The platform of a browser page: a canvas, the page's keys, pointer and touch, and an audio
// worklet.
#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/code_page_437.h"
#include "platform/colour_view.h"
#include "platform/shared/error_report.h"

// What the page gives the program; web_bridge.js implements it.
extern "C" {
double knobel_page_ms();
double knobel_page_start_seconds();
void knobel_page_sleep(double ms);  // < 0: until input
bool knobel_page_has_canvas();
bool knobel_page_colour_blind();  // the view the player chose last time
void knobel_page_colour_view(bool colourBlind);
void knobel_page_colours(const std::uint8_t* rgb);  // the 16 colours shown, 3 bytes each
void knobel_page_text_printed(const char* utf8);
void knobel_page_show_picture(const std::uint8_t* rgba);
void knobel_page_show_text(const char* utf8);
void knobel_page_tone(double start, int divider, double length, double now);
void knobel_page_stop_tones(double at, double now);
void knobel_page_pointer_visible(bool visible);
void knobel_page_error(const char* utf8);
void knobel_page_ended();
}

namespace platform::web {

namespace {
double MsOf(Cycles cycles) {
  return double(cycles) * 1000.0 / double(kCyclesPerSecond);
}
}  // namespace

WebPlatform::WebPlatform()
    : origin_(Cycles(std::llround(knobel_page_start_seconds() * double(kCyclesPerSecond)))),
      colourBlind_(knobel_page_colour_blind()) {}

Cycles WebPlatform::Now() {
  return origin_ + Cycles(knobel_page_ms() * double(kCyclesPerSecond) / 1000.0);
}

void WebPlatform::WaitForEvent(Cycles deadline) {
  for (;;) {
    if (DeliverInput() > 0) return;
    Present();
    const Cycles now = Now();
    if (now >= deadline) return;
    // A hidden page's timers are throttled to about one a second. A sleep that ends that late
    // costs the game only the time: it counts its pauses in ticks from wherever the clock stands.
    knobel_page_sleep(deadline == kNoDeadline ? -1 : MsOf(deadline - now));
  }
}

int WebPlatform::DeliverInput() {
  mouse_.NextBatch();
  // The sink and the pointer only take the events in: none adds another meanwhile.
  for (const Event& e : events_) {
    switch (e.kind) {
      case Event::Kind::Key:
        sink_->KeyPressed(e.key.character, e.key.scanCode);
        break;
      case Event::Kind::Move:
        mouse_.Moved(e.x, e.y);
        break;
      case Event::Kind::Down:
        mouse_.Pressed(e.x, e.y, {e.x, e.y});
        break;
      case Event::Kind::Up:
        mouse_.Released(e.x, e.y);
        break;
      case Event::Kind::Wake:
        break;
    }
  }
  const int delivered = int(events_.size());
  events_.clear();
  return delivered;
}

WebPlatform::KeyUse WebPlatform::KeyDown(std::string_view code, std::string_view key,
                                         KeyModifiers held) {
  switch (PageKeyOf(code, key, held)) {
    case PageKey::ToggleColourView:
      colourBlind_ = !colourBlind_;
      knobel_page_colour_view(colourBlind_);
      shownVersion_ = 0;
      Present();
      return KeyUse::Kept;
    case PageKey::ToggleFullscreen:
      return KeyUse::ToggleFullscreen;
    case PageKey::ToggleSound:
      return KeyUse::ToggleSound;
    case PageKey::ToggleAnalysis:
      return KeyUse::ToggleAnalysis;
    case PageKey::NextLanguage:
      return KeyUse::NextLanguage;
    case PageKey::None:
      break;
  }
  if (keysHeld_ || IsBrowserKey(code, held)) return KeyUse::Browser;
  const auto pcKey = KeyCodeOf(code, key, held);
  if (!pcKey) return KeyUse::Browser;
  events_.push_back({Event::Kind::Key, *pcKey, 0, 0});
  return KeyUse::Kept;
}

void WebPlatform::Pointer(PointerKind kind, int x, int y) {
  static constexpr Event::Kind kKinds[] = {Event::Kind::Move, Event::Kind::Down, Event::Kind::Up};
  events_.push_back({kKinds[int(kind)],
                     {},
                     std::clamp(x, 0, kScreenWidth - 1),
                     std::clamp(y, 0, kScreenHeight - 1)});
}

bool WebPlatform::IsVgaDisplay() {
  return knobel_page_has_canvas();
}

void WebPlatform::ShowDisplay(const Display& display) {
  display_ = &display;
  if (display.mode == Display::Mode::Graphics) return;  // presented before the next sleep
  if (display.version == shownVersion_ && !pictureShown_) return;
  shownVersion_ = display.version;
  pictureShown_ = false;
  std::string lines;
  for (int row = 0; row < kTextScreenRows; ++row) {
    std::string_view line(
        reinterpret_cast<const char*>(&display.text[std::size_t(row * kTextColumns)]),
        kTextColumns);
    while (!line.empty() && (line.back() == ' ' || line.back() == 0)) line.remove_suffix(1);
    lines += Cp437ToUtf8(line) + "\n";
  }
  knobel_page_show_text(lines.c_str());
}

// The picture goes to the canvas once per change; the browser shows it at its next frame.
void WebPlatform::Present() {
  if (!display_ || display_->mode != Display::Mode::Graphics) return;
  if (pictureShown_ && display_->version == shownVersion_) return;
  shownVersion_ = display_->version;
  pictureShown_ = true;
  const auto colours = VisibleColours(display_->palette,
                                      colourBlind_ ? ColourView::ColourBlind : ColourView::Normal);
  if (!shownColours_ || colours != *shownColours_) {
    shownColours_ = colours;
    static_assert(sizeof(Rgb) == 3);
    knobel_page_colours(&shownColours_->front().r);
  }
  for (std::size_t i = 0; i < display_->pixels.size(); ++i) {
    const Rgb c = colours[display_->pixels[i] & 15];
    rgba_[4 * i] = c.r;
    rgba_[4 * i + 1] = c.g;
    rgba_[4 * i + 2] = c.b;
    rgba_[4 * i + 3] = 255;
  }
  knobel_page_show_picture(rgba_.data());
}

void WebPlatform::PlayTone(const Tone& tone) {
  knobel_page_tone(double(tone.start), tone.divider, double(tone.length), double(Now()));
}

void WebPlatform::StopTones(Cycles at) {
  knobel_page_stop_tones(double(at), double(Now()));
}

MouseState WebPlatform::Mouse() {
  if (!knobel_page_has_canvas()) return {};
  const MouseTracker::View view = mouse_.Look();
  auto x = [this](int v) { return std::clamp(v, bounds_.left, bounds_.right); };
  auto y = [this](int v) { return std::clamp(v, bounds_.top, bounds_.bottom); };
  return {true, x(view.windowX), y(view.windowY), view.leftDown, x(view.press.x), y(view.press.y)};
}

void WebPlatform::SetPointerVisible(bool visible) {
  knobel_page_pointer_visible(visible);
}

// A page cannot hold the pointer: the program sees it at the nearest point inside the bounds.
void WebPlatform::ConfinePointer(PointerBounds bounds) {
  bounds_ = bounds;
}

// The page reads the texts out to a screen reader.
void WebPlatform::TextPrinted(int /*row*/, int /*column*/, std::string_view cp437) {
  knobel_page_text_printed(Cp437ToUtf8(cp437).c_str());
}

void WebPlatform::ErrorReported(int number, std::string_view place) {
  knobel_page_error(ErrorReportLine(number, place).c_str());
}

void WebPlatform::Ended() {
  knobel_page_ended();
}

}  // namespace platform::web
