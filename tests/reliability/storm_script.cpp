// Seeded, reproducible storms of input for the headless runner: keys of every kind, clicks,
// buttons held down and released later, and pointer moves, at random moments.
#include "tests/reliability/storm_script.h"

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "round/geometry.h"
#include "round/secret_code.h"
#include "tools/sim_runner.h"

namespace reliability {
namespace {

struct KeyGroup {
  int weight;  // in hundredths of all key presses
  std::vector<std::string_view> names;
};

// The game's keys often, so that rounds are played to their ends; every other key as well.
const std::vector<KeyGroup> kKeys = {
    {45, {"1", "2", "3", "4", "5", "KP1", "KP2", "KP3", "KP4", "KP5"}},
    {6, {"F2", "F3"}},
    {3, {"F1", "F5"}},
    {5, {"SPACE"}},
    {2, {"F10"}},
    {39, {"F4",  "F6",  "F7",  "F8",  "F9",  "F11", "F12", "ENTER", "TAB", "BACKSPACE",
          "KP0", "KP6", "KP7", "KP8", "KP9", "0",   "6",   "7",     "8",   "9",
          "a",   "Q",   "z",   "M",   "-",   "=",   "[",   "}",     ";",   "'",
          "`",   "~",   "\\",  "|",   ",",   ".",   "/",   "?",     "!",   "@",
          "$",   "%",   "^",   "&",   "*",   "(",   ")",   "_",     "+",   "\""}},
};

struct Point {
  int x, y;
};
// The solution button and the five palette pegs; the Escape button only when it may be used.
constexpr Point kZoneMiddles[] = {{96, 72},   {48, 424},  {88, 424},
                                  {128, 424}, {168, 424}, {216, 424}};
constexpr Point kEscapeButton = {96, 32};
bool OnEscapeButton(Point p) {
  return p.x >= 32 && p.x <= 159 && p.y >= 16 && p.y <= 47;
}

// Every 4000 keys the storm quietens and wins a round.
constexpr int kWinEvery = 4000;

// The code that the level key read at `tick` makes, from a run of the game that reads it at the
// same time of day with the tone output as silent.
std::string CodeMadeAt(std::int64_t tick, bool hard) {
  const double seconds = (double(tick % platform::kTicksPerDay) + 0.5) / platform::kTicksPerSecond;
  tools::RunScript(platform::sim::ParseScript("clock 0\nwait " + std::to_string(seconds) +
                                              (hard ? "\nkey F3" : "\nkey F2") + "\nwait 3\n"));
  std::string code;
  for (const int colour : rounds::SecretCode) code += char('0' + colour);
  return code;
}

class Generator {
 public:
  explicit Generator(const StormOptions& options) : options_(options), random_(options.seed) {}

  Storm Make() {
    Line("clock " + std::to_string(Below(86400)));
    if (options_.escape && Below(10) == 0) Line("mouse none");
    if (Below(4) == 0) Line("audio none");
    int release = 0;  // actions until a held button goes up; 0: none held
    for (int nextWin = kWinEvery; storm_.keys < options_.keys - 1;) {
      if (storm_.keys >= nextWin && release == 0) {
        WonRound();
        nextWin += kWinEvery;
      }
      const auto kind = Below(100);
      if (kind < 82) {
        Key(PickKey());
      } else if (kind < 88) {
        Click(Target());
      } else if (kind < 92 && release == 0) {
        Move(Target());
        Line("down");
        ++storm_.holds;
        release = 1 + int(Below(8));
      } else {
        Move(AnyPoint());
      }
      if (release > 0) {
        --release;
        if (release == 0) Line("up");
      }
      Wait();
    }
    if (release > 0) Line("up");
    Quieten();
    return storm_;
  }

 private:
  std::uint64_t Below(std::uint64_t n) { return random_() % n; }
  void Line(const std::string& line) { storm_.script += line + "\n"; }

  // Escape, when it takes part, has a weight of one beyond the hundred.
  std::string_view PickKey() {
    auto weight = Below(options_.escape ? 101 : 100);
    for (const KeyGroup& group : kKeys) {
      if (weight < std::uint64_t(group.weight)) return group.names[Below(group.names.size())];
      weight -= std::uint64_t(group.weight);
    }
    return "ESC";
  }

  Point AnyPoint() {
    for (;;) {
      const Point p{int(Below(640)), int(Below(480))};
      if (options_.escape || !OnEscapeButton(p)) return p;
    }
  }

  Point Target() {
    if (Below(10) < 3) return AnyPoint();
    if (options_.escape && Below(7) == 0) return kEscapeButton;
    return kZoneMiddles[Below(std::size(kZoneMiddles))];
  }

  void Quieten() {
    WaitHundredths(6000);
    Key("F10");
    WaitHundredths(1000);
  }

  // From the quiet menu: a level key, some rows of random colours, then the code.
  void WonRound() {
    Quieten();
    const bool hard = Below(2) == 0;
    // The level key comes right after what has been written so far.
    const platform::sim::Script sofar = platform::sim::ParseScript(storm_.script);
    const std::int64_t tick =
        (platform::sim::SimPlatform(sofar).Now() + sofar.length) / platform::kCyclesPerTick;
    Key(hard ? "F3" : "F2");
    WaitHundredths(300);
    for (auto rows = Below(rounds::kRows); rows > 0; --rows) {
      for (int field = 0; field < rounds::kFields; ++field) Key(std::to_string(1 + Below(5)));
      WaitHundredths(350);
    }
    for (const char colour : CodeMadeAt(tick, hard)) Key(std::string(1, colour));
    ++storm_.wonRounds;
    // No F10 of the storm before the win's first tone.
    WaitHundredths(300);
  }

  void Key(std::string_view name) {
    Line("key " + std::string(name));
    ++storm_.keys;
  }
  void Move(Point p) {
    Line("move " + std::to_string(p.x) + " " + std::to_string(p.y));
    ++storm_.moves;
  }
  void Click(Point p) {
    Line("click " + std::to_string(p.x) + " " + std::to_string(p.y));
    ++storm_.clicks;
  }

  // Often none, mostly short, now and then long enough for an ending to run its course.
  void Wait() {
    const auto kind = Below(100);
    if (kind < 35) return;
    if (kind < 75) return WaitHundredths(5 + int(Below(46)));
    if (kind < 95) return WaitHundredths(50 + int(Below(351)));
    WaitHundredths(400 + int(Below(2601)));
  }
  void WaitHundredths(int hundredths) {
    const std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
    Line("wait " + std::to_string(hundredths / 100) + "." + fraction);
  }

  StormOptions options_;
  std::mt19937_64 random_;
  Storm storm_;
};
}  // namespace

Storm MakeStorm(const StormOptions& options) {
  return Generator(options).Make();
}

}  // namespace reliability
