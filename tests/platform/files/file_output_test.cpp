// Files written whole or the failure said, against real files: modes kept, symbolic links
// followed and kept, a full device, a read-only folder, a missing one, and a kill between
// writing and renaming.
#include "platform/files/file_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "tests/support/read_only_folder.h"
#include "tests/support/scenarios.h"

namespace {
namespace fs = std::filesystem;
using platform::files::AppendingFile;
using platform::files::Durability;
using platform::files::Opening;
using platform::files::WriteWholeFile;

class FileOutput : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's in place, so this has to be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/knobel-files-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The names in the folder: what a write left there.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // A directory is listed in no particular order; sorting lets the tests compare whole lists and
    // pick a name by its index.
    std::sort(names.begin(), names.end());
    return names;
  }

  static ino_t Inode(const fs::path& file) {
    struct stat info{};
    stat(file.c_str(), &info);
    return info.st_ino;
  }
  static mode_t Mode(const fs::path& file) {
    struct stat info{};
    stat(file.c_str(), &info);
    return info.st_mode & 07777;
  }

  fs::path dir_;
};

TEST_F(FileOutput, AWholeFileReplacesTheOldOneInOneStep) {
  const fs::path file = dir_ / "events.tsv";
  std::ofstream(file) << "an old and longer text than the new one\n";
  for (const Durability durability : {Durability::Written, Durability::Synced}) {
    const ino_t before = Inode(file);
    EXPECT_EQ(WriteWholeFile(file, "tick\tevent\n", durability), std::nullopt);
    EXPECT_EQ(test_support::ReadFile(file), "tick\tevent\n");
    EXPECT_NE(Inode(file), before) << "written over in place, not replaced";
    EXPECT_EQ(Names(), std::vector<std::string>{"events.tsv"});
  }
  // A megabyte goes in whole, through as many writes as the system takes.
  const std::string large(1 << 20, 'x');
  EXPECT_EQ(WriteWholeFile(file, large), std::nullopt);
  EXPECT_EQ(test_support::ReadFile(file), large);
}

// A new file has the mode the user's umask gives; a file replaced keeps its own, whatever the
// umask, its set-user-ID bit among them.
TEST_F(FileOutput, ANewFileTakesTheUmasksModeAndAReplacedOneKeepsItsOwn) {
  const struct {
    mode_t umask;
    std::optional<mode_t> before;
    mode_t after;
  } cases[] = {
      {022, std::nullopt, 0644}, {027, std::nullopt, 0640}, {077, 0644, 0644},
      {000, 0600, 0600},         {022, 0400, 0400},         {022, 04750, 04750},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << std::oct << "umask " << c.umask << ", file " << (c.before ? *c.before : 0));
    const fs::path file = dir_ / "settings";
    fs::remove(file);
    if (c.before) {
      std::ofstream(file) << "fullscreen = yes\n";
      ASSERT_EQ(chmod(file.c_str(), *c.before), 0);
    }
    const mode_t mask = umask(c.umask);
    EXPECT_EQ(WriteWholeFile(file, "view = normal\n", Durability::Synced), std::nullopt);
    umask(mask);
    EXPECT_EQ(test_support::ReadFile(file), "view = normal\n");
    EXPECT_EQ(Mode(file), c.after);
    EXPECT_EQ(Names(), std::vector<std::string>{"settings"});
  }
}

// A symbolic link stays a link: the file at the end of its chain is replaced, by a new file made
// beside it, keeping its mode. A link's target may be relative to the link's folder, absolute, or
// a further link; a dangling link makes the file it names.
TEST_F(FileOutput, AWholeFileThroughLinksReplacesTheFileTheyEndAtAndKeepsThem) {
  fs::create_directories(dir_ / "dotfiles" / "knobel");
  fs::create_directories(dir_ / "config");
  const fs::path kept = dir_ / "dotfiles" / "knobel" / "settings";
  const struct {
    std::string link;
    fs::path to;
    fs::path file;
  } cases[] = {
      {"relative", "../dotfiles/knobel/settings", kept},
      {"absolute", kept, kept},
      {"chain", "relative", kept},
      {"dangling", "../dotfiles/knobel/new", dir_ / "dotfiles" / "knobel" / "new"},
  };
  for (const auto& c : cases) fs::create_symlink(c.to, dir_ / "config" / c.link);
  std::ofstream(kept) << "fullscreen = yes\n";
  ASSERT_EQ(chmod(kept.c_str(), 0600), 0);
  const mode_t mask = umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    const fs::path link = dir_ / "config" / c.link;
    const std::string text = "view = colour-blind # through " + c.link + "\n";
    EXPECT_EQ(WriteWholeFile(link, text, Durability::Synced), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), c.to);
    EXPECT_EQ(test_support::ReadFile(c.file), text);
    EXPECT_EQ(Mode(c.file), c.file == kept ? 0600u : 0644u);
  }
  umask(mask);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir_ / "dotfiles" / "knobel"))
    files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"new", "settings"}));
}

