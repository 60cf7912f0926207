// Files read whole or the failure said, against real files: text and bytes of any value, the
// size limit met exactly and passed, a folder, a missing file, a loop of links, devices that
// never end, a pipe, and a file closed to a second user.
#include "platform/files/file_input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>

#include "tests/support/second_user.h"

namespace {
namespace fs = std::filesystem;
using platform::files::ReadFailure;
using platform::files::ReadWholeFile;

class FileInput : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/knobel-file-input-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Put(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  fs::path dir_;
};

// Every byte value, over several reads of the system.
std::string Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = char(i * 7 % 256);
  return bytes;
}

TEST_F(FileInput, AFileIsReadWholeUpToItsLimit) {
  const struct {
    std::string name, text;
    std::size_t mostBytes;
  } cases[] = {
      {"settings", "fullscreen = yes\nview = normal\n", 4096},
      {"empty", "", 4096},
      {"bytes", Bytes(300'000), 1 << 20},
      {"exactly", std::string(4096, '#'), 4096},
  };
  for (const auto& c : cases) {
    const auto read = ReadWholeFile(Put(c.name, c.text), c.mostBytes);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << std::get<ReadFailure>(read).problem;
    EXPECT_EQ(std::get<std::string>(read), c.text) << c.name;
  }
  fs::create_symlink("settings", dir_ / "link");
  const auto linked = ReadWholeFile(dir_ / "link", 4096);
  ASSERT_TRUE(std::holds_alternative<std::string>(linked));
  EXPECT_EQ(std::get<std::string>(linked), "fullscreen = yes\nview = normal\n");
}

// Each failure names the file, with the errno of the step that failed and its reason; what is
// over the limit is refused whether its size is known at the start (a file) or only once read
// past it (a device that never ends).
TEST_F(FileInput, WhatCannotBeReadWholeIsSaidWithTheFileAndTheReason) {
  Put("over", std::string(4097, '#'));
  Put("file", "not a folder");
  fs::create_directory(dir_ / "folder");
  fs::create_symlink("loop", dir_ / "loop");
  const struct {
    fs::path path;
    std::size_t mostBytes;
    int error;
    std::string reason;
  } cases[] = {
      {dir_ / "over", 4096, EFBIG, "larger than 4 KiB"},
      {"/dev/zero", 4096, EFBIG, "larger than 4 KiB"},
      {"/dev/zero", 3 << 20, EFBIG, "larger than 3 MiB"},
      {"/dev/urandom", 1000, EFBIG, "larger than 1000 bytes"},
      {dir_ / "folder", 4096, EISDIR, std::strerror(EISDIR)},
      {dir_ / "missing", 4096, ENOENT, std::strerror(ENOENT)},
      {dir_ / "file" / "settings", 4096, ENOTDIR, std::strerror(ENOTDIR)},
      {dir_ / "loop", 4096, ELOOP, std::strerror(ELOOP)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto read = ReadWholeFile(c.path, c.mostBytes);
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(read));
    EXPECT_EQ(std::get<ReadFailure>(read).error, c.error);
    EXPECT_EQ(std::get<ReadFailure>(read).problem, c.path.string() + ": " + c.reason);
  }
}

// A pipe is read to its writer's end, through as many reads as it takes; an empty device is
// an empty text.
TEST_F(FileInput, APipeIsReadToItsEnd) {
  const auto empty = ReadWholeFile("/dev/null", 4096);
  ASSERT_TRUE(std::holds_alternative<std::string>(empty));
  EXPECT_EQ(std::get<std::string>(empty), "");

  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string text = Bytes(200'000);
  std::thread writer([&pipe, &text] {
    std::ofstream out(pipe, std::ios::binary);
    for (std::size_t at = 0; at < text.size(); at += 1000)
      out << text.substr(at, 1000) << std::flush;
  });
  const auto read = ReadWholeFile(pipe, 1 << 20);
  writer.join();
  ASSERT_TRUE(std::holds_alternative<std::string>(read)) << std::get<ReadFailure>(read).problem;
  EXPECT_EQ(std::get<std::string>(read), text);
}

// Run as a second user, a file of root's that only root may read is refused at its opening.
TEST_F(FileInput, AFileClosedToTheUserIsRefused) {
  const auto user = test_support::FindSecondUser();
  if (!user) GTEST_SKIP() << "only root can become a second user";
  const fs::path file = Put("settings", "fullscreen = yes\n");
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  ASSERT_EQ(chmod(file.c_str(), 0600), 0);
  int answer[2];
  ASSERT_EQ(pipe(answer), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::string problem = "cannot become the second user";
    if (user->Become()) {
      const auto read = ReadWholeFile(file, 4096);
      const auto* failure = std::get_if<ReadFailure>(&read);
      problem = failure ? std::to_string(failure->error) + " " + failure->problem : "read";
    }
    (void)!write(answer[1], problem.data(), problem.size());
    _exit(0);
  }
  close(answer[1]);
  std::string problem;
  char buffer[256];
  for (ssize_t got; (got = read(answer[0], buffer, sizeof buffer)) > 0;)
    problem.append(buffer, std::size_t(got));
  close(answer[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(problem, std::to_string(EACCES) + " " + file.string() + ": " + std::strerror(EACCES));
}

}  // namespace
