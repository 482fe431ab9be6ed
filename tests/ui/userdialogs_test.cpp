// What the real file dialogs are given: filters whose "All Files" matches every file, and the
// check that sends a save dialog back when its folder does not exist; the cursor over the boxes.
#include "desktop/userdialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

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
  EXPECT_EQ(MissingSaveFolder(dir.filePath("nosuchdir/new.SET")), QDir::toNativeSeparators(dir.filePath("nosuchdir")));
}

// An open dialog's answer is the file as named when it exists, with the default suffix only when
// that one exists instead, and nothing when neither does.
TEST(ExistingFileForTest, TakesTheNameAsGivenFirst) {
  const QTemporaryDir dir;
  for (const char* name : {"myset", "cats.SET", "both", "both.SET"})
    QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
  struct Case {
    const char* typed;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"myset", "myset"}, {"cats", "cats.SET"}, {"cats.SET", "cats.SET"}, {"both", "both"}, {"dogs", nullptr}};
  for (const Case& c : cases) {
    const auto found = ExistingFileFor(dir.filePath(c.typed), QStringLiteral("SET"));
    if (c.expected) {
      EXPECT_EQ(found, dir.filePath(c.expected)) << c.typed;
    } else {
      EXPECT_EQ(found, std::nullopt) << c.typed;
    }
  }
  EXPECT_EQ(ExistingFileFor(dir.path(), QStringLiteral("SET")), std::nullopt) << "a folder";
}

// A name typed without its suffix finds the file whatever case the folder gives the default
// suffix; where several cases are there, the default suffix as written wins, then the first by name.
TEST(ExistingFileForTest, FindsTheDefaultSuffixInTheCaseTheFolderHas) {
  struct Case {
    std::vector<const char*> files;
    const char* typed;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {{"popup-new.bmp"}, "popup-new", "popup-new.bmp"},
      {{"popup-new.Bmp"}, "popup-new", "popup-new.Bmp"},
      {{"popup-new.BMP"}, "popup-new", "popup-new.BMP"},
      {{"popup-new.bmp", "popup-new.BMP"}, "popup-new", "popup-new.BMP"},
      {{"popup-new.bmp", "popup-new.Bmp"}, "popup-new", "popup-new.Bmp"},
      {{"popup-new.bmp"}, "Popup-New", nullptr},
      {{"popup-new.bmpx", "popup-newbmp", "popup-new.bm"}, "popup-new", nullptr},
      {{"[ab]*.bmp"}, "[ab]*", "[ab]*.bmp"},
      {{"a.bmp"}, "[ab]", nullptr},
  };
  for (const Case& c : cases) {
    const QTemporaryDir dir;
    for (const char* name : c.files) QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(QStringLiteral("popup-new.bMp"));  // a folder is never taken
    const auto found = ExistingFileFor(dir.filePath(c.typed), QStringLiteral("BMP"));
    if (c.expected) {
      EXPECT_EQ(found, dir.filePath(c.expected)) << c.typed << " among " << c.files.front();
    } else {
      EXPECT_EQ(found, std::nullopt) << c.typed << " among " << c.files.front();
    }
  }
}

// A box that waits for the player shows the normal arrow while the busy cursor is on, and the
// busy cursor comes back when it closes; without a busy cursor the controls keep their own.
TEST(QtUserDialogsTest, BoxesShowTheArrowOverTheBusyCursor) {
  struct Case {
    bool busy;
    std::optional<Qt::CursorShape> whileOpen;  // the application's cursor while the box is open
  };
  for (const Case& c : {Case{true, Qt::ArrowCursor}, Case{false, std::nullopt}}) {
    if (c.busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<Qt::CursorShape> seen;
    QTimer::singleShot(0, [&seen] {
      if (const QCursor* cursor = QApplication::overrideCursor()) seen = cursor->shape();
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    QtUserDialogs dialogs;
    dialogs.errorBox(nullptr, QStringLiteral("Splatto"), QStringLiteral("A message"));
    EXPECT_EQ(seen, c.whileOpen) << "busy " << c.busy;
    const QCursor* after = QApplication::overrideCursor();
    EXPECT_EQ(after ? std::optional(after->shape()) : std::nullopt,
              c.busy ? std::optional(Qt::WaitCursor) : std::nullopt);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

// An error box with a short text is still wide enough for its title beside the window manager's
// icon and buttons, so a title such as "Error, File Not Found..." is not cut.
TEST(QtUserDialogsTest, ErrorBoxIsWideEnoughForItsTitle) {
  const QString title = QStringLiteral("Error, File Not Found...");
  int width = 0;
  QTimer::singleShot(0, [&width] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      width = box->width();
      box->close();
    }
  });
  QtUserDialogs dialogs;
  dialogs.errorBox(nullptr, title, QStringLiteral("Error, file  does not exist..."));
  EXPECT_GE(width, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 160);
}
