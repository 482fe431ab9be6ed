// What the real file dialogs are given: filters whose "All Files" matches every file, and the
// check that sends a save dialog back when its folder does not exist.
#include "game/userdialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each caption stays as written for the dialog to show; "*.*" also matches names without a dot.
TEST(DialogNameFiltersTest, AllFilesMatchesEveryName) {
  struct Case {
    const char* given;
    const char* expected;
  };
  const Case cases[] = {
      {"Windows Bitmap (*.BMP);;All Files (*.*)", "Windows Bitmap (*.BMP) (*.BMP);;All Files (*.*) (*)"},
      {"Splatto Custom Image Set (*.SET);;All Files (*.*)",
       "Splatto Custom Image Set (*.SET) (*.SET);;All Files (*.*) (*)"},
      {"Pictures (*.bmp *.*)", "Pictures (*.bmp *.*) (*.bmp *)"},
      {"No patterns", "No patterns"},
  };
  for (const Case& c : cases) EXPECT_EQ(DialogNameFilters(QString::fromUtf8(c.given)), QString::fromUtf8(c.expected));
}

// A name in an existing folder passes; one in a folder that is not there names that folder.
TEST(MissingSaveFolderTest, NamesTheFolderThatDoesNotExist) {
  const QTemporaryDir dir;
  EXPECT_EQ(MissingSaveFolder(dir.filePath("new.SET")), std::nullopt);
  EXPECT_EQ(MissingSaveFolder(dir.filePath("nosuchdir/new.SET")),
            QDir::toNativeSeparators(dir.filePath("nosuchdir")));
}
