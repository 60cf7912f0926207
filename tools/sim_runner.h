// Runs the unchanged game on the simulated platform under a script and writes what it recorded.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "round/played_round.h"

namespace tools {

struct SimRun {
  std::unique_ptr<platform::sim::SimPlatform> platform;
  bool programEnded = false;  // the program ended (else the script ran out first)
  int exitStatus = 0;         // of the program, when it ended
  std::vector<rounds::PlayedRound> finishedRounds{};  // in the order played
};

// The first round's code is `chosen`'s, if given.
SimRun RunScript(platform::sim::Script script, std::optional<rounds::ChosenCode> chosen = {});

// An output of the run that could not be written: "FILE: the system's reason".
struct OutputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// knobel-sim's exit status then: the game ran, but not all it recorded reached the files.
inline constexpr int kOutputProblemStatus = 3;

// tones.tsv, events.tsv and the snapshots of the run, into `dir`, each whole or not at all;
// throws OutputError at the first that cannot be written.
void WriteOutputs(const platform::sim::SimPlatform& platform, const std::filesystem::path& dir);

// The two logs as the files hold them.
std::string TonesTable(const platform::sim::SimPlatform& platform);
std::string EventsTable(const platform::sim::SimPlatform& platform);

// The analysis of every finished round row by row, rounds numbered from 1: the header line
// "round level row guess farbe pos possible_before possible_after was_possible best_guess
// best_worst", tab-separated, then one line per row.
std::string AnalysisTable(const std::vector<rounds::PlayedRound>& rounds);

}  // namespace tools
