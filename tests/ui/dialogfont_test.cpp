// The dialogs' texts are drawn in the font their layout was made for, the shipped Liberation
// Sans, in its bold face where asked; ctest runs this again where the system lacks that font.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <memory>

#include "desktop/cursorregistry.h"
#include "desktop/dialoglook.h"
#include "fakedialogs.h"
#include "gameover/gameoverdialog.h"
#include "imageset/setwizard.h"

namespace {

TEST(DialogFont, EveryLabelOfBothDialogsShowsTheShippedFont) {
  FakeDialogs dialogs;
  CursorRegistry cursors;
  std::vector<std::unique_ptr<QDialog>> windows;
  windows.push_back(std::make_unique<GameOverDialog>());
  windows.push_back(std::make_unique<SetWizard>(dialogs, cursors));
  int bold = 0;
  for (const auto& window : windows) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      const QFontInfo inUse(label->font());
      EXPECT_EQ(inUse.family().toStdString(), kDialogFontFamily) << label->objectName().toStdString();
      EXPECT_EQ(inUse.bold(), label->font().bold()) << label->objectName().toStdString();
      bold += inUse.bold() ? 1 : 0;
    }
  }
  EXPECT_GE(bold, 4) << "the title, its shadow, the note's heading and the wizard's note are bold";
}

}  // namespace
