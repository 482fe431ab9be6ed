// A modal window shown inside its owner (as on Wayland): centred over the owner, in front of the
// modal windows shown before it, with the keyboard, while clicks and keys meant for the rest of
// the owner are held back and give the keyboard back to it.
#include "desktop/insideowner.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class InsideOwnerTest : public ::testing::Test {
 protected:
  QWidget owner_;
  QPushButton* ownersButton_ = new QPushButton(QStringLiteral("behind"), &owner_);
  QDialog* dialog_ = new QDialog(&owner_);
  QLineEdit* edit_ = new QLineEdit(dialog_);
  int ownersClicks_ = 0;

  void SetUp() override {
    owner_.resize(591, 477);
    ownersButton_->setGeometry(5, 5, 80, 30);
    QObject::connect(ownersButton_, &QPushButton::clicked, [this] { ++ownersClicks_; });
    dialog_->setFixedSize(452, 316);
    edit_->setGeometry(10, 40, 200, 24);
    ShowInsideOwner(*dialog_);
    owner_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
    owner_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner_));
  }

  // Runs `check` while the dialog's own event loop runs, then closes it.
  void whileShownModally(const std::function<void()>& check) {
    QTimer::singleShot(0, dialog_, [&] {
      check();
      dialog_->reject();
    });
    dialog_->exec();
  }
};

TEST_F(InsideOwnerTest, IsACentredChildWithTheKeyboard) {
  whileShownModally([&] {
    EXPECT_FALSE(dialog_->isWindow());
    EXPECT_EQ(dialog_->window(), &owner_);
    EXPECT_EQ(dialog_->geometry(), QRect((591 - 452) / 2, (477 - 316) / 2, 452, 316));
    EXPECT_TRUE(edit_->hasFocus());
  });
  EXPECT_FALSE(dialog_->isVisible());
}

// The game asks for the game-over dialog to stay on top when the wizard is open: it stays a child.
TEST_F(InsideOwnerTest, StaysInsideWhenAskedToStayOnTop) {
  dialog_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  whileShownModally([&] {
    EXPECT_FALSE(dialog_->isWindow());
    EXPECT_EQ(dialog_->pos(), QPoint((591 - 452) / 2, (477 - 316) / 2));
    EXPECT_TRUE(edit_->hasFocus());
  });
}

TEST_F(InsideOwnerTest, FollowsTheOwnersSize) {
  whileShownModally([&] {
    owner_.resize(1000, 700);
    EXPECT_EQ(dialog_->pos(), QPoint((1000 - 452) / 2, (700 - 316) / 2));
  });
}

// A click on the owner's button does nothing and leaves the keyboard with the dialog; typing
// reaches the dialog's edit, and a key pressed while the owner's button has the keyboard does not.
TEST_F(InsideOwnerTest, HoldsBackInputForTheRestOfTheOwner) {
  whileShownModally([&] {
    QTest::mouseClick(ownersButton_, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(ownersClicks_, 0);
    EXPECT_TRUE(edit_->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    EXPECT_EQ(edit_->text(), QStringLiteral("ab"));
    ownersButton_->setFocus();
    QTest::keyClick(ownersButton_, Qt::Key_Space);
    QTest::qWait(20);
    EXPECT_EQ(ownersClicks_, 0);
    EXPECT_TRUE(edit_->hasFocus());
  });
  QTest::mouseClick(ownersButton_, Qt::LeftButton);
  EXPECT_EQ(ownersClicks_, 1);
}

// A second modal window shown over the first takes the input; the first gets it back after.
TEST_F(InsideOwnerTest, TheLastShownIsInFront) {
  auto* second = new QDialog(&owner_);
  auto* secondsButton = new QPushButton(QStringLiteral("ok"), second);
  second->setFixedSize(434, 423);
  ShowInsideOwner(*second);
  whileShownModally([&] {
    QTimer::singleShot(0, second, [&] {
      EXPECT_TRUE(secondsButton->hasFocus());
      QTest::mouseClick(edit_, Qt::LeftButton);
      QTest::qWait(20);
      EXPECT_TRUE(secondsButton->hasFocus());
      second->reject();
    });
    second->exec();
    EXPECT_TRUE(edit_->hasFocus());
  });
}

}  // namespace
