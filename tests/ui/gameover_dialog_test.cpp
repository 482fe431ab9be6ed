// The game-over dialog: its frame, its pictures, its texts, its keys and its links.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>

#include "buildsettings.h"
#include "desktop/gamecursors.h"
#include "fakedialogs.h"
#include "gameover/endreport.h"
#include "gameover/gameoverdialog.h"

namespace {

// The dialog's control of that object name; a failure when there is none.
template <typename Control = QLabel>
Control* Child(const GameOverDialog& form, const char* name) {
  auto* control = form.findChild<Control*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "no control named " << name;
  return control;
}

class GameOverDialogTest : public ::testing::Test {
 protected:
  // The dialog as a 38-point round leaves it, shown.
  GameOverDialogTest() {
    GameTexts texts;
    LoadDefaultTexts(texts);
    ClockRandomSource random(3);
    ShowEndReport(38, texts, form_, dialogs_, random);
    form_.show();
    form_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  int countPixels(const QRect& area, const std::function<bool(QColor)>& wanted) {
    const QImage picture = form_.grab().toImage();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) count += wanted(picture.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
  }

  GameOverDialog form_;
  FakeDialogs dialogs_;
  QLabel* const commentLabel_ = Child(form_, "commentLabel");
  QLabel* const mailLink_ = Child(form_, "mailLink");
  QLabel* const webLink_ = Child(form_, "webLink");
  QPushButton* const okButton_ = Child<QPushButton>(form_, "okButton");
  QLineEdit* const codeEdit_ = Child<QLineEdit>(form_, "codeEdit");
};

bool Red(QColor c) { return c.red() == 255 && c.green() == 0 && c.blue() == 0; }
bool White(QColor c) { return c == Qt::white; }
bool Blue(QColor c) { return c.blue() > 200 && c.red() < 100 && c.green() < 100; }
bool Green(QColor c) { return c.green() > c.red() + 12 && c.green() > c.blue() + 12; }

// The labels whose text wraps inside a fixed box.
std::vector<QLabel*> WrappedLabels(const GameOverDialog& form) {
  std::vector<QLabel*> labels;
  for (const char* name : {"reportLabel", "commentLabel", "disclaimerLabel", "updatesLabel", "authorNoteHeadingLabel",
                           "authorNoteLabel", "readmeHintLabel", "highScoreTableLabel"}) {
    labels.push_back(Child(form, name));
  }
  return labels;
}

}  // namespace

// A dialog of fixed 434 x 393 client size with its caption and no title-bar buttons, centred.
TEST_F(GameOverDialogTest, FixedCaptionedFrameWithoutButtonsCentredOnTheScreen) {
  EXPECT_EQ(form_.windowTitle(), "Splatto - Game Over");
  EXPECT_EQ(form_.size(), QSize(434, 393));
  EXPECT_EQ(form_.minimumSize(), form_.maximumSize());
  const Qt::WindowFlags flags = form_.windowFlags();
  for (const Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                    Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint}) {
    EXPECT_FALSE(flags.testFlag(hint)) << hint;
  }
  const QPoint offset = form_.frameGeometry().center() - form_.screen()->geometry().center();
  EXPECT_LE(offset.manhattanLength(), 2);
}

// Every text fits where the layout places it: each wrapped line's baseline inside its label,
// one-line labels inside the dialog and their bevels, with the real 38-point report filled in.
TEST_F(GameOverDialogTest, EveryTextFitsItsPlace) {
  for (const QLabel* label : WrappedLabels(form_)) {
    const int needed = label->heightForWidth(label->width()) - label->fontMetrics().descent();
    EXPECT_LE(needed, label->height()) << label->objectName().toStdString();
  }
  for (const QLabel* label : {Child(form_, "titleLabel"), Child(form_, "titleShadowLabel")}) {
    EXPECT_LE(label->sizeHint().width(), label->width());
  }
  const QRect inSideFrame = Child<QFrame>(form_, "sideFrame")->geometry().adjusted(1, 1, -1, -1);
  EXPECT_TRUE(inSideFrame.contains(Child(form_, "sendScoresLabel")->geometry()));
  EXPECT_TRUE(inSideFrame.contains(mailLink_->geometry()));
  EXPECT_TRUE(form_.rect().adjusted(1, 1, -1, -1).contains(webLink_->geometry()));
  EXPECT_EQ(mailLink_->text(), QString::fromUtf8(settings::kAuthorMail));
  EXPECT_EQ(webLink_->text(), QString::fromUtf8(settings::kWebAddress));
  EXPECT_EQ(form_.webAddress(), webLink_->text());
}

