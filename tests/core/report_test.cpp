// The three texts of the end-of-round report.
#include <gtest/gtest.h>

#include "game/report.h"

namespace {

GameTexts BuiltInTexts() {
  GameTexts texts;
  LoadDefaultTexts(texts);
  return texts;
}

}  // namespace

// The score label is EndMessage1, the pies, EndMessage2 and the score, one blank between each;
// the comment is the band's.
TEST(Report, ScoreLabelJoinsMessagePiesAndScore) {
  const GameTexts texts = BuiltInTexts();
  const struct {
    std::int32_t score;
    std::string label;
    std::string comment;
  } cases[] = {
      {38,
       "Congratulations, in 30 seconds you managed to throw 19 pies at Tycoon.  Did you enjoy it?  Your Score Is: 38",
       texts.comments[2]},
      {0, "Congratulations, in 30 seconds you managed to throw 0 pies at Tycoon.  Did you enjoy it?  Your Score Is: 0",
       texts.comments[0]},
      {-7,  // pies round toward zero
       "Congratulations, in 30 seconds you managed to throw -3 pies at Tycoon.  Did you enjoy it?  Your Score Is: -7",
       texts.comments[7]},
  };
  for (const auto& c : cases) {
    const EndReport report = ComposeEndReport(c.score, texts, "KACACACAFCCK");
    EXPECT_EQ(report.scoreLabel, c.label);
    EXPECT_EQ(report.comment, c.comment);
    EXPECT_EQ(report.code, "KACACACAFCCK");
  }
}

// The blanks around the pies are there also when a half of the message is empty.
TEST(Report, BlanksStayWhenAHalfIsEmpty) {
  GameTexts texts;
  texts.endMessage2 = "pies!";
  EXPECT_EQ(ComposeEndReport(10, texts, "").scoreLabel, " 5 pies! 10");
  texts.endMessage2.clear();
  EXPECT_EQ(ComposeEndReport(10, texts, "").scoreLabel, " 5  10");
}

// The message and then the whole label are cut to 255 characters: a long message loses the score.
TEST(Report, LongMessagesAreCutTo255) {
  GameTexts texts;
  texts.endMessage1 = std::string(250, 'a');
  texts.endMessage2 = "pies";
  EXPECT_EQ(ComposeEndReport(1234, texts, "").scoreLabel, std::string(250, 'a') + " 617 ");
  texts.endMessage1 = std::string(255, 'a');
  EXPECT_EQ(ComposeEndReport(1234, texts, "").scoreLabel, std::string(255, 'a'));
}
