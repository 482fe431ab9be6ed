// The built-in texts, the score bands and the window caption.
#include <gtest/gtest.h>

#include "game/texts.h"

// LoadDefaultTexts clears the set name and restores the built-in words exactly, blanks included.
TEST(Texts, DefaultsReplaceASetsTextsWordForWord) {
  GameTexts texts;
  texts.setName = "Cats";
  texts.endMessage1 = "You threw";
  texts.comments.fill("meow");
  LoadDefaultTexts(texts);
  EXPECT_EQ(texts.setName, "");
  EXPECT_EQ(texts.endMessage1, "Congratulations, in 30 seconds you managed to throw");
  EXPECT_EQ(texts.endMessage2, "pies at Tycoon.  Did you enjoy it?  Your Score Is:");
  const std::array<std::string, 8> comments{
      "Hey, you're not very good at this are you...",
      "Not very good, you could do much better...",
      "COOL! but a really bad score still!",
      "I bet you're having fun!",
      "I bet you've played thousands of times to get this score!",
      "Hey, that rules! cool score!",
      "Cool Score, send it in, it might get on the high score table",
      "A VERY good score, but there isn't a high score table, oh what a shame...",
  };
  EXPECT_EQ(texts.comments, comments);
}

// Each band's bounds are inclusive; the score is judged on its low 16 bits read as signed,
// and a negative result gets comment 8.
TEST(Texts, CommentForScoreFollowsTheBandTable) {
  const struct {
    std::int32_t score;
    int comment;
  } cases[] = {
      {0, 1},
      {4, 1},
      {5, 1},
      {6, 2},
      {20, 2},
      {21, 3},
      {22, 3},
      {38, 3},
      {40, 3},
      {41, 4},
      {42, 4},
      {80, 4},
      {82, 5},
      {130, 5},
      {132, 6},
      {190, 6},
      {192, 7},
      {230, 7},
      {231, 8},
      {232, 8},
      {32767, 8},
      {-1, 8},
      {-2, 8},
      {-100000, 8},
      {65536, 1},         // low 16 bits 0
      {65536 + 38, 3},    // low 16 bits 38
      {32768, 8},         // low 16 bits read as -32768
      {-65536 + 100, 5},  // low 16 bits 100
  };
  for (const auto& c : cases) EXPECT_EQ(CommentForScore(c.score), c.comment) << "score " << c.score;
}

// The caption is the game title alone without a set, else "[name] Splatto" cut to 255 characters.
TEST(Texts, CaptionNamesTheSetAndIsCutTo255) {
  GameTexts texts;
  EXPECT_EQ(CaptionFor(texts), "Splatto");
  texts.setName = "Cats";
  EXPECT_EQ(CaptionFor(texts), "[Cats] Splatto");

  texts.setName = std::string(249, 'n');
  EXPECT_EQ(CaptionFor(texts), "[" + std::string(249, 'n') + "] Spl");
  texts.setName = std::string(255, 'n');
  EXPECT_EQ(CaptionFor(texts), "[" + std::string(254, 'n'));
}
