// Calendar dates, counted in days from a year that begins in March, so that February's length
// comes last.
#include "analysis/calendar.h"

#include <array>
#include <cstddef>

namespace analysis {

// Turns dates into day counts and back, and dates into text and back. Both day conversions shift
// by 719468, the days from 1 March of year 0 to 1970-01-01, and work in eras of 400 years or
// 146097 days, after which the leap years repeat. DateOfDay thus undoes DaysSince1970 only while
// both keep the same constants.
std::int64_t DaysSince1970(const Date& date) {
  const std::int64_t month = date.month;
  const std::int64_t year = date.year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400, yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

Date DateOfDay(std::int64_t days) {
  days += 719468;
  // Division truncates towards zero, so a negative count is first lowered by 146096: day -1 falls
  // in era -1 as its day 146095 + 1.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing by 365: day 1460, a 29 February, gives 1459 / 365 = 3,
  // where 1460 / 365 would already begin year 4.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula, with March as 0: day 31 gives 157 / 153 = 1, April.
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return {.year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)),
          .month = month,
          .day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1)};
}

std::optional<Date> LocalDate(std::time_t at) {
  std::tm local{};
  if (::localtime_r(&at, &local) == nullptr) return {};
  return Date{.year = local.tm_year + 1900, .month = local.tm_mon + 1, .day = local.tm_mday};
}

std::string DateText(const Date& date) {
  std::string text = "0000-00-00";
  int value = date.year;
  // Fills the four places from the right, so year 987 keeps its leading zero.
  for (std::size_t i = 4; i-- > 0; value /= 10) text[i] = char('0' + value % 10);
  text[5] = char('0' + date.month / 10);
  text[6] = char('0' + date.month % 10);
  text[8] = char('0' + date.day / 10);
  text[9] = char('0' + date.day % 10);
  return text;
}

std::optional<Date> ReadDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return {};
  int parts[3] = {};
  for (std::size_t i = 0, part = 0; i < text.size(); ++i) {
    if (text[i] == '-') {
      ++part;
    } else if (text[i] >= '0' && text[i] <= '9') {
      parts[part] = parts[part] * 10 + (text[i] - '0');
    } else {
      return {};
    }
  }
  const Date date{.year = parts[0], .month = parts[1], .day = parts[2]};
  constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = date.year % 4 == 0 && (date.year % 100 != 0 || date.year % 400 == 0);
  // The month is checked first, as it indexes the table of lengths. 2024-02-29 passes, 1900-02-29
  // does not.
  if (date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > kMonthDays[std::size_t(date.month - 1)] + (date.month == 2 && leap ? 1 : 0))
    return {};
  return date;
}

}  // namespace analysis