// The title is red with a white shadow; the links are blue; the OK button carries a green tick
// at its left edge.
TEST_F(GameOverDialogTest, TitleLinksAndTickShowInTheirColours) {
  const QRect title = Child(form_, "titleLabel")->geometry().united(Child(form_, "titleShadowLabel")->geometry());
  EXPECT_GT(countPixels(title, Red), 300);
  EXPECT_GT(countPixels(title, White), 30);
  EXPECT_GT(countPixels(mailLink_->geometry(), Blue), 30);
  EXPECT_GT(countPixels(webLink_->geometry(), Blue), 30);
  const QRect button = okButton_->geometry();
  EXPECT_GT(countPixels(QRect(button.left() + 5, button.top(), 20, button.height()), Green), 20);
  EXPECT_EQ(countPixels(QRect(button.left() + 30, button.top(), 60, button.height()), Green), 0);
}

// OK is the default button and first in the tab order, the code field second; OK, Enter on
// the button and Enter in the code field all close the dialog.
TEST_F(GameOverDialogTest, OkAndEnterCloseTheDialog) {
  EXPECT_TRUE(Child<QPushButton>(GameOverDialog(), "okButton")->isDefault());  // before any button has had the focus
  EXPECT_EQ(QApplication::focusWidget(), okButton_);
  QTest::keyClick(okButton_, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), codeEdit_);

  const std::vector<std::function<void()>> ways{
      [&] { QTest::mouseClick(okButton_, Qt::LeftButton); },
      [&] { QTest::keyClick(okButton_, Qt::Key_Return); },
      [&] { QTest::keyClick(codeEdit_, Qt::Key_Return); },
      [&] { QTest::keyClick(codeEdit_, Qt::Key_Enter); },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    form_.show();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    codeEdit_->setFocus();
    ways[i]();
    EXPECT_FALSE(form_.isVisible()) << "way " << i;
    EXPECT_EQ(form_.result(), QDialog::Accepted) << "way " << i;
  }
}

// The code field shows capital letters only, typed or set, and its text can be copied.
TEST_F(GameOverDialogTest, CodeShowsCapitalsAndCanBeCopied) {
  const QString code = codeEdit_->text();
  codeEdit_->selectAll();
  codeEdit_->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), code);

  codeEdit_->setText(QStringLiteral("abc"));
  EXPECT_EQ(codeEdit_->text(), "ABC");
  codeEdit_->setCursorPosition(1);
  QTest::keyClicks(codeEdit_, QStringLiteral("xy"));
  EXPECT_EQ(codeEdit_->text(), "AXYBC");
  EXPECT_EQ(codeEdit_->cursorPosition(), 3);
}

// A left click on a link label hands its caption to the launcher, telling mail from web;
// other buttons do nothing, and so does a click while no launcher is attached.
TEST_F(GameOverDialogTest, LinkClicksHandTheCaptionToTheLauncher) {
  QTest::mouseClick(mailLink_, Qt::LeftButton);  // no launcher yet
  std::vector<std::pair<QString, bool>> opened;
  form_.openLink = [&](const QString& address, bool mail) { opened.emplace_back(address, mail); };
  QTest::mouseClick(mailLink_, Qt::LeftButton);
  QTest::mouseClick(webLink_, Qt::LeftButton);
  QTest::mouseClick(webLink_, Qt::RightButton);
  QTest::mouseClick(commentLabel_, Qt::LeftButton);
  const std::vector<std::pair<QString, bool>> expected{{QString::fromUtf8(settings::kAuthorMail), true},
                                                       {QString::fromUtf8(settings::kWebAddress), false}};
  EXPECT_EQ(opened, expected);
  EXPECT_TRUE(form_.isVisible());
}

// The link labels show game cursor 2, the hand, or whatever cursor their owner gives them.
TEST_F(GameOverDialogTest, LinkLabelsShowTheHandOrTheGivenCursor) {
  const std::optional<QCursor> hand = LoadGameCursor(2);
  ASSERT_TRUE(hand.has_value());
  for (const QLabel* label : {mailLink_, webLink_}) {
    const QCursor shown = label->cursor();
    EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.hotSpot(), hand->hotSpot());
    EXPECT_EQ(shown.bitmap().toImage(), hand->bitmap().toImage());
    EXPECT_EQ(shown.mask().toImage(), hand->mask().toImage());
  }
  form_.setLinkCursor(QCursor(Qt::CrossCursor));
  EXPECT_EQ(mailLink_->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(webLink_->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(commentLabel_->cursor().shape(), Qt::ArrowCursor);
}
