// The browser's history of finished rounds as the page keeps it: the desktop's history lines,
// the newest kKeptRounds of them, and the counts of the rounds let go beyond that bound.
#include "browser/history_store.h"

#include <sstream>
#include <vector>

#include "analysis/history_line.h"

namespace browser {

namespace {

using analysis::LevelStatistics;
using analysis::Statistics;

// Keeps recent rounds whole and older ones only as counts, and turns both into text and back. The
// constructor reads the sums first and then feeds the stored lines through Add, so a text with too
// many rounds is cut to the bound as well. A round is either in rounds_ or counted in letGo_,
// which lets Totals add the two. SumsText and ReadSums must agree on these level names and on the
// order of the numbers.
constexpr const char* kLevelNames[] = {"leicht", "schwer"};

LevelStatistics& Of(Statistics& statistics, analysis::Level level) {
  return level == analysis::Level::Easy ? statistics.easy : statistics.hard;
}

// A level's counts: finished, won, lost, revealed, then the wins in each row.
Statistics ReadSums(const std::string& text) {
  Statistics counts;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream cells(line);
    std::string name;
    LevelStatistics s;
    cells >> name >> s.finished >> s.won >> s.lost >> s.revealed;
    for (int& wins : s.winsInRow) cells >> wins;
    if (!cells || !(cells >> std::ws).eof()) continue;
    for (const analysis::Level level : {analysis::Level::Easy, analysis::Level::Hard})
      if (name == kLevelNames[std::size_t(level)]) Of(counts, level) = s;
  }
  // The averages and the fewest rows follow from the counts.
  return analysis::Sum(counts, {});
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

History::History(const StoredHistory& stored) : letGo_(ReadSums(stored.sums)) {
  std::istringstream lines(stored.lines);
  for (std::string line; std::getline(lines, line);)
    if (auto round = analysis::ReadHistoryLine(line)) Add(*round);
}

void History::Add(const analysis::FinishedRound& round) {
  rounds_.push_back(round);
  if (rounds_.size() <= kKeptRounds) return;
  // The oldest round must be counted before it is removed. Each Add brings one round, so one
  // removal restores the bound: the 501st moves the front one into letGo_.
  letGo_ = analysis::Sum(letGo_, analysis::CountRounds(std::vector{rounds_.front()}));
  rounds_.pop_front();
}

StoredHistory History::Stored() const {
  StoredHistory stored{"", SumsText(letGo_)};
  for (const analysis::FinishedRound& round : rounds_)
    stored.lines += analysis::HistoryLine(round) + '\n';
  return stored;
}

// The pointer leads into rounds_ and holds until 500 newer rounds push its round out or the
// History ends.
const analysis::FinishedRound* History::Last() const {
  return rounds_.empty() ? nullptr : &rounds_.back();
}

Statistics History::Totals() const {
  return analysis::Sum(letGo_, analysis::CountRounds(std::vector(rounds_.begin(), rounds_.end())));
}

}  // namespace browser
