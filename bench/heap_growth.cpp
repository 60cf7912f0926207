// Heap growth over a thousand simulated rounds, with every operator new and delete counted:
// the endings of rounds must not use up memory.
#include <malloc.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "bench/bare_platform.h"
#include "platform/pc_keys.h"
#include "round/secret_code.h"
#include "shell/program.h"

namespace {

// Sums the usable size of each block now held through the operators below. The replaced new and
// delete forms all end in Allocate or Release, which add and subtract here, and RoundPlayer reads
// the sum at its two Sample steps; main then reports the difference. It is atomic because
// allocations may come from more than one thread, and constant-initialized, so it is ready for
// allocations made before main.
std::atomic<long long> liveBytes{0};

void* Allocate(std::size_t size, std::size_t alignment) {
  // The plain forms pass alignment 0 and so take the malloc branch. A size of 0 becomes 1, since
  // malloc(0) may return null, which would pass for a failure. The other branch rounds the size up
  // to a multiple of the alignment: 40 bytes at 32 become 64.
  void* p = alignment <= alignof(std::max_align_t)
                ? std::malloc(size ? size : 1)
                : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (p == nullptr) throw std::bad_alloc();
  // Counts what malloc really set aside, not the size asked for, so that Release can subtract the
  // same amount from the pointer alone.
  liveBytes += static_cast<long long>(malloc_usable_size(p));
  return p;
}

void Release(void* p) {
  if (p == nullptr) return;
  // Must come before free: the size of a freed block can't be asked for.
  liveBytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size, 0);
}
void* operator new[](std::size_t size) {
  return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return Allocate(size, std::size_t(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return Allocate(size, std::size_t(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // The exception has to stop here, as leaving a noexcept function would end the program.
  try {
    return Allocate(size, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete[](void* p) noexcept {
  Release(p);
}
// The size handed in is ignored; Release measures the block itself, as Allocate did.
void operator delete(void* p, std::size_t) noexcept {
  Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  Release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  Release(p);
}

namespace {

using platform::Cycles;
using platform::KeyCode;

// One full turn of the three kinds, so that whatever a kind allocates once and keeps is already in
// the first sample.
constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 1000;

Cycles Seconds(double s) {
  return Cycles(s * double(platform::kCyclesPerSecond));
}

// One move after a delay: a key, a digit of the secret code (a hit), a digit that differs from
// it (a miss), nothing, or a look at the heap.
struct Step {
  enum class Kind { Key, Hit, Miss, Wait, Sample };
  Kind kind;
  // Counted from the time of the step before, not from the start of the run.
  Cycles delay;
  KeyCode key{};
  int field = 0;
};

// Three kinds of round in turn: an easy one won at once, a hard one lost after eleven misses,
// an easy one ended by F10 after one scored row. One of each warms up; the heap is looked at
// after them and after the thousand rounds that follow.
std::vector<Step> Rounds() {
  std::vector<Step> steps;
  auto row = [&steps](Step::Kind kind) {
    for (int field = 0; field < 5; ++field) steps.push_back({kind, Seconds(0.1), {}, field});
  };
  for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
    // With no delay, this falls at the end of the last warm-up round's 12-second wait; the final
    // sample follows the same wait, so both see the heap at rest.
    if (round == kWarmUpRounds) steps.push_back({Step::Kind::Sample, 0});
    switch (round % 3) {
      case 0:
        steps.push_back({Step::Kind::Key, Seconds(1), platform::FunctionKey(2)});
        steps.push_back({Step::Kind::Wait, Seconds(3)});
        row(Step::Kind::Hit);
        break;
      case 1:
        steps.push_back({Step::Kind::Key, Seconds(1), platform::FunctionKey(3)});
        steps.push_back({Step::Kind::Wait, Seconds(3)});
        for (int guess = 0; guess < 11; ++guess) {
          row(Step::Kind::Miss);
          steps.push_back({Step::Kind::Wait, Seconds(4)});
        }
        break;
      case 2:
        steps.push_back({Step::Kind::Key, Seconds(1), platform::FunctionKey(2)});
        steps.push_back({Step::Kind::Wait, Seconds(3)});
        row(Step::Kind::Miss);
        steps.push_back({Step::Kind::Key, Seconds(4), platform::FunctionKey(10)});
        break;
    }
    steps.push_back({Step::Kind::Wait, Seconds(12)});
  }
  steps.push_back({Step::Kind::Sample, 0});
  return steps;
}

KeyCode Digit(int value) {
  return {std::uint8_t('0' + value), *platform::ScanCodeOfCharacter(char('0' + value))};
}

class RoundPlayer final : public bench::Player {
 public:
  // `start` must be the platform's starting clock time, since the times given out are absolute:
  // starting at 1000 s, the first key is due at 1001 s.
  explicit RoundPlayer(std::vector<Step> steps, Cycles start)
      : steps_(std::move(steps)), at_(start) {
    if (!steps_.empty()) at_ += steps_[0].delay;
  }

  std::optional<Cycles> NextMoveAt() override {
    // With no move left, the platform's next wait without a deadline throws InputExhausted, which
    // ends the run.
    if (next_ == steps_.size()) return std::nullopt;
    return at_;
  }

  void Move(platform::InputSink& sink) override {
    const Step& step = steps_[next_];
    // Read only when the move is due, because the list of steps is built before the program runs.
    const int secret = rounds::SecretCode[std::size_t(step.field)];
    switch (step.kind) {
      case Step::Kind::Key:
        Press(sink, step.key);
        break;
      case Step::Kind::Hit:
        Press(sink, Digit(secret));
        break;
      case Step::Kind::Miss:
        // Gives another digit from 1 to 5 for each digit in that range: 1 becomes 2, and 5 becomes
        // 1.
        Press(sink, Digit(secret % 5 + 1));
        break;
      case Step::Kind::Wait:
        break;
      case Step::Kind::Sample:
        samples.push_back(liveBytes);
        break;
    }
    // Adds to the planned time, so the schedule doesn't drift.
    if (++next_ < steps_.size()) at_ += steps_[next_].delay;
  }

  std::vector<long long> samples;

 private:
  static void Press(platform::InputSink& sink, KeyCode key) {
    sink.KeyPressed(key.character, key.scanCode);
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  Cycles at_;
};

// Counts the round endings it sees.
class CountingPlatform final : public bench::BarePlatform {
 public:
  using BarePlatform::BarePlatform;
  void TextPrinted(int, int, std::string_view text) override {
    if (text == "<F1>  HILFE") ++menus;
    if (text.find("GEWESEN") != std::string_view::npos) ++reveals;
  }
  void PlayTone(const platform::Tone& tone) override {
    // A tone with this divider is the sign of a win, and main expects exactly one for each round
    // won.
    if (tone.divider == platform::kToneClockHz / 2000) ++wins;
  }
  int menus = 0, reveals = 0, wins = 0;
};

}  // namespace

int main() {
  constexpr double kStartSeconds = 1000;
  std::vector<Step> steps = Rounds();
  RoundPlayer player(std::move(steps), Seconds(kStartSeconds));
  CountingPlatform platform(&player, kStartSeconds);
  // Room for both samples is taken beforehand; otherwise storing the first would allocate and show
  // up as growth in the second.
  player.samples.reserve(2);
  try {
    shell::RunProgram(platform);
    std::fprintf(stderr, "the program ended before the rounds were played\n");
    return 1;
  } catch (const bench::InputExhausted&) {
  }
  // Every round returns to the menu; two in three show the code, one in three is won.
  const int rounds = kWarmUpRounds + kRounds;
  // Won rounds are those with number % 3 == 0, rounded up: of 1003 rounds, 335 are won and 668
  // reveal the code.
  const int wins = (rounds + 2) / 3, reveals = rounds - wins;
  // Growth means something only if the rounds went as planned. The extra menu is the one shown
  // before the first round, so 1004 are expected.
  if (player.samples.size() != 2 || platform.menus != rounds + 1 || platform.wins != wins ||
      platform.reveals != reveals) {
    std::fprintf(stderr, "rounds not played as meant: %d menus, %d wins, %d reveals\n",
                 platform.menus, platform.wins, platform.reveals);
    return 1;
  }
  const long long growth = player.samples[1] - player.samples[0];
  std::fprintf(stderr, "live heap after round %d: %lld bytes, after round %d: %lld bytes\n",
               kWarmUpRounds, player.samples[0], rounds, player.samples[1]);
  // The verdict is only printed; the exit status stays 0 even for "NO". The limit leaves about 4
  // bytes a round, so 16 bytes lost in each would give 16000 and miss it.
  std::printf(
      "live heap growth over %d simulated rounds\t%lld bytes\t< 4096 bytes\t—\t—\t%s\t"
      "operator new and delete counted; won, lost and revealed rounds\n",
      kRounds, growth, growth < 4096 ? "yes" : "NO");
  return 0;
}
