// Building image set files: the bytes written, the progress reported, and the failures that
// must leave every file on disk as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "imageset/builder.h"
#include "scratchfolder.h"
#include "setbytes.h"

namespace fs = std::filesystem;

namespace {

using Bytes = setbytes::Bytes;

// The unprivileged user that tests run as root give files to.
constexpr uid_t kNobody = 65534;

Bytes Noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

void WriteFile(const fs::path& name, const Bytes& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ImageSetRecord TypedRecord() {
  ImageSetRecord record;
  record.setName = "Cats";
  record.endMessage1 = "You threw";
  record.endMessage2 = std::string(200, 'M');
  for (std::size_t i = 0; i < kCommentCount; ++i) record.comments[i] = "Comment " + std::to_string(i + 1);
  record.comments[3] = "";
  record.comments[7] = std::string(240, 'C');
  record.cursorNumber = 6;
  return record;
}

// A folder of its own with two bitmap files; the output goes beside them.
class SetBuilder : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    // Several full blocks and a part block, then exactly one block.
    useBitmaps(Noise(3 * kCopyBlockSize + 100, 1), Noise(kCopyBlockSize, 2));
    request_ = {bitmap1(), bitmap2(), output(), TypedRecord()};
  }

  fs::path bitmap1() const { return folder_ / "pict1.bmp"; }
  fs::path bitmap2() const { return folder_ / "pict2.bmp"; }
  fs::path output() const { return folder_ / "new.set"; }
  std::int64_t bitmapBytes() const { return std::int64_t(bitmap1Bytes_.size() + bitmap2Bytes_.size()); }

  // The names in the folder, to see that nothing was left behind.
  std::set<std::string> listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
    return names;
  }

  void useBitmaps(Bytes one, Bytes two) {
    bitmap1Bytes_ = std::move(one);
    bitmap2Bytes_ = std::move(two);
    WriteFile(bitmap1(), bitmap1Bytes_);
    WriteFile(bitmap2(), bitmap2Bytes_);
  }

  // An existing set under the output name, whose bytes a failed build must not touch.
  Bytes placeOldSet() {
    Bytes old = Noise(5000, 9);
    WriteFile(output(), old);
    return old;
  }

  // Runs `job` in a child process as `user` (when that is another user) and gives its result.
  static int runAs(uid_t user, const std::function<int()>& job) {
    if (user == ::geteuid()) return job();
    const pid_t child = ::fork();
    if (child == 0) {
      if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(kChildFailed);
      ::_exit(job());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return kChildFailed;
    return WEXITSTATUS(status);
  }
  static constexpr int kChildFailed = 100;

  // What the file system gets back when the old set goes.
  std::int64_t oldSetBlockBytes() const {
    struct stat status {};
    return ::stat(output().c_str(), &status) == 0 ? std::int64_t{status.st_blocks} * 512 : 0;
  }

  Bytes bitmap1Bytes_;
  Bytes bitmap2Bytes_;
  BuildRequest request_;
};

// A written set is the magic, the record with the texts, cursor and both sizes, then the two
// bitmaps byte for byte, 2558 + both sizes long; the reader finds both bitmaps in it.
TEST_F(SetBuilder, WritesMagicRecordAndBothBitmapsByteForByte) {
  const BuildResult result = BuildImageSet(request_, {});
  ASSERT_EQ(result.outcome, BuildOutcome::Done) << result.detail;

  const Bytes file = ReadFile(output());
  ASSERT_EQ(file.size(), kHeaderSize + bitmap1Bytes_.size() + bitmap2Bytes_.size());
  EXPECT_EQ(std::string(file.begin(), file.begin() + kMagicSize), "SPLATTO2 Image Set");
  Bytes sizes(8);
  setbytes::PutInt32(sizes, 0, std::int32_t(bitmap1Bytes_.size()));
  setbytes::PutInt32(sizes, 4, std::int32_t(bitmap2Bytes_.size()));
  EXPECT_EQ(Bytes(file.begin() + setbytes::kSize1Offset, file.begin() + setbytes::kSize1Offset + 8), sizes);
  const auto texts = setbytes::TextsOf(request_.record);
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(setbytes::TextAt(file, setbytes::kTextOffsets[i]), texts[i]);
  EXPECT_EQ(file[setbytes::kCursorOffset], 6);
  const auto bitmap1At = file.begin() + kHeaderSize;
  const auto bitmap2At = bitmap1At + std::ptrdiff_t(bitmap1Bytes_.size());
  EXPECT_EQ(Bytes(bitmap1At, bitmap2At), bitmap1Bytes_);
  EXPECT_EQ(Bytes(bitmap2At, file.end()), bitmap2Bytes_);

  const auto read = ReadImageSet(file, std::int64_t(file.size()));
  ASSERT_EQ(read.status, SetFileStatus::Ok);
  EXPECT_EQ(read.file.bitmap2Offset, bitmap2At - file.begin());
  EXPECT_EQ(listing(), (std::set<std::string>{"pict1.bmp", "pict2.bmp", "new.set"}));
}

