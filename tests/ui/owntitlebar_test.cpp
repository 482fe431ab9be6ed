// The title bar a modal window draws itself on Wayland: above the content, with the close box
// at its right end closing the window (through its Cancel button, while that may be used, where
// it has one) and the rest of the bar leaving it open.
#include "desktop/owntitlebar.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class OwnTitleBarTest : public ::testing::Test {
 protected:
  QDialog dialog_;
  QLabel* content_ = new QLabel(QStringLiteral("content"), &dialog_);
  QWidget* bar_ = nullptr;

  void SetUp() override {
    dialog_.setFixedSize(300, 200);
    content_->setGeometry(10, 20, 100, 30);
    GiveOwnTitleBar(dialog_);
    bar_ = dialog_.findChild<QWidget*>(QStringLiteral("titleBar"));
    ASSERT_NE(bar_, nullptr);
    dialog_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
  }
};

TEST_F(OwnTitleBarTest, SitsAboveTheContentWithoutQtsFrame) {
  EXPECT_EQ(bar_->geometry(), QRect(0, 0, 300, 30));
  EXPECT_EQ(content_->geometry(), QRect(10, 50, 100, 30));
  EXPECT_EQ(dialog_.size(), QSize(300, 230));
  EXPECT_TRUE(dialog_.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// The close box: 18 x 18, 8 pixels from the right end, in the middle of the bar's height.
TEST_F(OwnTitleBarTest, CloseBoxClosesTheWindow) {
  QTest::mouseClick(bar_, Qt::LeftButton, Qt::NoModifier, QPoint(300 - 8 - 9, 15));
  EXPECT_FALSE(dialog_.isVisible());
}

// Cancel decides: an enabled one is clicked and closes the window, a disabled one keeps it open.
TEST_F(OwnTitleBarTest, CloseBoxDoesWhatCancelDoes) {
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog_);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  int clicks = 0;
  QObject::connect(cancel, &QPushButton::clicked, &dialog_, [&] {
    ++clicks;
    dialog_.reject();
  });
  const QPoint closeBox(300 - 8 - 9, 15);
  cancel->setEnabled(false);
  QTest::mouseClick(bar_, Qt::LeftButton, Qt::NoModifier, closeBox);
  EXPECT_TRUE(dialog_.isVisible());
  EXPECT_EQ(clicks, 0);
  cancel->setEnabled(true);
  QTest::mouseClick(bar_, Qt::LeftButton, Qt::NoModifier, closeBox);
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(clicks, 1);
}

TEST_F(OwnTitleBarTest, TheRestOfTheBarLeavesTheWindowOpen) {
  for (const QPoint at : {QPoint(150, 15), QPoint(300 - 40, 15), QPoint(300 - 3, 15)})
    QTest::mouseClick(bar_, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_TRUE(dialog_.isVisible());
}

}  // namespace
