// The game-over dialog: its frame, its pictures, its texts, its keys and its links.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>

#include "common/gamecursors.h"
#include "buildsettings.h"
#include "fakedialogs.h"
#include "game/endreport.h"
#include "gameover/gameoverdialog.h"

namespace {

class GameOverDialogTest : public ::testing::Test {
 protected:
  // The dialog as a 38-point round leaves it, shown.
  GameOverDialogTest() {
    GameTexts texts;
    LoadDefaultTexts(texts);
    ClockRandomSource random(3);
    ShowEndReport(38, texts, form, dialogs, random);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  int CountPixels(const QRect& area, const std::function<bool(QColor)>& wanted) {
    const QImage picture = form.grab().toImage();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) count += wanted(picture.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
  }

  GameOverDialog form;
  FakeDialogs dialogs;
};

bool Red(QColor c) { return c.red() == 255 && c.green() == 0 && c.blue() == 0; }
bool White(QColor c) { return c == Qt::white; }
bool Blue(QColor c) { return c.blue() > 200 && c.red() < 100 && c.green() < 100; }
bool Green(QColor c) { return c.green() > c.red() + 12 && c.green() > c.blue() + 12; }

// The labels whose text wraps inside a fixed box.
std::vector<QLabel*> WrappedLabels(const GameOverDialog& form) {
  return {form.Sc, form.Box, form.Label4, form.Label7, form.Label5, form.Label8, form.Label9, form.Label10};
}

}  // namespace

// A dialog of fixed 434 x 393 client size with its caption and no title-bar buttons, centred.
TEST_F(GameOverDialogTest, FixedCaptionedFrameWithoutButtonsCentredOnTheScreen) {
  EXPECT_EQ(form.windowTitle(), "Splatto - Game Over");
  EXPECT_EQ(form.size(), QSize(434, 393));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  const Qt::WindowFlags flags = form.windowFlags();
  for (const Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                    Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint}) {
    EXPECT_FALSE(flags.testFlag(hint)) << hint;
  }
  const QPoint offset = form.frameGeometry().center() - form.screen()->geometry().center();
  EXPECT_LE(offset.manhattanLength(), 2);
}

// Every text fits where the layout places it: each wrapped line's baseline inside its label,
// one-line labels inside the dialog and their bevels, with the real 38-point report filled in.
TEST_F(GameOverDialogTest, EveryTextFitsItsPlace) {
  for (const QLabel* label : WrappedLabels(form)) {
    const int needed = label->heightForWidth(label->width()) - label->fontMetrics().descent();
    EXPECT_LE(needed, label->height()) << label->objectName().toStdString();
  }
  for (const QLabel* label : {form.Label1, form.Label2}) EXPECT_LE(label->sizeHint().width(), label->width());
  const QRect inBevel5 = form.Bevel5->geometry().adjusted(1, 1, -1, -1);
  EXPECT_TRUE(inBevel5.contains(form.SendScoresLabel->geometry()));
  EXPECT_TRUE(inBevel5.contains(form.Label3->geometry()));
  EXPECT_TRUE(form.rect().adjusted(1, 1, -1, -1).contains(form.Label6->geometry()));
  EXPECT_EQ(form.Label3->text(), QString::fromUtf8(settings::kAuthorMail));
  EXPECT_EQ(form.Label6->text(), QString::fromUtf8(settings::kWebAddress));
  EXPECT_EQ(form.webAddress(), form.Label6->text());
}

// The title is red with a white shadow; the links are blue; the OK button carries a green tick
// at its left edge.
TEST_F(GameOverDialogTest, TitleLinksAndTickShowInTheirColours) {
  const QRect title = form.Label1->geometry().united(form.Label2->geometry());
  EXPECT_GT(CountPixels(title, Red), 300);
  EXPECT_GT(CountPixels(title, White), 30);
  EXPECT_GT(CountPixels(form.Label3->geometry(), Blue), 30);
  EXPECT_GT(CountPixels(form.Label6->geometry(), Blue), 30);
  const QRect button = form.BitBtn1->geometry();
  EXPECT_GT(CountPixels(QRect(button.left() + 5, button.top(), 20, button.height()), Green), 20);
  EXPECT_EQ(CountPixels(QRect(button.left() + 30, button.top(), 60, button.height()), Green), 0);
}

