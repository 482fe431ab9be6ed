// Opening files for reading only when they are regular files: what each kind of name gets.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/regularfile.h"
#include "scratchfolder.h"

namespace fs = std::filesystem;

namespace {

using RegularFile = ScratchFolderTest;

// A regular file, directly or through a link, opens and reads its bytes; a pipe (without a
// writer, which must not make the open wait), a device and a folder are refused as not regular;
// a dangling link and a loop give the system's reason.
TEST_F(RegularFile, OpensOnlyRegularFiles) {
  std::ofstream(folder_ / "set") << "bytes";
  fs::create_symlink(folder_ / "set", folder_ / "link");
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink(folder_ / "none", folder_ / "dangling");
  fs::create_symlink(folder_ / "loop", folder_ / "loop");
  const std::error_code notRegular(kNotRegularFile, RegularFileCategory());
  struct Case {
    fs::path name;
    std::error_code error;
  };
  const Case cases[] = {
      {folder_ / "set", {}},
      {folder_ / "link", {}},
      {folder_ / "fifo", notRegular},
      {"/dev/zero", notRegular},
      {folder_, notRegular},
      {folder_ / "dangling", std::make_error_code(std::errc::no_such_file_or_directory)},
      {folder_ / "loop", std::make_error_code(std::errc::too_many_symbolic_link_levels)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code error;
    const int descriptor = OpenRegularFile(c.name, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(descriptor >= 0, !c.error);
    if (descriptor < 0) continue;
    char bytes[8] = {};
    EXPECT_EQ(::read(descriptor, bytes, sizeof bytes), 5);
    EXPECT_STREQ(bytes, "bytes");
    ::close(descriptor);
  }
  EXPECT_EQ(notRegular.message(), "not a regular file");
}

}  // namespace
