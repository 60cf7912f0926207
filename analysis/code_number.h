// A code's number: a friend who is given it plays the same code on the same level, but reading
// it tells nothing of the code. One number stands for a code on each level, as the player picks
// the level only after the number.
#pragma once

#include <optional>
#include <string_view>

#include "analysis/analysis.h"

namespace analysis {

// Six digits, so that a number with a digit dropped or added is out of range.
inline constexpr int kFirstCodeNumber = 100000;
inline constexpr int kLastCodeNumber = kFirstCodeNumber + 120 * 3125 - 1;

// The number from which `code` follows on `level`; `code` is one of the level's CodeSpace.
int CodeNumber(Level level, const Code& code);

// The code that `number` (kFirstCodeNumber…kLastCodeNumber) gives on `level`.
Code CodeOfNumber(Level level, int number);

// The codes that `number` gives on both levels, for the round that is to play it.
rounds::ChosenCode ChosenCodeOfNumber(int number);

// The number of the code of the day on `date`, from the date alone: every player whose own
// calendar says `date` plays the same codes, whatever the time of day or zone. From one day to
// the next the codes of both levels change; the numbers come round again after 375,000 days.
int DailyCodeNumber(const Date& date);

// The number from which the round's code follows on its level: the one it was made from, or
// for a drawn code the code's own.
int NumberOf(const FinishedRound& round);

// A number as the player writes it, in decimal digits; nothing for any other text or a number
// out of range.
std::optional<int> ReadCodeNumber(std::string_view text);

}  // namespace analysis
