// The one safe writer: what each kind of thing at an output's name gets, and what two writers of
// one name at once get.
#include "files/namedoutput.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

#include "scratchfolder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

ino_t InodeOf(const fs::path& name) {
  struct stat status {};
  return ::lstat(name.c_str(), &status) == 0 ? status.st_ino : 0;
}

class NamedOutputTest : public ScratchFolderTest {
 protected:
  fs::path at(const char* name) const { return folder_ / name; }
  void place(const char* name, const std::string& bytes) const { std::ofstream(at(name), std::ios::binary) << bytes; }
  // Everything in the folder but the pending files a writer still holds.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
};

// What stands at the name decides: a new file, a replaced file or link, a stream, or a refusal
// that leaves the thing at the name as it was.
TEST_F(NamedOutputTest, EachKindOfNameGetsWhatItMust) {
  place("input", "input");
  place("old", "old");
  place("target", "target");
  fs::create_symlink(at("target"), at("link"));
  fs::create_symlink(at("nowhere"), at("dangling"));
  fs::create_hard_link(at("input"), at("input-again"));
  fs::create_symlink(at("input"), at("input-link"));
  fs::create_directory(at("folder"));
  ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
  struct Case {
    const char* what;
    fs::path name;
    std::error_code expected;
    std::string readBack;  // what the name holds afterwards
    bool device = false;   // a device node, which only root can make
  };
  const std::error_code done;
  const Case cases[] = {
      {"new name", at("new"), done, "written"},
      {"old file", at("old"), done, "written"},
      {"link", at("link"), done, "written"},
      {"dangling link", at("dangling"), done, "written"},
      {"the input under another name", at("input-again"), MakeErrorCode(OutputRefusal::IsAnInput), "input"},
      {"a link to the input", at("input-link"), MakeErrorCode(OutputRefusal::IsAnInput), "input"},
      {"folder", at("folder"), MakeErrorCode(OutputRefusal::IsAFolder), ""},
      {"pipe nobody reads", at("fifo"), MakeErrorCode(OutputRefusal::NoReader), ""},
      // Private copies of /dev/null and /dev/full, so that a fault replaces nothing of the system's.
      {"null device", at("null"), done, "", true},
      {"full device", at("full"), std::make_error_code(std::errc::no_space_on_device), "", true},
  };
  const bool devices = ::mknod(at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                       ::mknod(at("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  OutputRules rules;
  rules.inputs = {at("input")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.device && !devices) continue;
    EXPECT_EQ(WriteNamedFile(c.name, "written", rules), c.expected);
    if (!c.readBack.empty()) {
      EXPECT_EQ(ReadFile(c.name), c.readBack);
    }
  }
  EXPECT_EQ(ReadFile(at("target")), "target");
  EXPECT_FALSE(fs::exists(at("nowhere")));
  EXPECT_FALSE(fs::is_symlink(at("link")));
  EXPECT_TRUE(fs::is_directory(at("folder")));
  EXPECT_TRUE(fs::is_fifo(at("fifo")));
  if (devices) {
    EXPECT_TRUE(fs::is_character_file(at("null")));
    EXPECT_TRUE(fs::is_character_file(at("full")));
  }
}

// A name that is taken is refused without replace; a set build's rules follow a link; an
// existing file written in place keeps its inode, one replaced does not.
TEST_F(NamedOutputTest, RulesChooseHowAnExistingNameIsWritten) {
  place("old", "old");
  place("target", "target");
  fs::create_symlink(at("target"), at("link"));
  OutputRules keep;
  keep.replace = false;
  EXPECT_EQ(WriteNamedFile(at("old"), "written", keep), MakeErrorCode(OutputRefusal::Exists));
  EXPECT_EQ(ReadFile(at("old")), "old");

  OutputRules follow;
  follow.followLinks = true;
  EXPECT_FALSE(WriteNamedFile(at("link"), "through", follow));
  EXPECT_TRUE(fs::is_symlink(at("link")));
  EXPECT_EQ(ReadFile(at("target")), "through");

  const ino_t before = InodeOf(at("old"));
  OutputRules into;
  into.inPlace = InPlace::Always;
  EXPECT_FALSE(WriteNamedFile(at("old"), "in place", into));
  EXPECT_EQ(InodeOf(at("old")), before);
  EXPECT_EQ(ReadFile(at("old")), "in place");
  EXPECT_FALSE(WriteNamedFile(at("old"), "replaced", {}));
  EXPECT_NE(InodeOf(at("old")), before);
  EXPECT_EQ(ReadFile(at("old")), "replaced");
}

// A file that another writer put at a free name while this one wrote stays, and this one says so.
TEST_F(NamedOutputTest, AFreeNameTakenMeanwhileIsNotReplaced) {
  std::error_code error;
  const auto output = NamedOutput::open(at("new"), {}, error);
  ASSERT_TRUE(output) << error.message();
  ASSERT_FALSE(output->begin());
  std::fputs("late", output->file());
  place("new", "first");
  EXPECT_EQ(output->commit(), MakeErrorCode(OutputRefusal::TakenMeanwhile));
  EXPECT_EQ(ReadFile(at("new")), "first");
}

// A second writer of an existing file waits until the first has committed, then replaces its
// file: the two never interleave, and nothing is left beside the name.
TEST_F(NamedOutputTest, ASecondWriterWaitsForTheFirst) {
  place("old", "old");
  std::error_code error;
  auto first = NamedOutput::open(at("old"), {}, error);
  ASSERT_TRUE(first) << error.message();
  auto second = std::async(std::launch::async, [this] { return WriteNamedFile(at("old"), "second", {}); });
  EXPECT_EQ(second.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  ASSERT_FALSE(first->begin());
  std::fputs("first", first->file());
  EXPECT_FALSE(first->commit());
  EXPECT_FALSE(second.get());
  EXPECT_EQ(ReadFile(at("old")), "second");
  first.reset();
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
