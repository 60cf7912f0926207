// The browser's history of finished rounds as the page keeps it: the desktop's history lines,
// the newest kKeptRounds of them, and the counts and identities of the rounds let go beyond
// that bound.
#include "history/page_store.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/number_text.h"
#include "history/line.h"
#include "history/split.h"
#include "history/statistics.h"

namespace history {

namespace {

constexpr std::array<std::string_view, 2> kLevelNames = {"leicht", "schwer"};
constexpr std::string_view kDatesName = "tage";

// Whether the sums' line begins with `name` and a blank; if so, both are cut off it.
bool CutName(std::string_view& line, std::string_view name) {
  if (!line.starts_with(name) || !line.substr(name.size()).starts_with(' ')) return false;
  line.remove_prefix(name.size() + 1);
  return true;
}

// The level whose counts the sums' line holds, and the counts after its name.
std::optional<analysis::Level> LevelOfLine(std::string_view& line) {
  for (const analysis::Level level : {analysis::Level::Easy, analysis::Level::Hard})
    if (CutName(line, kLevelNames[std::size_t(level)])) return level;
  return {};
}

// A level's counts: finished, won, lost, revealed, then the wins in each row, apart by spaces;
// nothing unless there are all of them and no more.
std::optional<LevelStatistics> ReadCounts(std::string_view cells) {
  std::array<int, 4 + rounds::kRows> numbers;
  if (std::count(cells.begin(), cells.end(), ' ') + 1 != long(numbers.size())) return {};
  for (int& number : numbers) {
    const std::optional<int> read = analysis::ReadNumber(CutPart(cells, ' '));
    if (!read) return {};
    number = *read;
  }
  LevelStatistics s;
  s.finished = numbers[0];
  s.won = numbers[1];
  s.lost = numbers[2];
  s.revealed = numbers[3];
  std::copy(numbers.begin() + 4, numbers.end(), s.winsInRow.begin());
  return s;
}

void AppendSums(std::string& text, const Statistics& statistics) {
  for (const analysis::Level level : {analysis::Level::Easy, analysis::Level::Hard}) {
    const LevelStatistics& s = statistics.Of(level);
    text += kLevelNames[std::size_t(level)];
    for (const int count : {s.finished, s.won, s.lost, s.revealed}) {
      text += ' ';
      analysis::AppendNumber(text, count);
    }
    for (const int wins : s.winsInRow) {
      text += ' ';
      analysis::AppendNumber(text, wins);
    }
    text += '\n';
  }
}

}  // namespace

PageHistory::PageHistory(const StoredHistory& stored) {
  // The sums: a line of counts a level, the dates' line, and the identities on the other lines.
  Statistics counts;
  for (std::string_view sums = stored.sums; !sums.empty();) {
    std::string_view line = CutPart(sums, '\n');
    if (const auto level = LevelOfLine(line)) {
      if (const auto read = ReadCounts(line)) counts.Of(*level) = *read;
    } else if (CutName(line, kDatesName)) {
      // A garbled date counts for nothing.
      while (!line.empty())
        if (const auto date = analysis::ReadDate(CutPart(line, ' '))) letGoDates_.push_back(*date);
    } else if (!line.empty()) {
      letGoIdentities_.append(line) += '\n';
    }
  }
  // The averages and the fewest rows follow from the counts.
  letGo_ = Sum(counts, {});
  for (std::string_view lines = stored.lines; !lines.empty();)
    if (auto round = ReadHistoryLine(CutPart(lines, '\n'))) rounds_.push_back(std::move(*round));
  KeepTheNewest();
}

void PageHistory::Add(const analysis::FinishedRound& round) {
  rounds_.push_back(round);
  KeepTheNewest();
}

void PageHistory::KeepTheNewest() {
  if (rounds_.size() <= kKeptRounds) return;
  const auto letGo = std::span(rounds_).first(rounds_.size() - kKeptRounds);
  letGo_ = Sum(letGo_, CountRounds(letGo));
  for (const analysis::FinishedRound& round : letGo) {
    letGoIdentities_ += RoundIdentity(round);
    letGoIdentities_ += '\n';
    if (round.daily) letGoDates_.push_back(*round.daily);
  }
  rounds_.erase(rounds_.begin(), rounds_.begin() + std::ptrdiff_t(letGo.size()));
}

HistoryMerge PageHistory::Merge(std::string_view text) {
  std::set<std::string> known;
  for (const analysis::FinishedRound& round : rounds_) known.insert(RoundIdentity(round));
  for (std::string_view identities = letGoIdentities_; !identities.empty();)
    known.insert(std::string(CutPart(identities, '\n')));
  HistoryMerge merge = MergeHistory(std::move(known), text);
  // A file holds older rounds as well as newer: all stay in the order of their ends, so that the
  // last is the newest and the oldest are let go first. Sorted by moment and place, which keeps
  // rounds of one moment in their order; a round without a moment goes first. A heap's sort is
  // the library's smallest, and sorts the 20,000 rounds of a large file in milliseconds too.
  for (const analysis::FinishedRound& round : merge.added) rounds_.push_back(round);
  std::vector<std::pair<std::int64_t, std::size_t>> order;
  order.reserve(rounds_.size());
  for (std::size_t i = 0; i < rounds_.size(); ++i)
    order.emplace_back(SecondsSinceEpoch(rounds_[i].when).value_or(INT64_MIN), i);
  std::make_heap(order.begin(), order.end());
  std::sort_heap(order.begin(), order.end());
  std::vector<analysis::FinishedRound> sorted;
  sorted.reserve(rounds_.size());
  for (const auto& [moment, place] : order) sorted.push_back(std::move(rounds_[place]));
  rounds_ = std::move(sorted);
  KeepTheNewest();
  return merge;
}

StoredHistory PageHistory::Stored() const {
  StoredHistory stored;
  AppendSums(stored.sums, letGo_);
  stored.sums += letGoIdentities_;
  if (!letGoDates_.empty()) {
    stored.sums += kDatesName;
    for (const analysis::Date& date : letGoDates_) {
      stored.sums += ' ';
      stored.sums += analysis::DateText(date);
    }
    stored.sums += '\n';
  }
  for (const analysis::FinishedRound& round : rounds_) {
    stored.lines += HistoryLine(round);
    stored.lines += '\n';
  }
  return stored;
}

const analysis::FinishedRound* PageHistory::Last() const {
  return rounds_.empty() ? nullptr : &rounds_.back();
}

Statistics PageHistory::Totals() const {
  return Sum(letGo_, CountRounds(rounds_));
}

std::optional<int> PageHistory::DaysInARow(const analysis::Date& today) const {
  std::vector<analysis::Date> dates = letGoDates_;
  for (const analysis::FinishedRound& round : rounds_)
    if (round.daily) dates.push_back(*round.daily);
  return history::DaysInARow(dates, today);
}

}  // namespace history