// The gauge gets both sizes + 10 as its range, then 0, 5 and 10 around the record, then each
// block's bytes, ending exactly at the range; events are due after the record and every block.
TEST_F(SetBuilder, ReportsRangeHeaderStepsAndEveryBlock) {
  useBitmaps(Noise(kCopyBlockSize + 476, 3), Noise(kCopyBlockSize, 4));
  std::vector<std::string> log;
  BuildProgress progress;
  progress.setMaxValue = [&log](std::int32_t value) { log.push_back("max " + std::to_string(value)); };
  progress.setProgress = [&log](std::int32_t value) { log.push_back(std::to_string(value)); };
  progress.processPendingEvents = [&log] { log.push_back("events"); };

  ASSERT_EQ(BuildImageSet(request_, progress).outcome, BuildOutcome::Done);
  const std::vector<std::string> expected = {"max 2534", "0",    "5",      "10",   "events", "1034",
                                             "events",   "1510", "events", "2534", "events"};
  EXPECT_EQ(log, expected);
}

// The build needs both sizes + 3574 free bytes, counting the blocks of the old set it
// replaces: exactly that passes, one byte less (or an unknown figure) stops it, leaving the
// old set untouched and no file behind.
TEST_F(SetBuilder, NeedsBothSizesPlus3574FreeBytes) {
  struct Case {
    std::int64_t extra;
    BuildOutcome outcome;
  };
  useBitmaps(Noise(20 * kCopyBlockSize, 1), Noise(kCopyBlockSize, 2));  // more than the old set's blocks
  for (const Case c : {Case{0, BuildOutcome::Done}, Case{-1, BuildOutcome::NotEnoughSpace}}) {
    SCOPED_TRACE(c.extra);
    const Bytes old = placeOldSet();
    BuildServices services;
    fs::path asked;
    services.freeSpace = [&](const fs::path& where) {
      asked = where;
      return bitmapBytes() + 3574 - oldSetBlockBytes() + c.extra;
    };
    EXPECT_EQ(BuildImageSet(request_, {}, services).outcome, c.outcome);
    EXPECT_EQ(asked, output());
    EXPECT_EQ(ReadFile(output()) == old, c.outcome != BuildOutcome::Done);
    EXPECT_EQ(listing(), (std::set<std::string>{"pict1.bmp", "pict2.bmp", "new.set"}));
  }
  BuildServices unknown;
  unknown.freeSpace = [](const fs::path&) { return std::int64_t{-1}; };
  EXPECT_EQ(BuildImageSet(request_, {}, unknown).outcome, BuildOutcome::NotEnoughSpace);
}

// An output that names one of the bitmaps, however spelled or linked, is refused before
// anything is opened, and the bitmap keeps its bytes.
TEST_F(SetBuilder, RefusesAnOutputThatIsOneOfTheBitmaps) {
  fs::create_hard_link(bitmap2(), folder_ / "linked.set");
  for (const fs::path& same : {bitmap1(), folder_ / "." / "pict1.bmp", folder_ / "linked.set"}) {
    SCOPED_TRACE(same);
    request_.output = same;
    bool progressed = false;
    BuildProgress progress;
    progress.setMaxValue = [&progressed](std::int32_t) { progressed = true; };
    EXPECT_EQ(BuildImageSet(request_, progress).outcome, BuildOutcome::OutputIsInput);
    EXPECT_FALSE(progressed);
  }
  EXPECT_EQ(ReadFile(bitmap1()), bitmap1Bytes_);
  EXPECT_EQ(ReadFile(bitmap2()), bitmap2Bytes_);
}

