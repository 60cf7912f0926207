// The history written beside the game: each finished round appended and synced by a thread of
// its own, in the order given, so that a slow disk never holds the game's picture or keys.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "analysis/analysis.h"

namespace desktop {

class HistoryWriter {
 public:
  // Writes one round; what went wrong, or nothing.
  using Append = std::function<std::optional<std::string>(const analysis::FinishedRound&)>;
  // Hears each problem, on the writer's thread.
  using Warn = std::function<void(const std::string&)>;

  HistoryWriter(Append append, Warn warn);
  // Waits until every round given is written: the program's end loses none of them.
  ~HistoryWriter();
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  // Returns at once; the round is written after those given before it.
  void Add(analysis::FinishedRound round);

 private:
  void Write();

  Append append_;
  Warn warn_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<analysis::FinishedRound> waiting_;
  bool ending_ = false;
  std::thread thread_;  // last, so that it starts once all the above is made
};

}  // namespace desktop
