// The end-of-round report as the player sees it in the game-over dialog.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "fakedialogs.h"
#include "game/endreport.h"
#include "gameover/scorecode.h"
#include "gameover/gameoverdialog.h"

namespace {

struct Shown {
  QString score;
  QString comment;
  QString code;
  bool visible = false;
};

class EndReportTest : public ::testing::Test {
 protected:
  EndReportTest() { LoadDefaultTexts(texts); }
  void SetUp() override {
    ASSERT_NE(reportLabel, nullptr);
    ASSERT_NE(commentLabel, nullptr);
    ASSERT_NE(codeEdit, nullptr);
  }

  // Runs the report and records what the three fields held when the dialog was shown.
  Shown Report(std::int32_t score) {
    Shown shown;
    dialogs.whileShown = [&](QDialog&) {
      shown = {reportLabel->text(), commentLabel->text(), codeEdit->text(), dialog.isVisible()};
    };
    ShowEndReport(score, texts, dialog, dialogs, random);
    return shown;
  }

  GameOverDialog dialog;
  QLabel* const reportLabel = dialog.findChild<QLabel*>(QStringLiteral("reportLabel"));
  QLabel* const commentLabel = dialog.findChild<QLabel*>(QStringLiteral("commentLabel"));
  QLineEdit* const codeEdit = dialog.findChild<QLineEdit*>(QStringLiteral("codeEdit"));
  GameTexts texts;
  FakeDialogs dialogs;
  ClockRandomSource random{7};
};

}  // namespace

// After a 38-point round the dialog shows 19 pies and 38 points, Comment 3 and a code for 38,
// all filled in before it is shown modally.
TEST_F(EndReportTest, ThirtyEightPointsFillTheDialogBeforeItShows) {
  const Shown shown = Report(38);
  ASSERT_EQ(dialogs.shown, std::vector<QDialog*>{&dialog});
  EXPECT_EQ(shown.score,
            "Congratulations, in 30 seconds you managed to throw 19 pies at Tycoon.  Did you enjoy it?  Your Score Is: 38");
  EXPECT_EQ(shown.comment, "COOL! but a really bad score still!");
  const DecodedScoreCode decoded = DecodeScoreCode(shown.code.toStdString());
  EXPECT_EQ(decoded.fault, ScoreCodeFault::None) << shown.code.toStdString();
  EXPECT_EQ(decoded.score, 38);
  EXPECT_EQ(shown.code.size(), 12);
}

// Every report overwrites all three fields; a set's Windows-1252 bytes show as their characters.
TEST_F(EndReportTest, EachReportOverwritesTheFieldsInTheSetsCharacters) {
  Report(38);
  texts.EndMessage1 = "\x93" "Caf\xe9\x94";
  texts.EndMessage2 = "pies \x80";
  texts.Comments[0] = "Na\xefve";
  const Shown shown = Report(0);
  EXPECT_EQ(shown.score, QString::fromUtf8("“Café” 0 pies € 0"));
  EXPECT_EQ(shown.comment, QString::fromUtf8("Naïve"));
  EXPECT_EQ(DecodeScoreCode(shown.code.toStdString()).score, 0);
  EXPECT_EQ(shown.code.size(), 8);
}

// A report too long for its label ends on a whole line: no half line runs into the comment.
TEST_F(EndReportTest, ALongReportEndsOnAWholeLine) {
  texts.EndMessage1.clear();
  for (int i = 0; i < 40; ++i) texts.EndMessage1 += "words ";
  QImage picture;
  dialogs.whileShown = [&](QDialog& dialog) {
    dialog.show();
    picture = dialog.grab().toImage();
    dialog.hide();
  };
  ShowEndReport(38, texts, dialog, dialogs, random);
  ASSERT_FALSE(picture.isNull());
  const QRect label = reportLabel->geometry();
  QLabel oneLine(QStringLiteral("words"));
  oneLine.setFont(reportLabel->font());
  oneLine.setWordWrap(true);
  const int lineHeight = oneLine.heightForWidth(label.width());
  ASSERT_GT(reportLabel->heightForWidth(label.width()), label.height());
  int inkBelowLastWholeLine = 0;
  for (int y = label.top() + label.height() / lineHeight * lineHeight; y < commentLabel->y(); ++y) {
    for (int x = label.left(); x <= label.right(); ++x) {
      if (qGray(picture.pixel(x, y)) < 128) ++inkBelowLastWholeLine;
    }
  }
  EXPECT_EQ(inkBelowLastWholeLine, 0);
}
