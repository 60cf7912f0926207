// Calendar dates: the player's local date of a moment, a date as text, and days between dates.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace analysis {

struct Date {
  int year;
  int month;  // 1…12
  int day;    // 1…31
  friend constexpr bool operator==(const Date&, const Date&) = default;
};

// The days from 1970-01-01 to `date` in the Gregorian calendar; negative before it.
std::int64_t DaysSince1970(const Date& date);

// The date `days` after 1970-01-01.
Date DateOfDay(std::int64_t days);

// The local calendar date at `at`, in the zone the C library is set to; nothing where it cannot
// say.
std::optional<Date> LocalDate(std::time_t at);

// "2026-12-30".
std::string DateText(const Date& date);

// A date as DateText writes it; nothing for any other text or a day the month does not have.
std::optional<Date> ReadDate(std::string_view text);

}  // namespace analysis
