// A finished round as a line of the history: read back as written, and every torn or garbled
// line refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <tuple>

#include "analysis/calendar.h"
#include "analysis/code_number.h"
#include "history/line.h"
#include "tests/support/scored_round.h"

namespace {

using analysis::Ending;
using analysis::FinishedRound;
using analysis::Level;
using analysis::ScoredRow;

const char* const kWhen = "2026-12-25T21:14:13+0100";

FinishedRound Round(Level level, Ending ending, analysis::Code code,
                    const std::vector<analysis::Code>& guesses) {
  return test_support::ScoredRound(level, ending, code, guesses, kWhen);
}

const FinishedRound kRounds[] = {
    Round(Level::Easy, Ending::Won, {3, 1, 5, 4, 2},
          {{1, 2, 3, 4, 5}, {2, 1, 3, 5, 4}, {3, 1, 5, 2, 4}, {3, 1, 5, 4, 2}}),
    Round(Level::Hard, Ending::Won, {1, 1, 1, 1, 1}, {{1, 1, 1, 1, 1}}),
    Round(Level::Easy, Ending::Lost, {4, 3, 2, 1, 5},
          {{1, 2, 3, 4, 5},
           {1, 1, 1, 1, 1},
           {2, 2, 2, 2, 2},
           {3, 3, 3, 3, 3},
           {4, 4, 4, 4, 4},
           {5, 5, 5, 5, 5},
           {5, 4, 3, 2, 1},
           {1, 3, 5, 4, 2},
           {3, 1, 5, 2, 4},
           {2, 1, 5, 4, 3},
           {4, 3, 2, 1, 4}}),
    Round(Level::Hard, Ending::Revealed, {2, 4, 4, 2, 2}, {}),
    // Keys that are no colour fill a field too and count for nothing.
    Round(Level::Hard, Ending::Revealed, {2, 4, 4, 2, 2}, {{0, 7, 2, 9, 4}, {1, 2, 3, 4, 5}}),
};

void ExpectSameRound(const FinishedRound& read, const FinishedRound& written) {
  EXPECT_EQ(read.when, written.when);
  EXPECT_EQ(read.level, written.level);
  EXPECT_EQ(read.ending, written.ending);
  EXPECT_EQ(read.code, written.code);
  EXPECT_EQ(read.rows, written.rows);
  EXPECT_EQ(read.number, written.number);
  EXPECT_EQ(read.daily, written.daily);
}

TEST(HistoryLine, IsReadBackAsWritten) {
  for (const FinishedRound& round : kRounds) {
    const std::string line = history::HistoryLine(round);
    SCOPED_TRACE(line);
    const auto read = history::ReadHistoryLine(line);
    ASSERT_TRUE(read);
    ExpectSameRound(*read, round);
  }
}

TEST(HistoryLine, LooksAsTheFileDescribesIt) {
  EXPECT_EQ(history::HistoryLine(kRounds[0]),
            "2026-12-25T21:14:13+0100\tleicht\tgewonnen\t4\t31542\t"
            "12345:5:1 21354:5:1 31524:5:3 31542:5:5");
  EXPECT_EQ(history::HistoryLine(kRounds[3]),
            "2026-12-25T21:14:13+0100\tschwer\taufgedeckt\t0\t24422\t");
}

// A round made from a code number, and one of a code of the day, on each level: the number and
// the date come back; the line is the older one with the number or the date after the ending.
TEST(HistoryLine, CarriesTheCodeNumberAndTheDateOfTheCodeOfTheDay) {
  const analysis::Date date{2026, 12, 30};
  const int daily = analysis::DailyCodeNumber(date), number = 345678;
  for (const Level level : {Level::Easy, Level::Hard}) {
    for (const auto& [from, day, origin] :
         {std::tuple{number, std::optional<analysis::Date>(), std::string("345678")},
          std::tuple{daily, std::optional(date), std::string("2026-12-30")}}) {
      FinishedRound round =
          Round(level, Ending::Revealed, analysis::CodeOfNumber(level, from), {{1, 2, 3, 4, 5}});
      std::string older = history::HistoryLine(round);
      round.number = from;
      round.daily = day;
      const std::string line = history::HistoryLine(round);
      SCOPED_TRACE(line);
      EXPECT_EQ(line, std::string(older).insert(older.find("\t1\t"), "\t" + origin));
      const auto read = history::ReadHistoryLine(line);
      ASSERT_TRUE(read);
      ExpectSameRound(*read, round);
      // The line written before numbers were carried reads as a drawn round's.
      const auto old = history::ReadHistoryLine(older);
      ASSERT_TRUE(old);
      EXPECT_EQ(old->number, std::nullopt);
      EXPECT_EQ(old->daily, std::nullopt);
      // Torn anywhere, it is no round, not even one without its number.
      for (std::size_t length = 0; length < line.size(); ++length)
        EXPECT_FALSE(history::ReadHistoryLine(line.substr(0, length))) << length;
    }
  }
}

// A number that does not give the round's code, a date whose code of the day is another, or an
// origin that is neither is as garbled as a wrong count.
TEST(HistoryLine, ANumberOrDateThatIsNotTheCodesIsRefused) {
  const analysis::Date date{2026, 12, 30};
  const int daily = analysis::DailyCodeNumber(date);
  const FinishedRound round =
      Round(Level::Hard, Ending::Revealed, analysis::CodeOfNumber(Level::Hard, daily), {});
  const std::string drawn = history::HistoryLine(round);
  const auto with = [&drawn](const std::string& origin) {
    return std::string(drawn).insert(drawn.find("\t0\t"), "\t" + origin);
  };
  ASSERT_TRUE(history::ReadHistoryLine(with("2026-12-30")));
  ASSERT_TRUE(history::ReadHistoryLine(with(std::to_string(daily))));
  // The next number up that gives another code.
  int other = daily + 1;
  while (analysis::CodeOfNumber(Level::Hard, other) == round.code) ++other;
  const std::string cases[] = {
      with(std::to_string(other)),                   // another code's number
      with("2026-12-31"),                            // another day's code
      with("2026-02-30"),                            // no day
      with("99999"),                                 // out of range
      with("475000"),                                //
      with("+" + std::to_string(daily)),             // not as written
      with(std::to_string(daily) + " "),             //
      with(""),                                      // nothing
      with(std::to_string(daily) + "\t2026-12-30"),  // both
      drawn + "\t" + std::to_string(daily),          // at the end
  };
  for (const std::string& line : cases) EXPECT_FALSE(history::ReadHistoryLine(line)) << line;
}

// A line torn anywhere in its writing is no round.
TEST(HistoryLine, EveryTornLineIsRefused) {
  for (const FinishedRound& round : kRounds) {
    const std::string line = history::HistoryLine(round);
    for (std::size_t length = 0; length < line.size(); ++length) {
      EXPECT_FALSE(history::ReadHistoryLine(line.substr(0, length))) << line.substr(0, length);
    }
  }
}

TEST(HistoryLine, GarbledLinesAreRefused) {
  const std::string good = history::HistoryLine(kRounds[0]);
  ASSERT_TRUE(history::ReadHistoryLine(good));
  auto with = [&](const std::string& from, const std::string& to) {
    std::string line = good;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  const std::string cases[] = {
      with("2026-12-25T", "2026-12-25 "),  // not the time's shape
      with("leicht", "LEICHT"),            // no level
      with("gewonnen", "verloren"),        // a win is no loss
      with("gewonnen", "aufgedeckt"),      // nor a reveal
      with("\t4\t", "\t3\t"),              // rows not counted right
      with("\t4\t", "\t04\t"),             // nor written so
      with("31542\t", "31552\t"),          // LEICHT holds each colour once
      with("31542\t", "3154\t"),           // a code of five
      with("12345:5:1", "12345:5:2"),      // counts that are not the code's
      with("21354:5:1", "21354:4:1"),      //
      with("31524:5:3", "31542:5:5"),      // five hits before the last row
      with(" 31542:5:5", "  31542:5:5"),   // an empty row
      with("12345:5:1", "12345:5:1:1"),    //
      good + "\t",                         // a seventh field
      good + " 12345:5:1",                 // a row more than counted
      "",                                  // nothing
      "\xff\xfe",                          // no text at all
  };
  for (const std::string& line : cases) EXPECT_FALSE(history::ReadHistoryLine(line)) << line;
  // Eleven rows without a win are a loss, fewer a reveal.
  std::string lost = history::HistoryLine(kRounds[2]);
  EXPECT_FALSE(history::ReadHistoryLine(lost.replace(lost.find("verloren"), 8, "aufgedeckt")));
  std::string revealed = history::HistoryLine(kRounds[4]);
  EXPECT_FALSE(
      history::ReadHistoryLine(revealed.replace(revealed.find("aufgedeckt"), 10, "verloren")));
}

// The moment of a WHEN, against the C library's own count for every day from 1969 to 2037 (what
// a 32-bit time_t holds), at times and zones that move it across a day's, a month's and a year's
// end; and where the calendar's rule for centuries counts.
TEST(HistoryLine, AWhenIsTheMomentItNamesInAnyZone) {
  for (std::time_t noon = -86400 / 2; noon < 2145916800; noon += 86400) {
    std::tm utc{};
    ASSERT_NE(gmtime_r(&noon, &utc), nullptr);
    const struct {
      int hour, minute, second;
      const char* zone;
      std::int64_t offset;  // of the zone, in seconds
    } times[] = {{0, 0, 0, "+0000", 0},
                 {23, 59, 59, "+0000", 0},
                 {0, 30, 0, "+0530", 19800},
                 {23, 0, 1, "-1100", -39600}};
    for (const auto& t : times) {
      char when[96];  // room for any int in each field, as the compiler counts
      std::snprintf(when, sizeof when, "%04d-%02d-%02dT%02d:%02d:%02d%s", utc.tm_year + 1900,
                    utc.tm_mon + 1, utc.tm_mday, t.hour, t.minute, t.second, t.zone);
      std::tm local = utc;
      local.tm_hour = t.hour;
      local.tm_min = t.minute;
      local.tm_sec = t.second;
      ASSERT_EQ(history::SecondsSinceEpoch(when), std::int64_t(timegm(&local)) - t.offset) << when;
    }
  }
  EXPECT_EQ(history::SecondsSinceEpoch("1970-01-01T01:00:00+0100"), 0);
  // 2100 is no leap year; and the first moment of the year 0.
  EXPECT_EQ(history::SecondsSinceEpoch("2100-02-28T23:59:59+0000"), 4107542399);
  EXPECT_EQ(history::SecondsSinceEpoch("2100-03-01T00:00:00+0000"), 4107542400);
  EXPECT_EQ(history::SecondsSinceEpoch("0000-01-01T00:00:00+0000"), -62167219200);
  EXPECT_EQ(history::SecondsSinceEpoch("2026-12-26T08:00:00+0100"),
            history::SecondsSinceEpoch("2026-12-26T02:00:00-0500"));
  for (const char* other : {"", "2026-12-26 08:00:00+0100", "2026-12-26T08:00:00Z"})
    EXPECT_EQ(history::SecondsSinceEpoch(other), std::nullopt) << other;
}

}  // namespace

// The time of a line is the C library's local time, written as strftime's "%Y-%m-%dT%H:%M:%S%z"
// writes it: in zones east and west of UTC, with and without summer time, an offset of a part
// of an hour among them; a line with it is read back.
TEST(HistoryLine, WhenIsTheLocalTimeAsStrftimeWritesIt) {
  const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
  const char* const zones[] = {"UTC0",     "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0",
                               "IST-5:30", "NST3:30NDT,M3.2.0,M11.1.0",  "<-0945>9:45"};
  const std::time_t instants[] = {0, 951782400, 1782338400, 1798233253, 4102444799};
  for (const char* tz : zones) {
    ::setenv("TZ", tz, 1);
    ::tzset();
    for (const std::time_t at : instants) {
      std::tm local{};
      ASSERT_NE(::localtime_r(&at, &local), nullptr);
      char want[40];
      std::strftime(want, sizeof want, "%Y-%m-%dT%H:%M:%S%z", &local);
      SCOPED_TRACE(std::string(tz) + " at " + std::to_string(at));
      const std::string when = history::LocalTime(at);
      EXPECT_EQ(when, want);
      // A line with it is read back, so its shape is a line's WHEN.
      const auto read = history::ReadHistoryLine(history::HistoryLine(
          test_support::ScoredRound(Level::Hard, Ending::Revealed, {2, 4, 4, 2, 2}, {}, when)));
      ASSERT_TRUE(read);
      EXPECT_EQ(read->when, when);
    }
  }
  if (zone.empty()) {
    ::unsetenv("TZ");
  } else {
    ::setenv("TZ", zone.c_str(), 1);
  }
  ::tzset();
}
