// A code's number: the pair of a code index on each level, scrambled by a keyed permutation.
#include "analysis/code_number.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "analysis/number_text.h"

namespace analysis {

namespace {

constexpr std::uint32_t kEasyCodes = 120, kHardCodes = 3125;
constexpr std::uint32_t kPairs = kEasyCodes * kHardCodes;
static_assert(kLastCodeNumber - kFirstCodeNumber + 1 == int(kPairs));

// A balanced Feistel network on 20 bits; walking its cycle until it lands below kPairs makes
// it a permutation of 0…kPairs − 1.
constexpr int kHalfBits = 10;
constexpr std::uint32_t kHalfMask = (1u << kHalfBits) - 1;
constexpr std::array<std::uint32_t, 4> kRoundKeys = {0x2B7u, 0x1D3u, 0x3A9u, 0x0E5u};

std::uint32_t Mix(std::uint32_t half, std::uint32_t key) {
  std::uint32_t z = (half ^ key) * 0x45D9F3Bu;
  z ^= z >> 16;
  z *= 0x2C1B3C6Du;
  return (z >> 12) & kHalfMask;
}

std::uint32_t Feistel(std::uint32_t x, bool backwards) {
  std::uint32_t left = x >> kHalfBits, right = x & kHalfMask;
  for (std::size_t i = 0; i < kRoundKeys.size(); ++i) {
    if (!backwards) {
      const std::uint32_t next = left ^ Mix(right, kRoundKeys[i]);
      left = right;
      right = next;
    } else {
      const std::uint32_t previous = right ^ Mix(left, kRoundKeys[kRoundKeys.size() - 1 - i]);
      right = left;
      left = previous;
    }
  }
  return left << kHalfBits | right;
}

std::uint32_t Scramble(std::uint32_t pair, bool backwards) {
  do pair = Feistel(pair, backwards);
  while (pair >= kPairs);
  return pair;
}

// A step through the pairs from one day to the next: prime to kPairs, so that the days walk all
// pairs before one comes again, and at least kEasyCodes from 0 and kPairs, so that the hard half
// moves each day as well as the easy one.
constexpr std::int64_t kDayStep = 187129, kDayOffset = 64381;
static_assert(kDayStep % 2 != 0 && kDayStep % 3 != 0 && kDayStep % 5 != 0);
static_assert(kDayStep >= kEasyCodes && kDayStep <= kPairs - kEasyCodes);

std::uint32_t IndexOf(Level level, const Code& code) {
  const std::vector<Code>& space = CodeSpace(level);
  return std::uint32_t(std::lower_bound(space.begin(), space.end(), code) - space.begin());
}

}  // namespace

// The other level's half of the pair follows from this level's, so that a code has one number:
// an easy index is its own hard half too.
int CodeNumber(Level level, const Code& code) {
  const std::uint32_t hard = IndexOf(level, code);
  const std::uint32_t easy = hard % kEasyCodes;
  return kFirstCodeNumber + int(Scramble(hard * kEasyCodes + easy, false));
}

Code CodeOfNumber(Level level, int number) {
  const std::uint32_t pair = Scramble(std::uint32_t(number - kFirstCodeNumber), true);
  return level == Level::Easy ? CodeSpace(level)[pair % kEasyCodes]
                              : CodeSpace(level)[pair / kEasyCodes];
}

rounds::ChosenCode ChosenCodeOfNumber(int number) {
  return {.easy = CodeOfNumber(Level::Easy, number), .hard = CodeOfNumber(Level::Hard, number)};
}

int DailyCodeNumber(const Date& date) {
  const std::int64_t day = (DaysSince1970(date) % kPairs + kPairs) % kPairs;
  return kFirstCodeNumber +
         int(Scramble(std::uint32_t((day * kDayStep + kDayOffset) % kPairs), false));
}

int NumberOf(const FinishedRound& round) {
  return round.number.value_or(CodeNumber(round.level, round.code));
}

std::optional<int> ReadCodeNumber(std::string_view text) {
  if (text.starts_with('-')) return {};
  const std::optional<int> number = ReadNumber(text);
  if (!number || *number < kFirstCodeNumber || *number > kLastCodeNumber) return {};
  return number;
}

}  // namespace analysis