// A loop of links is refused as the system refuses it, and nothing is made.
TEST_F(FileOutput, ALoopOfLinksIsRefused) {
  fs::create_symlink("there", dir_ / "here");
  fs::create_symlink("here", dir_ / "there");
  EXPECT_EQ(WriteWholeFile(dir_ / "here", "view = normal\n", Durability::Synced),
            (dir_ / "here").string() + ": " + std::strerror(ELOOP));
  EXPECT_EQ(Names(), (std::vector<std::string>{"here", "there"}));
}

TEST_F(FileOutput, AFileThatCannotBeWrittenIsSaidWithTheSystemsReasonAndNothingIsLeft) {
  auto readOnly = test_support::ReadOnlyFolder::Make();
  if (!readOnly) GTEST_SKIP() << "root may not mount a read-only folder here";
  std::ofstream(dir_ / "file") << "a file, no folder";
  // A link's file is made in the link's target folder, and that folder is named.
  fs::create_symlink(readOnly->Path() / "tones.tsv", dir_ / "link");
  const struct {
    fs::path path;
    std::string problem;
  } cases[] = {
      {"/dev/full", "/dev/full: No space left on device"},
      {readOnly->Path() / "tones.tsv", readOnly->Path().string() + ": " + readOnly->Reason()},
      {dir_ / "missing" / "tones.tsv", (dir_ / "missing").string() + ": No such file or directory"},
      {dir_ / "file" / "tones.tsv", (dir_ / "file").string() + ": Not a directory"},
      {dir_ / "link", readOnly->Path().string() + ": " + readOnly->Reason()},
  };
  for (const auto& c : cases) {
    for (const Durability durability : {Durability::Written, Durability::Synced})
      EXPECT_EQ(WriteWholeFile(c.path, "tick\tevent\n", durability), c.problem);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"file", "link"}));
  EXPECT_TRUE(fs::is_empty(readOnly->Path()));
}

// Killed after the new file is written and before it replaces the old: the old file is whole.
TEST_F(FileOutput, AKillBetweenWriteAndRenameLeavesTheOldFileWhole) {
  const fs::path file = dir_ / "settings";
  std::ofstream(file) << "fullscreen = yes\n";
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The child kills itself only once WriteBeside has returned a path, so death by SIGKILL tells
    // the parent that the new file was complete. The signal cannot be caught, so no destructor or
    // exit handler gets to tidy up.
    if (std::holds_alternative<fs::path>(
            platform::files::WriteBeside(file, "view = colour-blind\n", Durability::Synced)))
      raise(SIGKILL);
    // _exit ends the child without running the exit handlers or flushing the buffers it inherited
    // from the test program.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the write failed";
  EXPECT_EQ(test_support::ReadFile(file), "fullscreen = yes\n");
  // The new file was written whole beside it; a later write is not hindered by it.
  ASSERT_EQ(Names().size(), 2u);
  // The names are sorted, so index 1 is the new file as long as its name comes after "settings".
  EXPECT_EQ(test_support::ReadFile(dir_ / Names()[1]), "view = colour-blind\n");
  EXPECT_EQ(WriteWholeFile(file, "view = normal\n", Durability::Synced), std::nullopt);
  EXPECT_EQ(test_support::ReadFile(file), "view = normal\n");
}

