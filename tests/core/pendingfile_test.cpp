// A pending file takes its final name only when every byte written to it reached the file, on
// every system.
#include "files/pendingfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scratchfolder.h"

namespace fs = std::filesystem;

namespace {

class PendingFileTest : public ScratchFolderTest {
 protected:
  static std::string contents(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// A write that fails part way (the disk full for a moment) leaves the stream's error mark set,
// though the writes and the flush after it may succeed. Here the stream's descriptor stands for a
// file open for reading alone while the stream flushes what it holds.
void FailAWrite(std::FILE* file, const fs::path& readable) {
  std::ofstream(readable, std::ios::binary) << "readable";
  const int descriptor = ::fileno(file);
  const int saved = ::dup(descriptor);
  const int reading = ::open(readable.string().c_str(), O_RDONLY);
  ASSERT_GE(saved, 0);
  ASSERT_GE(reading, 0);
  ::dup2(reading, descriptor);
  EXPECT_NE(std::fflush(file), 0);
  ::dup2(saved, descriptor);
  ::close(saved);
  ::close(reading);
}

TEST_F(PendingFileTest, AFailedWriteFailsTheCommitAndKeepsWhatHadTheName) {
  struct Case {
    const char* name;
    bool existed;
    std::error_code (PendingFile::*commit)();
  };
  for (const Case& c : {Case{"replacing", true, &PendingFile::commit}, Case{"new", false, &PendingFile::commitNew}}) {
    SCOPED_TRACE(c.name);
    const fs::path folder = folder_ / c.name;
    fs::create_directory(folder);
    const fs::path name = folder / "set";
    if (c.existed) std::ofstream(name, std::ios::binary) << "old";
    std::error_code error;
    auto file = PendingFile::create(name, error);
    ASSERT_TRUE(file) << error.message();
    std::fputs("new", file->file());
    FailAWrite(file->file(), folder_ / "readable");
    EXPECT_TRUE(((*file).*c.commit)());
    file.reset();
    EXPECT_EQ(contents(name), c.existed ? "old" : "");
    EXPECT_EQ(fs::exists(name), c.existed);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), c.existed ? 1 : 0);
  }
}

TEST_F(PendingFileTest, AWholeWriteTakesTheName) {
  const fs::path name = folder_ / "set";
  std::ofstream(name, std::ios::binary) << "old";
  std::error_code error;
  const auto file = PendingFile::create(name, error);
  ASSERT_TRUE(file) << error.message();
  std::fputs("new", file->file());
  EXPECT_FALSE(file->commit());
  EXPECT_EQ(contents(name), "new");
}

}  // namespace