// A write that stores fewer bytes than asked, in the record or in either bitmap, is an error;
// the old set keeps its bytes and no partial file is left.
TEST_F(SetBuilder, AShortWriteFailsAndKeepsTheOldSet) {
  for (int failingWrite : {0, 1, 4, 5}) {  // the header, bitmap 1's first block, its last, bitmap 2's only
    SCOPED_TRACE(failingWrite);
    const Bytes old = placeOldSet();
    int writes = 0;
    BuildServices services;
    services.write = [&](std::FILE* file, ByteView bytes) {
      if (writes++ != failingWrite) return WriteBytes(file, bytes);
      errno = ENOSPC;
      return WriteBytes(file, bytes.first(bytes.size() - 1));
    };
    const BuildResult result = BuildImageSet(request_, {}, services);
    EXPECT_EQ(result.outcome, BuildOutcome::WriteFailed);
    // The output is named, with the system's reason, whichever bitmap was being copied.
    EXPECT_EQ(result.detail, output().string() + ": " + std::strerror(ENOSPC));
    EXPECT_EQ(ReadFile(output()), old);
    EXPECT_EQ(listing(), (std::set<std::string>{"pict1.bmp", "pict2.bmp", "new.set"}));
  }
}

// A failed build says whether it lost the old set: only a build in place (for an old set with a
// second hard link) that fails after emptying it does; one that stops at the space check, or
// writes beside the old set, leaves it whole.
TEST_F(SetBuilder, AFailedBuildSaysWhetherTheOldSetWasLost) {
  enum class Fault : std::uint8_t { ShortWrite, ShrinkingBitmap, NoSpace };
  struct Case {
    const char* what;
    bool inPlace;
    Fault fault;
    BuildOutcome outcome;
    bool lost;
  };
  const Case cases[] = {
      {"short write beside the old set", false, Fault::ShortWrite, BuildOutcome::WriteFailed, false},
      {"short write in place", true, Fault::ShortWrite, BuildOutcome::WriteFailed, true},
      {"shrinking bitmap in place", true, Fault::ShrinkingBitmap, BuildOutcome::ReadFailed, true},
      {"no space in place", true, Fault::NoSpace, BuildOutcome::NotEnoughSpace, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(bitmap2(), bitmap2Bytes_);
    fs::remove(folder_ / "other.set");
    const Bytes old = placeOldSet();
    if (c.inPlace) fs::create_hard_link(output(), folder_ / "other.set");
    BuildServices services;
    BuildProgress progress;
    if (c.fault == Fault::ShortWrite) {
      services.write = [](std::FILE* file, ByteView bytes) { return WriteBytes(file, bytes.first(bytes.size() - 1)); };
    } else if (c.fault == Fault::ShrinkingBitmap) {
      progress.processPendingEvents = [this] { fs::resize_file(bitmap2(), 10); };
    } else {
      services.freeSpace = [](const fs::path&) { return std::int64_t{0}; };
    }
    const BuildResult result = BuildImageSet(request_, progress, services);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.oldSetLost, c.lost);
    EXPECT_EQ(ReadFile(output()) == old, !c.lost);
  }
}

// A bitmap that becomes shorter while it is copied fails the build instead of writing a set
// whose record names more bytes than it holds.
TEST_F(SetBuilder, ABitmapThatShrinksDuringTheBuildFails) {
  BuildProgress progress;
  progress.processPendingEvents = [this] { fs::resize_file(bitmap2(), 10); };
  EXPECT_EQ(BuildImageSet(request_, progress).outcome, BuildOutcome::ReadFailed);
  EXPECT_EQ(listing(), (std::set<std::string>{"pict1.bmp", "pict2.bmp"}));
}

