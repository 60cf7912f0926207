// knobel-sim's outputs written whole, or the program ends with status 3 and says which file and
// why: each log and a snapshot on a full device, and an output folder that is read-only.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/read_only_folder.h"
#include "tests/support/scenarios.h"

namespace {
namespace fs = std::filesystem;

struct SimOutcome {
  int status = -1;
  std::string errors;
};

// knobel-sim --out OUT on a script that snaps the menu and ends the program.
SimOutcome RunSim(const fs::path& work, const fs::path& out) {
  std::ofstream(work / "script.knobel") << "wait 1\nsnap menu.png\nkey ESC\n";
  const std::string command = std::string(std::getenv("KNOBEL_BUILD_DIR")) + "/knobel-sim --out '" +
                              out.string() + "' '" + (work / "script.knobel").string() + "' 2>'" +
                              (work / "errors").string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test_support::ReadFile(work / "errors")};
}

class KnobelSimOutputs : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/knobel-sim-outputs-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    work_ = name;
  }
  void TearDown() override { fs::remove_all(work_); }
  fs::path work_;
};

TEST_F(KnobelSimOutputs, WritesEveryOutputWhole) {
  const SimOutcome run = RunSim(work_, work_ / "out");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(test_support::ReadFile(work_ / "out" / "events.tsv").ends_with("\tend\n"));
  EXPECT_EQ(test_support::ReadFile(work_ / "out" / "tones.tsv"),
            "start_tick\tfrequency_hz\tlength_ticks\n");
  EXPECT_TRUE(test_support::ReadFile(work_ / "out" / "menu.png").starts_with("\x89PNG"));
  EXPECT_EQ(std::distance(fs::directory_iterator(work_ / "out"), fs::directory_iterator()), 3);
}

// Each output in turn leads to a full device: the ones before it are written, it is named.
TEST_F(KnobelSimOutputs, AnOutputOnAFullDeviceIsNamedWithStatus3) {
  for (const std::string name : {"tones.tsv", "events.tsv", "menu.png"}) {
    SCOPED_TRACE(name);
    const fs::path out = work_ / ("out-" + name);
    fs::create_directories(out);
    fs::create_symlink("/dev/full", out / name);
    const SimOutcome run = RunSim(work_, out);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.errors, "knobel-sim: " + (out / name).string() + ": No space left on device\n");
  }
  EXPECT_FALSE(test_support::ReadFile(work_ / "out-events.tsv" / "tones.tsv").empty());
  EXPECT_TRUE(test_support::ReadFile(work_ / "out-menu.png" / "events.tsv").ends_with("\tend\n"));
}

TEST_F(KnobelSimOutputs, AReadOnlyFolderIsNamedWithStatus3) {
  auto readOnly = test_support::ReadOnlyFolder::Make();
  if (!readOnly) GTEST_SKIP() << "root may not mount a read-only folder here";
  const fs::path& folder = readOnly->Path();
  for (const fs::path& out : {folder, folder / "new"}) {
    SCOPED_TRACE(out);
    const SimOutcome run = RunSim(work_, out);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.errors, "knobel-sim: " + out.string() + ": " + readOnly->Reason() + "\n");
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

}  // namespace
