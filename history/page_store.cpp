// The browser's history of finished rounds as the page keeps it: the desktop's history lines,
// the newest kKeptRounds of them, and the counts and identities of the rounds let go beyond
// that bound.
#include "history/page_store.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "history/line.h"
#include "history/split.h"
#include "history/statistics.h"

namespace history {

namespace {

constexpr const char* kLevelNames[] = {"leicht", "schwer"};
constexpr std::string_view kDatesName = "tage";

LevelStatistics& Of(Statistics& statistics, analysis::Level level) {
  return level == analysis::Level::Easy ? statistics.easy : statistics.hard;
}

bool IsLevelLine(std::string_view line) {
  return std::any_of(std::begin(kLevelNames), std::end(kLevelNames), [line](const char* name) {
    return line.starts_with(name) && line.substr(std::string_view(name).size()).starts_with(' ');
  });
}

// A level's counts: finished, won, lost, revealed, then the wins in each row.
Statistics ReadSums(std::string_view text) {
  Statistics counts;
  for (const std::string_view line : Split(text, '\n')) {
    if (!IsLevelLine(line)) continue;
    const std::vector<std::string_view> cells = Split(line, ' ');
    std::vector<int> numbers;
    for (const std::string_view cell : std::span(cells).subspan(1)) {
      int number = 0;
      const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
      if (error != std::errc() || end != cell.data() + cell.size()) break;
      numbers.push_back(number);
    }
    LevelStatistics s;
    if (numbers.size() != cells.size() - 1 || numbers.size() != 4 + s.winsInRow.size()) continue;
    s.finished = numbers[0];
    s.won = numbers[1];
    s.lost = numbers[2];
    s.revealed = numbers[3];
    std::copy(numbers.begin() + 4, numbers.end(), s.winsInRow.begin());
    for (const analysis::Level level : {analysis::Level::Easy, analysis::Level::Hard})
      if (cells[0] == kLevelNames[std::size_t(level)]) Of(counts, level) = s;
  }
  // The averages and the fewest rows follow from the counts.
  return Sum(counts, {});
}

bool IsDatesLine(std::string_view line) {
  return line.starts_with(kDatesName) && line.substr(kDatesName.size()).starts_with(' ');
}

// The sums' lines after the levels' counts.
std::string ReadIdentities(std::string_view text) {
  std::string identities;
  for (const std::string_view line : Split(text, '\n'))
    if (!line.empty() && !IsLevelLine(line) && !IsDatesLine(line)) identities.append(line) += '\n';
  return identities;
}

// The dates of the "tage" line; a garbled date counts for nothing.
std::vector<analysis::Date> ReadDates(std::string_view text) {
  std::vector<analysis::Date> dates;
  for (const std::string_view line : Split(text, '\n')) {
    if (!IsDatesLine(line)) continue;
    const std::vector<std::string_view> cells = Split(line, ' ');
    for (const std::string_view cell : std::span(cells).subspan(1))
      if (const auto date = analysis::ReadDate(cell)) dates.push_back(*date);
  }
  return dates;
}

std::string SumsText(const Statistics& statistics) {
  std::string text;
  for (const analysis::Level level : {analysis::Level::Easy, analysis::Level::Hard}) {
    const LevelStatistics& s = statistics.Of(level);
    text += kLevelNames[std::size_t(level)];
    for (const int count : {s.finished, s.won, s.lost, s.revealed})
      text += ' ' + std::to_string(count);
    for (const int wins : s.winsInRow) text += ' ' + std::to_string(wins);
    text += '\n';
  }
  return text;
}

}  // namespace

PageHistory::PageHistory(const StoredHistory& stored)
    : letGo_(ReadSums(stored.sums)),
      letGoIdentities_(ReadIdentities(stored.sums)),
      letGoDates_(ReadDates(stored.sums)) {
  for (const std::string_view line : Split(stored.lines, '\n'))
    if (auto round = ReadHistoryLine(line)) Add(*round);
}

void PageHistory::Add(const analysis::FinishedRound& round) {
  rounds_.push_back(round);
  KeepTheNewest();
}

void PageHistory::KeepTheNewest() {
  for (; rounds_.size() > kKeptRounds; rounds_.pop_front()) {
    letGo_ = Sum(letGo_, CountRounds(std::vector{rounds_.front()}));
    letGoIdentities_ += RoundIdentity(rounds_.front()) + '\n';
    if (rounds_.front().daily) letGoDates_.push_back(*rounds_.front().daily);
  }
}

HistoryMerge PageHistory::Merge(std::string_view text) {
  std::set<std::string> known;
  for (const analysis::FinishedRound& round : rounds_) known.insert(RoundIdentity(round));
  for (const std::string_view identity : Split(letGoIdentities_, '\n')) known.emplace(identity);
  HistoryMerge merge = MergeHistory(std::move(known), text);
  // A file holds older rounds as well as newer: all stay in the order of their ends, so that the
  // last is the newest and the oldest are let go first. Sorted by moment and place, which keeps
  // rounds of one moment in their order; a round without a moment goes first.
  for (const analysis::FinishedRound& round : merge.added) rounds_.push_back(round);
  std::vector<std::pair<std::int64_t, std::size_t>> order;
  order.reserve(rounds_.size());
  for (std::size_t i = 0; i < rounds_.size(); ++i)
    order.emplace_back(SecondsSinceEpoch(rounds_[i].when).value_or(INT64_MIN), i);
  std::sort(order.begin(), order.end());
  std::deque<analysis::FinishedRound> sorted;
  for (const auto& [moment, place] : order) sorted.push_back(std::move(rounds_[place]));
  rounds_ = std::move(sorted);
  KeepTheNewest();
  return merge;
}

StoredHistory PageHistory::Stored() const {
  StoredHistory stored{"", SumsText(letGo_) + letGoIdentities_};
  if (!letGoDates_.empty()) {
    stored.sums += kDatesName;
    for (const analysis::Date& date : letGoDates_) {
      stored.sums += ' ';
      stored.sums += analysis::DateText(date);
    }
    stored.sums += '\n';
  }
  for (const analysis::FinishedRound& round : rounds_) stored.lines += HistoryLine(round) + '\n';
  return stored;
}

const analysis::FinishedRound* PageHistory::Last() const {
  return rounds_.empty() ? nullptr : &rounds_.back();
}

Statistics PageHistory::Totals() const {
  return Sum(letGo_, CountRounds(std::vector(rounds_.begin(), rounds_.end())));
}

std::optional<int> PageHistory::DaysInARow(const analysis::Date& today) const {
  std::vector<analysis::Date> dates = letGoDates_;
  for (const analysis::FinishedRound& round : rounds_)
    if (round.daily) dates.push_back(*round.daily);
  return history::DaysInARow(dates, today);
}

}  // namespace history
