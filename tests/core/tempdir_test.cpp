// The temporary folder looked up in the environment entries, in both path conventions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "files/tempdir.h"

namespace {

struct Case {
  const char* name;
  std::vector<std::string> entries;
  std::string folder;
};

void ExpectFolders(PathConvention convention, const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(GetTempDir(c.entries, convention), c.folder) << c.name;
}

}  // namespace

// Windows: the first entry named TEMP in any case, in upper case, ending in one backslash;
// "\" when there is none.
TEST(TempDir, WindowsTakesFirstTempEntryUpperCasedWithBackslash) {
  ExpectFolders(PathConvention::Windows,
                {
                    {"TEMP unset", {"PATH=C:\\DOS", "PROMPT=$P$G"}, "\\"},
                    {"no entries", {}, "\\"},
                    {"lower-case value", {"TEMP=c:\\tmp"}, "C:\\TMP\\"},
                    {"trailing backslash kept single", {"TEMP=C:\\TMP\\"}, "C:\\TMP\\"},
                    {"last entry", {"PATH=C:\\DOS", "COMSPEC=C:\\COMMAND.COM", "TEMP=c:\\last"}, "C:\\LAST\\"},
                    {"mixed-case name", {"Temp=C:\\T"}, "C:\\T\\"},
                    {"TEMPDIR is not TEMP", {"TEMPDIR=C:\\T"}, "\\"},
                    {"TEMP without equals sign", {"TEMP"}, "\\"},
                    {"first match only", {"TEMP=C:\\ONE", "temp=C:\\TWO"}, "C:\\ONE\\"},
                    {"empty value", {"TEMP="}, "\\"},
                    {"other bytes unchanged", {"TEMP=d:\\caf\xe9"}, "D:\\CAF\xe9\\"},
                    {"entry cut to 255 characters", {"TEMP=" + std::string(300, 'x')}, std::string(250, 'X') + "\\"},
                });
}

// Posix: the value keeps its case and gets one "/"; without a usable TEMP entry the system's
// temporary folder is used, TMPDIR or else /tmp.
TEST(TempDir, PosixKeepsCaseAndFallsBackToSystemFolder) {
  ExpectFolders(PathConvention::Posix,
                {
                    {"TEMP set", {"HOME=/home/ann", "TEMP=/home/Ann/Tmp"}, "/home/Ann/Tmp/"},
                    {"trailing slash kept single", {"TEMP=/var/tmp/"}, "/var/tmp/"},
                    {"mixed-case name", {"Temp=/srv/t"}, "/srv/t/"},
                    {"last entry", {"A=1", "B=2", "TEMP=/last"}, "/last/"},
                    {"first match only", {"TEMP=/one", "TEMP=/two"}, "/one/"},
                    {"TEMPDIR is not TEMP", {"TEMPDIR=/x"}, "/tmp/"},
                    {"TMPDIR when TEMP unset", {"TMPDIR=/run/user/1000"}, "/run/user/1000/"},
                    {"TEMP before TMPDIR", {"TMPDIR=/b", "TEMP=/a"}, "/a/"},
                    {"empty TEMP is unset", {"TEMP=", "TMPDIR=/b"}, "/b/"},
                    {"neither set", {"PATH=/usr/bin"}, "/tmp/"},
                    {"long value not cut", {"TEMP=/" + std::string(300, 'x')}, "/" + std::string(300, 'x') + "/"},
                });
}

// The convenience form reads this process's environment.
TEST(TempDir, ProcessEnvironmentIsRead) {
  const char* old = std::getenv("TEMP");
  const std::string saved = old ? old : "";
  ASSERT_EQ(setenv("TEMP", "/from/The/Environment", 1), 0);
  const std::string folder = GetTempDir();
  if (old) {
    setenv("TEMP", saved.c_str(), 1);
  } else {
    unsetenv("TEMP");
  }
  EXPECT_EQ(folder, "/from/The/Environment/");
}
