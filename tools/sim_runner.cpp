// Runs the unchanged game on the simulated platform under a script and writes what it recorded.
#include "tools/sim_runner.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/sim/png_image.h"
#include "shell/program.h"

namespace tools {
namespace {
using platform::Cycles;

// Ticks with their 1/32 fractions, without trailing zeros: 3, 5.5, 7.03125.
std::string TickText(Cycles cycles) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", double(cycles) / double(platform::kCyclesPerTick));
  std::string s = text;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}
}  // namespace

SimRun RunScript(platform::sim::Script script) {
  SimRun run{std::make_unique<platform::sim::SimPlatform>(std::move(script))};
  try {
    run.exitStatus = shell::RunProgram(*run.platform);
    run.programEnded = true;
    run.platform->FinishScript();
  } catch (const platform::sim::ScriptFinished&) {
  }
  return run;
}

std::string TonesTable(const platform::sim::SimPlatform& platform) {
  std::string table = "start_tick\tfrequency_hz\tlength_ticks\n";
  for (const auto& tone : platform.Tones()) {
    char hz[32];
    std::snprintf(hz, sizeof hz, "%.3f", double(platform::kToneClockHz) / tone.divider);
    table += TickText(tone.start) + "\t" + hz + "\t" + TickText(tone.length) + "\n";
  }
  return table;
}

std::string EventsTable(const platform::sim::SimPlatform& platform) {
  std::string table = "tick\tevent\n";
  for (const auto& row : platform.Events()) {
    table += std::to_string(row.tick) + "\t" + row.event + "\n";
  }
  return table;
}

void WriteOutputs(const platform::sim::SimPlatform& platform, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  WriteFile(dir / "tones.tsv", TonesTable(platform));
  WriteFile(dir / "events.tsv", EventsTable(platform));
  for (const auto& [file, display] : platform.Snapshots()) {
    if (!platform::sim::WriteIndexedPng(dir / file, display, platform.ScriptSettings().view)) {
      throw std::runtime_error("cannot write " + (dir / file).string());
    }
  }
  for (const auto& [file, text] : platform.TextScreens()) WriteFile(dir / file, text);
}

}  // namespace tools
