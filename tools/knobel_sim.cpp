// knobel-sim [--out DIR] [--analysis FILE] SCRIPT: the game on the simulated platform, run by a
// script.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/files/file_output.h"
#include "tools/sim_runner.h"

// Reads the arguments and the script, runs the game, then writes the logs and, if asked for, the
// analysis table. The outcome reaches the caller as the exit status: 2 for bad arguments or a bad
// script, kOutputProblemStatus for an output that failed, 1 for other exceptions. When the script
// finishes before the game ends, the status is 0.
int main(int argc, char** argv) {
  std::string out = ".", analysisPath, scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--analysis" && i + 1 < argc) {
      analysisPath = argv[++i];
    } else if (scriptPath.empty() && !arg.starts_with("--")) {
      scriptPath = arg;
    } else {
      // An option without its value, an unknown "--" option or a second script ends up here;
      // emptying the path brings the usage message even when a script was already named.
      scriptPath.clear();
      break;
    }
  }
  if (scriptPath.empty()) {
    std::fprintf(stderr, "usage: knobel-sim [--out DIR] [--analysis FILE] SCRIPT\n");
    return 2;
  }
  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "knobel-sim: cannot read %s\n", scriptPath.c_str());
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    const tools::SimRun run = tools::RunScript(platform::sim::ParseScript(text.str()));
    // Written before the game's status is looked at, so a game that ends with an error still
    // leaves its logs.
    tools::WriteOutputs(*run.platform, out);
    if (!analysisPath.empty()) {
      if (auto problem = platform::files::WriteWholeFile(
              analysisPath, tools::AnalysisTable(run.finishedRounds))) {
        throw tools::OutputError(*problem);
      }
    }
    // The game's own status, 1 after an error report, so that a script's caller notices.
    if (run.programEnded) return run.exitStatus;
  } catch (const tools::OutputError& error) {
    std::fprintf(stderr, "knobel-sim: %s\n", error.what());
    return tools::kOutputProblemStatus;
  } catch (const platform::sim::ScriptError& error) {
    std::fprintf(stderr, "knobel-sim: %s: %s\n", scriptPath.c_str(), error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "knobel-sim: %s\n", error.what());
    return 1;
  }
  return 0;
}