// Missing or unusable files end the build before anything is written: a missing bitmap, a
// folder given as a bitmap or as the output, an output folder that does not exist.
TEST_F(SetBuilder, UnusableFilesCannotBeOpened) {
  fs::create_directory(folder_ / "sub");
  struct Case {
    const char* what;
    fs::path BuildRequest::*field;
    fs::path name;
  };
  const Case cases[] = {
      {"missing bitmap 1", &BuildRequest::bitmap1, folder_ / "none.bmp"},
      {"folder as bitmap 2", &BuildRequest::bitmap2, folder_ / "sub"},
      {"folder as output", &BuildRequest::output, folder_ / "sub"},
      {"output in a missing folder", &BuildRequest::output, folder_ / "none" / "new.set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildRequest request = request_;
    request.*c.field = c.name;
    EXPECT_EQ(BuildImageSet(request, {}).outcome, BuildOutcome::CannotOpen);
    EXPECT_EQ(listing(), (std::set<std::string>{"pict1.bmp", "pict2.bmp", "sub"}));
  }
}

// Building over an existing set replaces it whole; an output that is a link keeps being a
// link, and the file it points to receives the new set.
TEST_F(SetBuilder, ReplacesAnExistingSetAndWritesThroughALink) {
  placeOldSet();
  fs::create_symlink(output(), folder_ / "link.set");
  request_.output = folder_ / "link.set";
  ASSERT_EQ(BuildImageSet(request_, {}).outcome, BuildOutcome::Done);
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.set"));
  EXPECT_EQ(ReadFile(output()).size(), kHeaderSize + bitmap1Bytes_.size() + bitmap2Bytes_.size());
  EXPECT_EQ(listing(), (std::set<std::string>{"pict1.bmp", "pict2.bmp", "new.set", "link.set"}));
}

// An output link that leads nowhere yet is followed: its target receives the set and the link
// stays as it was. A loop of links is refused and nothing is written.
TEST_F(SetBuilder, FollowsADanglingLinkAndRefusesALoop) {
  fs::create_symlink("target.set", folder_ / "dangling.set");
  request_.output = folder_ / "dangling.set";
  ASSERT_EQ(BuildImageSet(request_, {}).outcome, BuildOutcome::Done);
  EXPECT_EQ(fs::read_symlink(folder_ / "dangling.set"), "target.set");
  EXPECT_EQ(ReadFile(folder_ / "target.set").size(), kHeaderSize + bitmap1Bytes_.size() + bitmap2Bytes_.size());

  fs::create_symlink("loop2.set", folder_ / "loop1.set");
  fs::create_symlink("loop1.set", folder_ / "loop2.set");
  request_.output = folder_ / "loop1.set";
  const BuildResult loop = BuildImageSet(request_, {});
  EXPECT_EQ(loop.outcome, BuildOutcome::CannotOpen);
  EXPECT_NE(loop.detail.find("loop"), std::string::npos) << loop.detail;
  EXPECT_EQ(fs::read_symlink(folder_ / "loop1.set"), "loop2.set");
  EXPECT_EQ(listing(),
            (std::set<std::string>{"pict1.bmp", "pict2.bmp", "dangling.set", "target.set", "loop1.set", "loop2.set"}));
}

// In a shared sticky folder another user's link is not followed, as the system would not
// follow it either; a link of this user there is.
TEST_F(SetBuilder, FollowsNoOtherUsersLinkInASharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link that belongs to another user";
  const fs::path shared = folder_ / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms(01777));
  struct Case {
    const char* link;
    uid_t owner;
    BuildOutcome outcome;
  };
  for (const Case c :
       {Case{"planted.set", kNobody, BuildOutcome::CannotOpen}, Case{"mine.set", 0, BuildOutcome::Done}}) {
    SCOPED_TRACE(c.link);
    const fs::path target = folder_ / (std::string("target-") + c.link);
    fs::create_symlink(target, shared / c.link);
    ASSERT_EQ(::lchown((shared / c.link).c_str(), c.owner, c.owner), 0);
    request_.output = shared / c.link;
    EXPECT_EQ(BuildImageSet(request_, {}).outcome, c.outcome);
    EXPECT_EQ(fs::exists(target), c.outcome == BuildOutcome::Done);
    EXPECT_TRUE(fs::is_symlink(shared / c.link));
  }
}

// The new set has the old one's permissions, however private or open.
TEST_F(SetBuilder, KeepsTheOldSetsMode) {
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664), fs::perms(0755)}) {
    SCOPED_TRACE(int(mode));
    placeOldSet();
    fs::permissions(output(), mode);
    ASSERT_EQ(BuildImageSet(request_, {}).outcome, BuildOutcome::Done);
    EXPECT_EQ(fs::status(output()).permissions(), mode);
    EXPECT_EQ(ReadFile(output()).size(), kHeaderSize + bitmapBytes());
  }
}

