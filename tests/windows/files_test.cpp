// The Windows half of files/, under Wine or Windows: what each call leaves on the disk, for wide
// names, folders, devices and the file a pending file replaces.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/namedoutput.h"
#include "files/pendingfile.h"
#include "files/regularfile.h"
#include "files/tempdir.h"
#include "files/uniquefile.h"

namespace fs = std::filesystem;

namespace {

// Each test gets an empty folder of its own, made before it and removed with its contents after
// it, and hands the code under test names inside that folder. Starting empty is what lets a test
// count directory entries: a count of 1 means that only the target is there, with no temporary
// file left beside it. The static helpers set up and read back files with plain streams,
// independently of the calls being tested.
class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name holds an accented letter and a Chinese character, so names built on the folder go
    // beyond ASCII even when the file's own name is plain. The process id keeps two runs at the
    // same time out of each other's folder.
    folder_ = fs::temp_directory_path() / (L"splatto-files-\u00e9\u4e2d-" + std::to_wstring(::GetCurrentProcessId()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Binary mode and the stream buffer iterators give the exact bytes, with line ends and blanks
  // untouched. A file that cannot be opened reads as an empty string, so the tests compare with
  // text that is not empty.
  static std::string contents(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Cuts off an existing file first. The temporary stream closes at the end of the statement, so
  // the bytes are in the file before the next line runs.
  static void write(const fs::path& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }
  // Writes `bytes` through a pending file to `name`; the commit's error.
  static std::error_code writePending(const fs::path& name, const std::string& bytes) {
    std::error_code error;
    const auto file = PendingFile::create(name, error);
    if (!file) return error;
    std::fwrite(bytes.data(), 1, bytes.size(), file->file());
    return file->commit();
  }

  fs::path folder_;
};

TEST_F(WindowsFiles, OpensOnlyRegularFiles) {
  const fs::path file = folder_ / L"bild-\u00fc.bmp";
  write(file, "BM");
  // A refusal has two shapes: `notRegular` marks names that exist but are no regular file, while a
  // missing name has both flags false and must fail with some other error.
  struct Case {
    fs::path name;
    bool opens;
    bool notRegular;
  };
  for (const Case& c : {Case{file, true, false}, Case{folder_, false, true}, Case{L"NUL", false, true},
                        Case{folder_ / L"missing.bmp", false, false}}) {
    std::error_code error;
    const int descriptor = OpenRegularFile(c.name, error);
    EXPECT_EQ(descriptor >= 0, c.opens) << c.name.string();
    // Compares category and value together, so the same number in another category does not count.
    // It is checked for the file that opens as well, where the error must not be this one.
    EXPECT_EQ(error == std::error_code(kNotRegularFile, RegularFileCategory()), c.notRegular) << c.name.string();
    if (descriptor >= 0) CloseDescriptor(descriptor);
  }
}

TEST_F(WindowsFiles, PendingFileTakesANewNameWhole) {
  const fs::path set = folder_ / L"s\u00e4tze.SET";
  // An empty error code converts to false, so ASSERT_FALSE here means that the commit succeeded.
  ASSERT_FALSE(writePending(set, std::string(100'000, 'x')));
  EXPECT_EQ(contents(set), std::string(100'000, 'x'));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// ReplaceFileW hands the new bytes the old file's attributes.
TEST_F(WindowsFiles, PendingFileKeepsTheReplacedFilesAttributes) {
  const fs::path set = folder_ / L"old.SET";
  write(set, "old set");
  // Hidden is an attribute that a newly written file would not have by itself, so finding it
  // afterwards shows that it was carried over.
  ASSERT_TRUE(::SetFileAttributesW(set.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_FALSE(writePending(set, "new set"));
  EXPECT_EQ(contents(set), "new set");
  // GetFileAttributesW returns all bits set when it fails, which would also satisfy this check;
  // the contents compared just before show that the file is there.
  EXPECT_NE(::GetFileAttributesW(set.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0U);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// A name without a folder replaces the file in the current folder.
TEST_F(WindowsFiles, PendingFileReplacesABareName) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder_);
  write("bare.SET", "old set");
  const std::error_code error = writePending("bare.SET", "new set");
  // Goes back before any assertion, because a failed ASSERT leaves the test at once, and Windows
  // does not remove a folder that is still the current one in TearDown.
  fs::current_path(previous);
  ASSERT_FALSE(error) << error.message();
  EXPECT_EQ(contents(folder_ / "bare.SET"), "new set");
}

// The inner block ends without a commit, so the pending file is destroyed with "half" written to
// it. The old bytes must remain and the entry count must still be 1.
TEST_F(WindowsFiles, AbandonedPendingFileLeavesTheOldOne) {
  const fs::path set = folder_ / L"kept.SET";
  write(set, "old set");
  {
    std::error_code error;
    const auto file = PendingFile::create(set, error);
    ASSERT_TRUE(file);
    std::fputs("half", file->file());
  }
  EXPECT_EQ(contents(set), "old set");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(WindowsFiles, NamedOutputRefusesWhatTheRulesRefuse) {
  const fs::path taken = folder_ / L"pict1.bmp";
  write(taken, "old");
  fs::create_directory(folder_ / L"set");
  // `keep` and `guarded` are tried on the same existing file, so the differing refusals come from
  // the rules alone; the folder is refused even under default rules.
  OutputRules keep;
  keep.replace = false;
  OutputRules guarded;
  guarded.inputs = {taken};
  const struct {
    fs::path name;
    OutputRules rules;
    OutputRefusal refusal;
  } cases[] = {
      {taken, keep, OutputRefusal::Exists},
      {taken, guarded, OutputRefusal::IsAnInput},
      {folder_ / L"set", {}, OutputRefusal::IsAFolder},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteNamedFile(c.name, "new", c.rules), MakeErrorCode(c.refusal)) << c.name;
  }
  // Read once after the loop: none of the refused calls may have changed the file.
  EXPECT_EQ(contents(taken), "old");
}

TEST_F(WindowsFiles, NamedOutputReplacesKeepingTheAttributes) {
  const fs::path set = folder_ / L"pict\u00e9.set";
  write(set, "old set");
  ASSERT_TRUE(::SetFileAttributesW(set.c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_FALSE(WriteNamedFile(set, "new set", {}));
  EXPECT_EQ(contents(set), "new set");
  EXPECT_NE(::GetFileAttributesW(set.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0U);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(WindowsFiles, NamedOutputWritesInPlaceAndToNewNames) {
  const fs::path thumbnail = folder_ / L"thumb.bmp";
  write(thumbnail, "a longer old picture");
  OutputRules inPlace;
  inPlace.inPlace = InPlace::Always;
  // The new text is shorter on purpose. Writing 5 bytes over the old 20 without cutting the file
  // would leave "shortger old picture".
  EXPECT_FALSE(WriteNamedFile(thumbnail, "short", inPlace));
  EXPECT_EQ(contents(thumbnail), "short");
  const fs::path fresh = folder_ / L"\u4e2d.set";
  EXPECT_FALSE(WriteNamedFile(fresh, "fresh", {}));
  EXPECT_EQ(contents(fresh), "fresh");
}

TEST_F(WindowsFiles, NamedOutputWritesToADevice) { EXPECT_FALSE(WriteNamedFile(L"NUL", "nothing", {})); }

// Both calls get the same folder, prefix and ending, so only what the function puts between them
// can make the names differ.
TEST_F(WindowsFiles, UniqueFilesHaveNamesOfTheirOwn) {
  std::error_code error;
  const auto a = CreateUniqueFile(folder_, "page-", ".html", error);
  const auto b = CreateUniqueFile(folder_, "page-", ".html", error);
  ASSERT_TRUE(a && b) << error.message();
  EXPECT_NE(a->name, b->name);
  EXPECT_EQ(a->name.extension(), ".html");
  // Closed before TearDown, since a file still open can keep Windows from removing the folder.
  CloseDescriptor(a->descriptor);
  CloseDescriptor(b->descriptor);
}

// SetEnvironmentVariableW changes the process's environment but not the C runtime's own copy, so a
// lookup through getenv would miss the new value. The result is expected in upper case with a
// backslash added at the end.
TEST(WindowsTempDir, ComesFromThisProcesssTemp) {
  // An environment variable holds at most 32,767 characters, so the terminator fits too. A length
  // of 0 leads to nullptr in the restoring call, which deletes the variable.
  wchar_t saved[32768]{};
  const DWORD length = ::GetEnvironmentVariableW(L"TEMP", saved, 32768);
  ASSERT_TRUE(::SetEnvironmentVariableW(L"TEMP", L"c:\\Users\\Player\\Temp"));
  EXPECT_EQ(GetTempDir(), "C:\\USERS\\PLAYER\\TEMP\\");
  ::SetEnvironmentVariableW(L"TEMP", length > 0 ? saved : nullptr);
}

// The folder named as the loader names it, std::filesystem::path from the narrow result; the name
// is in upper case already, as the rule upper-cases only ASCII letters.
TEST_F(WindowsFiles, TempDirNamesAFolderWithAccentedLetters) {
  // Worked out before TEMP changes, because temp_directory_path reads the environment as well.
  const fs::path temp = fs::temp_directory_path() / (L"SPLATTO-CAF\u00c9-" + std::to_wstring(::GetCurrentProcessId()));
  fs::create_directories(temp);
  wchar_t saved[32768]{};
  const DWORD length = ::GetEnvironmentVariableW(L"TEMP", saved, 32768);
  ASSERT_TRUE(::SetEnvironmentVariableW(L"TEMP", temp.c_str()));
  // Writes through the narrow result and reads back through the wide path; the bytes match only if
  // both name the same folder.
  write(fs::path(GetTempDir()) / "probe", "page");
  EXPECT_EQ(contents(temp / "probe"), "page") << GetTempDir();
  ::SetEnvironmentVariableW(L"TEMP", length > 0 ? saved : nullptr);
  // This folder lies beside the fixture's, not in it, so TearDown would not remove it.
  fs::remove_all(temp);
}

}  // namespace
