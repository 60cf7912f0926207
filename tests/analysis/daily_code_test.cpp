// The code of the day: one per local calendar date in every zone and across a change of summer
// time, a new one the next day; and the calendar it counts by.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <set>
#include <vector>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "tests/support/time_zone.h"

namespace {

using analysis::Date;
using analysis::Level;

// The first moment of `date` in the zone set, by the C library's own reckoning.
std::time_t LocalMidnight(const Date& date) {
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

rounds::ChosenCode DailyCodeAt(std::time_t at) {
  const auto date = analysis::LocalDate(at);
  EXPECT_TRUE(date);
  return analysis::ChosenCodeOfNumber(analysis::DailyCodeNumber(date.value_or(Date{1970, 1, 1})));
}

TEST(Calendar, CountsDaysAsTheCLibraryDoes) {
  for (std::time_t noon = -2208945600; noon < 4102444800; noon += 86400) {
    std::tm utc{};
    ASSERT_NE(gmtime_r(&noon, &utc), nullptr);
    const Date date{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
    const std::int64_t days = noon / 86400 - (noon < 0 ? 1 : 0);
    ASSERT_EQ(analysis::DaysSince1970(date), days) << analysis::DateText(date);
    ASSERT_EQ(analysis::DateOfDay(days), date) << days;
  }
}

TEST(Calendar, ReadsDatesAsWrittenAndNothingElse) {
  const struct {
    const char* text;
    std::optional<Date> date;
  } cases[] = {
      {"2026-12-30", Date{2026, 12, 30}},
      {"2028-02-29", Date{2028, 2, 29}},  // a leap day
      {"2000-02-29", Date{2000, 2, 29}},  // a century that leaps
      {"2100-02-29", {}},                 // and one that does not
      {"2026-02-29", {}},
      {"2026-04-31", {}},
      {"2026-13-01", {}},
      {"2026-00-10", {}},
      {"2026-12-00", {}},
      {"2026-1-30", {}},
      {"2026-12-3x", {}},
      {"2026/12/30", {}},
      {" 2026-12-30", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(analysis::ReadDate(c.text), c.date) << c.text;
    if (c.date) {
      EXPECT_EQ(analysis::DateText(*c.date), c.text);
    }
  }
}

// The first and the last second of one date, at UTC−10, UTC and UTC+14: the same codes wherever
// the calendar says that date, though the moments lie a day apart; the next second is the next
// date and brings other codes on both levels.
TEST(DailyCode, IsTheSameForOneDateInEveryZone) {
  const Date date{2026, 12, 30};
  const rounds::ChosenCode codes = analysis::ChosenCodeOfNumber(analysis::DailyCodeNumber(date));
  std::set<std::time_t> midnights;
  for (const char* tz : {"<-10>10", "UTC0", "<+14>-14"}) {
    const test_support::TimeZone zone(tz);
    SCOPED_TRACE(tz);
    const std::time_t first = LocalMidnight(date), last = LocalMidnight({2026, 12, 31}) - 1;
    ASSERT_EQ(last - first, 86400 - 1);
    midnights.insert(first);
    for (const std::time_t at : {first, first + 12 * 3600, last}) {
      EXPECT_EQ(analysis::LocalDate(at), date);
      EXPECT_EQ(DailyCodeAt(at), codes);
    }
    const rounds::ChosenCode next = DailyCodeAt(last + 1);
    EXPECT_NE(next.easy, codes.easy);
    EXPECT_NE(next.hard, codes.hard);
  }
  // The zones' days begin at three moments 24 hours apart.
  EXPECT_EQ(midnights.size(), 3u);
  EXPECT_EQ(*midnights.rbegin() - *midnights.begin(), 24 * 3600);
}

// A day of 23 hours and one of 25 in a zone with summer time: every quarter hour of it has the
// date's codes, and the day before and after have others.
TEST(DailyCode, HoldsForTheWholeDayAcrossAChangeOfSummerTime) {
  const test_support::TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const struct {
    Date date, next;
    int hours;
  } days[] = {{{2026, 3, 29}, {2026, 3, 30}, 23}, {{2026, 10, 25}, {2026, 10, 26}, 25}};
  for (const auto& d : days) {
    SCOPED_TRACE(analysis::DateText(d.date));
    const rounds::ChosenCode codes =
        analysis::ChosenCodeOfNumber(analysis::DailyCodeNumber(d.date));
    const std::time_t first = LocalMidnight(d.date), end = LocalMidnight(d.next);
    EXPECT_EQ(end - first, d.hours * 3600);
    int quarters = 0;
    for (std::time_t at = first; at < end; at += 900, ++quarters) {
      ASSERT_EQ(analysis::LocalDate(at), d.date) << at;
      ASSERT_EQ(DailyCodeAt(at), codes) << at;
    }
    EXPECT_EQ(quarters, d.hours * 4);
    EXPECT_NE(DailyCodeAt(first - 1), codes);
    EXPECT_NE(DailyCodeAt(end), codes);
  }
}

// Day after day for a century: a number in range, both levels' codes other than the day
// before's, and no number twice.
TEST(DailyCode, BringsOtherCodesEachDayAndNoNumberTwice) {
  std::set<int> numbers;
  const std::int64_t from = analysis::DaysSince1970({2000, 1, 1});
  std::optional<rounds::ChosenCode> before;
  for (std::int64_t day = from; day < from + 36525; ++day) {
    const Date date = analysis::DateOfDay(day);
    const int number = analysis::DailyCodeNumber(date);
    ASSERT_GE(number, analysis::kFirstCodeNumber);
    ASSERT_LE(number, analysis::kLastCodeNumber);
    ASSERT_TRUE(numbers.insert(number).second) << analysis::DateText(date);
    const rounds::ChosenCode codes = analysis::ChosenCodeOfNumber(number);
    if (before) {
      ASSERT_NE(codes.easy, before->easy) << analysis::DateText(date);
      ASSERT_NE(codes.hard, before->hard) << analysis::DateText(date);
    }
    before = codes;
  }
}

}  // namespace
