// What the table command says of an input it cannot read: a pipe or a device is refused at
// once, without waiting for a writer, and any other failure gives the system's reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "inputs.h"

namespace {

using ::testing::EndsWith;

namespace fs = std::filesystem;

class Inputs : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("splatto-inputs-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The problem ReadEntries reports for `path`; it must hand on nothing.
  static std::string problemOf(const std::string& path) {
    std::string problem;
    int taken = 0;
    EXPECT_FALSE(ReadEntries(
        path, [&taken](const Submission&) { ++taken; }, problem));
    EXPECT_EQ(taken, 0);
    return problem;
  }

  fs::path folder_;
};

TEST_F(Inputs, AnInputThatCannotBeReadIsNamedWithTheReason) {
  const std::string fifo = folder_ / "mail.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string locked = folder_ / "locked.txt";
  std::ofstream(locked) << "Ann\tABCDEFGH\n";
  fs::permissions(locked, fs::perms::none);
  const bool root = ::geteuid() == 0;
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {fifo, "not a regular file, a folder or a Maildir"},
      {"/dev/null", "not a regular file, a folder or a Maildir"},
      {folder_ / "none.mbox", "No such file or directory"},
      {locked, "Permission denied"},
  };
  for (const auto& [path, reason] : cases) {
    if (path == locked && root) continue;  // root reads any file
    SCOPED_TRACE(path);
    EXPECT_THAT(problemOf(path), EndsWith(path + ": " + reason));
  }
}

}  // namespace
