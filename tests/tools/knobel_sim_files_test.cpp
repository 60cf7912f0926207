// knobel-sim's script read whole or refused with status 2, and its outputs written whole or the
// program ends with status 3; each time the file and the reason are said: a folder, a missing
// script, one closed to a second user, each log and a snapshot on a full device, and an output
// folder that is read-only.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/read_only_folder.h"
#include "tests/support/scenarios.h"
#include "tests/support/second_user.h"

namespace {
namespace fs = std::filesystem;

struct SimOutcome {
  int status = -1;
  std::string errors;
};

// A script in `work` that snaps the menu and ends the program.
fs::path MenuScript(const fs::path& work) {
  std::ofstream(work / "script.knobel") << "wait 1\nsnap menu.png\nkey ESC\n";
  return work / "script.knobel";
}

// knobel-sim --out OUT SCRIPT, with the words of `runner` ahead of it (another user's).
SimOutcome RunSim(const fs::path& work, const fs::path& out, const fs::path& script,
                  const std::vector<std::string>& runner = {}) {
  std::string command;
  for (const std::string& word : runner) command += word + " ";
  command += std::string(std::getenv("KNOBEL_BUILD_DIR")) + "/knobel-sim --out '" + out.string() +
             "' '" + script.string() + "' 2>'" + (work / "errors").string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test_support::ReadFile(work / "errors")};
}

class KnobelSimFiles : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/knobel-sim-files-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    work_ = name;
  }
  void TearDown() override { fs::remove_all(work_); }
  fs::path work_;
};

// A script that cannot be read is named with the reason, status 2, and nothing is written.
TEST_F(KnobelSimFiles, AScriptThatCannotBeReadIsNamedWithStatus2) {
  fs::create_directory(work_ / "folder");
  const fs::path out = work_ / "out";
  const struct {
    fs::path script;
    std::string reason;
  } cases[] = {
      {work_ / "folder", "Is a directory"},
      {work_ / "missing.knobel", "No such file or directory"},
  };
  for (const auto& c : cases) {
    const SimOutcome run = RunSim(work_, out, c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_EQ(run.errors, "knobel-sim: " + c.script.string() + ": " + c.reason + "\n");
    EXPECT_FALSE(fs::exists(out)) << c.script;
  }

  // A script that only root may read, run by a second user.
  const auto user = test_support::FindSecondUser();
  if (!user) GTEST_SKIP() << "only root can become a second user";
  const fs::path script = MenuScript(work_);
  ASSERT_EQ(chmod(work_.c_str(), 0755), 0);
  ASSERT_EQ(chmod(script.c_str(), 0600), 0);
  const SimOutcome closed = RunSim(work_, out, script, user->Runner());
  EXPECT_EQ(closed.status, 2);
  EXPECT_EQ(closed.errors, "knobel-sim: " + script.string() + ": Permission denied\n");
  EXPECT_FALSE(fs::exists(out));
  // The same script, readable, runs: the refusal was the permission's.
  ASSERT_EQ(chmod(script.c_str(), 0644), 0);
  ASSERT_EQ(chmod(work_.c_str(), 0777), 0);
  const SimOutcome readable = RunSim(work_, out, script, user->Runner());
  EXPECT_EQ(readable.status, 0);
  EXPECT_EQ(readable.errors, "");
  EXPECT_TRUE(fs::exists(out / "menu.png"));
}

TEST_F(KnobelSimFiles, WritesEveryOutputWhole) {
  const SimOutcome run = RunSim(work_, work_ / "out", MenuScript(work_));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(test_support::ReadFile(work_ / "out" / "events.tsv").ends_with("\tend\n"));
  EXPECT_EQ(test_support::ReadFile(work_ / "out" / "tones.tsv"),
            "start_tick\tfrequency_hz\tlength_ticks\n");
  EXPECT_TRUE(test_support::ReadFile(work_ / "out" / "menu.png").starts_with("\x89PNG"));
  EXPECT_EQ(std::distance(fs::directory_iterator(work_ / "out"), fs::directory_iterator()), 3);
}

// Each output in turn leads to a full device: the ones before it are written, it is named.
TEST_F(KnobelSimFiles, AnOutputOnAFullDeviceIsNamedWithStatus3) {
  for (const std::string name : {"tones.tsv", "events.tsv", "menu.png"}) {
    SCOPED_TRACE(name);
    const fs::path out = work_ / ("out-" + name);
    fs::create_directories(out);
    fs::create_symlink("/dev/full", out / name);
    const SimOutcome run = RunSim(work_, out, MenuScript(work_));
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.errors, "knobel-sim: " + (out / name).string() + ": No space left on device\n");
  }
  EXPECT_FALSE(test_support::ReadFile(work_ / "out-events.tsv" / "tones.tsv").empty());
  EXPECT_TRUE(test_support::ReadFile(work_ / "out-menu.png" / "events.tsv").ends_with("\tend\n"));
}

TEST_F(KnobelSimFiles, AReadOnlyFolderIsNamedWithStatus3) {
  auto readOnly = test_support::ReadOnlyFolder::Make();
  if (!readOnly) GTEST_SKIP() << "root may not mount a read-only folder here";
  const fs::path& folder = readOnly->Path();
  for (const fs::path& out : {folder, folder / "new"}) {
    SCOPED_TRACE(out);
    const SimOutcome run = RunSim(work_, out, MenuScript(work_));
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.errors, "knobel-sim: " + out.string() + ": " + readOnly->Reason() + "\n");
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

}  // namespace
