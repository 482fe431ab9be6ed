// The end-of-round report as the player sees it in the game-over dialog.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "fakedialogs.h"
#include "gameover/endreport.h"
#include "gameover/gameoverdialog.h"
#include "gameover/scorecode.h"

namespace {

struct Shown {
  QString score;
  QString comment;
  QString code;
  bool visible = false;
};

class EndReportTest : public ::testing::Test {
 protected:
  EndReportTest() { LoadDefaultTexts(texts_); }
  void SetUp() override {
    ASSERT_NE(reportLabel_, nullptr);
    ASSERT_NE(commentLabel_, nullptr);
    ASSERT_NE(codeEdit_, nullptr);
  }

  // Runs the report and records what the three fields held when the dialog was shown.
  Shown report(std::int32_t score) {
    Shown shown;
    dialogs_.whileShown = [&](QDialog&) {
      shown = {reportLabel_->text(), commentLabel_->text(), codeEdit_->text(), dialog_.isVisible()};
    };
    ShowEndReport(score, texts_, dialog_, dialogs_, random_);
    return shown;
  }

  GameOverDialog dialog_;
  QLabel* const reportLabel_ = dialog_.findChild<QLabel*>(QStringLiteral("reportLabel"));
  QLabel* const commentLabel_ = dialog_.findChild<QLabel*>(QStringLiteral("commentLabel"));
  QLineEdit* const codeEdit_ = dialog_.findChild<QLineEdit*>(QStringLiteral("codeEdit"));
  GameTexts texts_;
  FakeDialogs dialogs_;
  ClockRandomSource random_{7};
};

}  // namespace

// After a 38-point round the dialog shows 19 pies and 38 points, Comment 3 and a code for 38,
// all filled in before it is shown modally.
TEST_F(EndReportTest, ThirtyEightPointsFillTheDialogBeforeItShows) {
  const Shown shown = report(38);
  ASSERT_EQ(dialogs_.shown, std::vector<QDialog*>{&dialog_});
  EXPECT_EQ(
      shown.score,
      "Congratulations, in 30 seconds you managed to throw 19 pies at Tycoon.  Did you enjoy it?  Your Score Is: 38");
  EXPECT_EQ(shown.comment, "COOL! but a really bad score still!");
  const DecodedScoreCode decoded = DecodeScoreCode(shown.code.toStdString());
  EXPECT_EQ(decoded.fault, ScoreCodeFault::None) << shown.code.toStdString();
  EXPECT_EQ(decoded.score, 38);
  EXPECT_EQ(shown.code.size(), 12);
}

// Every report overwrites all three fields; a set's Windows-1252 bytes show as their characters.
TEST_F(EndReportTest, EachReportOverwritesTheFieldsInTheSetsCharacters) {
  report(38);
  texts_.endMessage1 =
      "\x93"
      "Caf\xe9\x94";
  texts_.endMessage2 = "pies \x80";
  texts_.comments[0] = "Na\xefve";
  const Shown shown = report(0);
  EXPECT_EQ(shown.score, QString::fromUtf8("“Café” 0 pies € 0"));
  EXPECT_EQ(shown.comment, QString::fromUtf8("Naïve"));
  EXPECT_EQ(DecodeScoreCode(shown.code.toStdString()).score, 0);
  EXPECT_EQ(shown.code.size(), 8);
}

// A set's control characters reach the labels as U+FFFD: no line breaks or escapes of its own.
TEST_F(EndReportTest, ControlCharactersShowAsReplacementCharacters) {
  texts_.endMessage1 = "Line\r\nbreak\x1b[2J";
  texts_.endMessage2 = "\x9d\x93";
  texts_.comments[0] = "Tab\there\x07";
  const Shown shown = report(0);
  EXPECT_EQ(shown.score, QString::fromUtf8("Line\uFFFD\uFFFDbreak\uFFFD[2J 0 \uFFFD\u201C 0"));
  EXPECT_EQ(shown.comment, QString::fromUtf8("Tab\uFFFDhere\uFFFD"));
}

// A report too long for its label ends on a whole line: no half line runs into the comment.
TEST_F(EndReportTest, ALongReportEndsOnAWholeLine) {
  texts_.endMessage1.clear();
  for (int i = 0; i < 40; ++i) texts_.endMessage1 += "words ";
  QImage picture;
  dialogs_.whileShown = [&](QDialog& dialog) {
    dialog.show();
    picture = dialog.grab().toImage();
    dialog.hide();
  };
  ShowEndReport(38, texts_, dialog_, dialogs_, random_);
  ASSERT_FALSE(picture.isNull());
  const QRect label = reportLabel_->geometry();
  QLabel oneLine(QStringLiteral("words"));
  oneLine.setFont(reportLabel_->font());
  oneLine.setWordWrap(true);
  const int lineHeight = oneLine.heightForWidth(label.width());
  ASSERT_GT(reportLabel_->heightForWidth(label.width()), label.height());
  int inkBelowLastWholeLine = 0;
  for (int y = label.top() + label.height() / lineHeight * lineHeight; y < commentLabel_->y(); ++y) {
    for (int x = label.left(); x <= label.right(); ++x) {
      if (qGray(picture.pixel(x, y)) < 128) ++inkBelowLastWholeLine;
    }
  }
  EXPECT_EQ(inkBelowLastWholeLine, 0);
}