// The new set belongs to whoever owned the old one, where this process may give files away.
TEST_F(SetBuilder, KeepsTheOldSetsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  placeOldSet();
  ASSERT_EQ(::chown(output().c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(BuildImageSet(request_, {}).outcome, BuildOutcome::Done);
  struct stat status {};
  ASSERT_EQ(::stat(output().c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kNobody);
  EXPECT_EQ(status.st_gid, kNobody);
}

// Every hard link of the old set sees the new one.
TEST_F(SetBuilder, HardLinksOfTheOldSetSeeTheNewSet) {
  placeOldSet();
  fs::create_hard_link(output(), folder_ / "other.set");
  ASSERT_EQ(BuildImageSet(request_, {}).outcome, BuildOutcome::Done);
  EXPECT_EQ(ReadFile(folder_ / "other.set").size(), kHeaderSize + bitmapBytes());
  EXPECT_TRUE(fs::equivalent(output(), folder_ / "other.set"));
}

// A writable set in a folder that refuses new files is rebuilt in place: as another user when
// run as root (who may write anywhere), else with the folder made read-only.
TEST_F(SetBuilder, RebuildsInPlaceWhereTheFolderRefusesANewFile) {
  placeOldSet();
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(output().c_str(), kNobody, kNobody), 0);
  } else {
    fs::permissions(folder_, fs::perms(0555));
  }
  const int outcome = runAs(root ? kNobody : ::geteuid(), [this] { return int(BuildImageSet(request_, {}).outcome); });
  fs::permissions(folder_, fs::perms(0755));
  EXPECT_EQ(outcome, int(BuildOutcome::Done));
  EXPECT_EQ(ReadFile(output()).size(), kHeaderSize + bitmapBytes());
  EXPECT_EQ(listing(), (std::set<std::string>{"pict1.bmp", "pict2.bmp", "new.set"}));
}

// A build ended by SIGINT, SIGTERM or SIGHUP half-way leaves the old set as it was and no
// temporary file beside it; the signal still ends the process.
TEST_F(SetBuilder, ASignalDuringTheBuildLeavesNoTemporaryFile) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const Bytes old = placeOldSet();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      BuildProgress progress;
      progress.processPendingEvents = [signal] { ::raise(signal); };
      BuildImageSet(request_, progress);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(ReadFile(output()), old);
    EXPECT_EQ(listing(), (std::set<std::string>{"pict1.bmp", "pict2.bmp", "new.set"}));
  }
}

// A build removes what killed builds left in its folder: its own temporaries, older than a day,
// of this user. Anything else of a similar name, newer, or not a plain file stays.
TEST_F(SetBuilder, RemovesStaleTemporariesOfItsOwn) {
  const auto dayAndAnHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(25);
  struct Case {
    const char* name;
    bool old;
    bool kept;
  };
  const Case files[] = {
      {".~splatto-ab12cd", true, false}, {".~splatto-zz99zz", false, true}, {".~splatto-abc", true, true},
      {"~splatto-ab12cd", true, true},   {".~splatto-AB12CD", true, true},
  };
  for (const Case& c : files) {
    WriteFile(folder_ / c.name, Bytes(10, 1));
    if (c.old) fs::last_write_time(folder_ / c.name, dayAndAnHourAgo);
  }
  fs::create_symlink(bitmap1(), folder_ / ".~splatto-link00");
  fs::create_directory(folder_ / ".~splatto-dir000");
  if (::geteuid() == 0) {
    WriteFile(folder_ / ".~splatto-other0", Bytes(10, 1));
    fs::last_write_time(folder_ / ".~splatto-other0", dayAndAnHourAgo);
    ASSERT_EQ(::chown((folder_ / ".~splatto-other0").c_str(), kNobody, kNobody), 0);
  }
  const std::set<std::string> before = listing();

  ASSERT_EQ(BuildImageSet(request_, {}).outcome, BuildOutcome::Done);
  std::set<std::string> expected = before;
  for (const Case& c : files) {
    if (!c.kept) expected.erase(c.name);
  }
  expected.insert("new.set");
  EXPECT_EQ(listing(), expected);
}

// A build that fails leaves even stale temporaries where they are: only a finished build tidies.
TEST_F(SetBuilder, AFailedBuildRemovesNothing) {
  WriteFile(folder_ / ".~splatto-ab12cd", Bytes(10, 1));
  fs::last_write_time(folder_ / ".~splatto-ab12cd", fs::file_time_type::clock::now() - std::chrono::hours(25));
  const std::set<std::string> before = listing();
  BuildServices services;
  services.freeSpace = [](const fs::path&) { return std::int64_t{0}; };
  ASSERT_EQ(BuildImageSet(request_, {}, services).outcome, BuildOutcome::NotEnoughSpace);
  EXPECT_EQ(listing(), before);
}

}  // namespace

// Any output name the file system takes can be built, up to its longest (255 bytes), and the
// build leaves no other name behind.
TEST_F(SetBuilder, BuildsUnderTheLongestFileName) {
  const std::string longest = std::string(251, 's') + ".set";
  request_.output = (folder_ / longest).string();
  const BuildResult result = BuildImageSet(request_, {});
  ASSERT_EQ(result.outcome, BuildOutcome::Done) << result.detail;
  EXPECT_EQ(ReadFile(folder_ / longest).size(), kHeaderSize + bitmap1Bytes_.size() + bitmap2Bytes_.size());
  EXPECT_EQ(listing(), (std::set<std::string>{"pict1.bmp", "pict2.bmp", longest}));
}