// OK is the default button and first in the tab order, CODE second; OK, Enter on the button
// and Enter in the code field all close the dialog.
TEST_F(GameOverDialogTest, OkAndEnterCloseTheDialog) {
  EXPECT_TRUE(GameOverDialog().BitBtn1->isDefault());  // before any button has had the focus
  EXPECT_EQ(QApplication::focusWidget(), form.BitBtn1);
  QTest::keyClick(form.BitBtn1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.CODE);

  const std::vector<std::function<void()>> ways{
      [&] { QTest::mouseClick(form.BitBtn1, Qt::LeftButton); },
      [&] { QTest::keyClick(form.BitBtn1, Qt::Key_Return); },
      [&] { QTest::keyClick(form.CODE, Qt::Key_Return); },
      [&] { QTest::keyClick(form.CODE, Qt::Key_Enter); },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.CODE->setFocus();
    ways[i]();
    EXPECT_FALSE(form.isVisible()) << "way " << i;
    EXPECT_EQ(form.result(), QDialog::Accepted) << "way " << i;
  }
}

// The code field shows capital letters only, typed or set, and its text can be copied.
TEST_F(GameOverDialogTest, CodeShowsCapitalsAndCanBeCopied) {
  const QString code = form.CODE->text();
  form.CODE->selectAll();
  form.CODE->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), code);

  form.CODE->setText(QStringLiteral("abc"));
  EXPECT_EQ(form.CODE->text(), "ABC");
  form.CODE->setCursorPosition(1);
  QTest::keyClicks(form.CODE, QStringLiteral("xy"));
  EXPECT_EQ(form.CODE->text(), "AXYBC");
  EXPECT_EQ(form.CODE->cursorPosition(), 3);
}

// A left click on a link label hands its caption to the launcher, telling mail from web;
// other buttons do nothing, and so does a click while no launcher is attached.
TEST_F(GameOverDialogTest, LinkClicksHandTheCaptionToTheLauncher) {
  QTest::mouseClick(form.Label3, Qt::LeftButton);  // no launcher yet
  std::vector<std::pair<QString, bool>> opened;
  form.openLink = [&](const QString& address, bool mail) { opened.emplace_back(address, mail); };
  QTest::mouseClick(form.Label3, Qt::LeftButton);
  QTest::mouseClick(form.Label6, Qt::LeftButton);
  QTest::mouseClick(form.Label6, Qt::RightButton);
  QTest::mouseClick(form.Box, Qt::LeftButton);
  const std::vector<std::pair<QString, bool>> expected{{QString::fromUtf8(settings::kAuthorMail), true},
                                                       {QString::fromUtf8(settings::kWebAddress), false}};
  EXPECT_EQ(opened, expected);
  EXPECT_TRUE(form.isVisible());
}

// The link labels show game cursor 2, the hand, or whatever cursor their owner gives them.
TEST_F(GameOverDialogTest, LinkLabelsShowTheHandOrTheGivenCursor) {
  const std::optional<QCursor> hand = loadGameCursor(2);
  ASSERT_TRUE(hand.has_value());
  for (const QLabel* label : {form.Label3, form.Label6}) {
    const QCursor shown = label->cursor();
    EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.hotSpot(), hand->hotSpot());
    EXPECT_EQ(shown.bitmap().toImage(), hand->bitmap().toImage());
    EXPECT_EQ(shown.mask().toImage(), hand->mask().toImage());
  }
  form.setLinkCursor(QCursor(Qt::CrossCursor));
  EXPECT_EQ(form.Label3->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(form.Label6->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(form.Box->cursor().shape(), Qt::ArrowCursor);
}