TEST_F(FileOutput, AnAppendingFileHasEachPieceAtOnceAndKeepsAnExistingFileUnlessToReplaceIt) {
  const fs::path file = dir_ / "session.knobel";
  std::ofstream(file) << "key F2\n";
  // Opening::New refuses a file that exists and leaves its text alone.
  auto refused = AppendingFile::Open(file, Opening::New);
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_EQ(std::get<std::string>(refused), file.string() + ": File exists");
  EXPECT_EQ(test_support::ReadFile(file), "key F2\n");

  auto opened = AppendingFile::Open(file, Opening::Replace);
  ASSERT_TRUE(std::holds_alternative<AppendingFile>(opened));
  AppendingFile& appending = std::get<AppendingFile>(opened);
  // Replacing empties the file at the opening, before anything is appended.
  EXPECT_EQ(test_support::ReadFile(file), "");
  EXPECT_EQ(appending.Append("clock 1\n"), std::nullopt);
  EXPECT_EQ(test_support::ReadFile(file),
            "clock 1\n");  // there before the close: no buffer holds it back
  EXPECT_EQ(appending.Append("key F3\n"), std::nullopt);
  EXPECT_EQ(test_support::ReadFile(file), "clock 1\nkey F3\n");
  EXPECT_EQ(appending.Close(), std::nullopt);
  // After Close an append reports the system's error for a closed descriptor and the file stays as
  // it was.
  EXPECT_EQ(appending.Append("key F4\n"), file.string() + ": Bad file descriptor");
  EXPECT_EQ(test_support::ReadFile(file), "clock 1\nkey F3\n");

  // Extending writes on after what is there, and makes a file that is missing.
  for (const auto& [name, before] :
       {std::pair{"session.knobel", "clock 1\nkey F3\n"}, std::pair{"missing.knobel", ""}}) {
    auto extended = AppendingFile::Open(dir_ / name, Opening::Extend);
    ASSERT_TRUE(std::holds_alternative<AppendingFile>(extended)) << name;
    AppendingFile& extending = std::get<AppendingFile>(extended);
    EXPECT_EQ(extending.Append("key F5\n"), std::nullopt);
    EXPECT_EQ(extending.Sync(), std::nullopt);
    EXPECT_EQ(extending.Close(), std::nullopt);
    EXPECT_EQ(test_support::ReadFile(dir_ / name), std::string(before) + "key F5\n") << name;
  }
}

// A pipe as the file (a history read by another program as it grows) takes each piece, and a
// sync, which has nothing on a disk to keep, is no failure.
TEST_F(FileOutput, AnAppendingPipeTakesItsPiecesAndSyncs) {
  const fs::path pipe = dir_ / "history";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  auto opened = AppendingFile::Open(pipe, Opening::Extend);
  ASSERT_TRUE(std::holds_alternative<AppendingFile>(opened));
  AppendingFile& appending = std::get<AppendingFile>(opened);
  EXPECT_EQ(appending.Append("a line\n"), std::nullopt);
  EXPECT_EQ(appending.Sync(), std::nullopt);
  EXPECT_EQ(appending.Close(), std::nullopt);
  char buffer[64];
  const ssize_t got = read(reader, buffer, sizeof buffer);
  close(reader);
  EXPECT_EQ(std::string(buffer, std::size_t(std::max<ssize_t>(got, 0))), "a line\n");
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(FileOutput, AnAppendingFileThatCannotBeWrittenSaysWhy) {
  // The opening succeeds here; the full device shows only at the first append, which reports it at
  // once because nothing is buffered.
  auto full = AppendingFile::Open("/dev/full", Opening::Replace);
  ASSERT_TRUE(std::holds_alternative<AppendingFile>(full));
  EXPECT_EQ(std::get<AppendingFile>(full).Append("clock 1\n"),
            "/dev/full: No space left on device");

  auto readOnly = test_support::ReadOnlyFolder::Make();
  // The skip comes after the full device, so that part is tested even where the mount is not
  // allowed.
  if (!readOnly) GTEST_SKIP() << "root may not mount a read-only folder here";
  const fs::path file = readOnly->Path() / "session.knobel";
  for (const Opening opening : {Opening::New, Opening::Replace, Opening::Extend}) {
    auto refused = AppendingFile::Open(file, opening);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    // Here the problem names the file, where WriteWholeFile names the folder for the same cause.
    EXPECT_EQ(std::get<std::string>(refused), file.string() + ": " + readOnly->Reason());
  }
}

}  // namespace
