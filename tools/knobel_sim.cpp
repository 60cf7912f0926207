// knobel-sim [--out DIR] [--analysis FILE] SCRIPT: the game on the simulated platform, run by a
// script.
#include <cstddef>
#include <cstdio>
#include <string>
#include <variant>

#include "platform/files/file_input.h"
#include "platform/files/file_output.h"
#include "platform/files/file_problem.h"
#include "platform/shared/guarded_main.h"
#include "tools/sim_runner.h"

namespace {

// The script is held whole while it runs; a file larger than this is taken for no script.
constexpr std::size_t kMostScriptBytes = std::size_t(1) << 30;
constexpr int kInputProblemStatus = 2;

int Run(int argc, char** argv) {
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
      scriptPath.clear();
      break;
    }
  }
  if (scriptPath.empty()) {
    std::fprintf(stderr, "usage: knobel-sim [--out DIR] [--analysis FILE] SCRIPT\n");
    return kInputProblemStatus;
  }
  auto text = platform::files::ReadWholeFile(scriptPath, kMostScriptBytes);
  if (const auto* failure = std::get_if<platform::files::ReadFailure>(&text)) {
    std::fprintf(stderr, "knobel-sim: %s\n", failure->problem.c_str());
    return kInputProblemStatus;
  }
  try {
    const tools::SimRun run =
        tools::RunScript(platform::sim::ParseScript(std::get<std::string>(text)));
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
    std::fprintf(stderr, "knobel-sim: %s\n",
                 platform::files::FileProblem(scriptPath, error.what()).c_str());
    return kInputProblemStatus;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::GuardedMain("knobel-sim", [&] { return Run(argc, argv); });
}
