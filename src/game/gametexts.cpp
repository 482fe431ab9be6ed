// The built-in texts.
#include "game/gametexts.h"

// Overwrites every field with the built-in wording, so nothing of an earlier set remains.
void LoadDefaultTexts(GameTexts& texts) {
  texts.setName.clear();
  texts.endMessage1 = "Congratulations, in 30 seconds you managed to throw";
  texts.endMessage2 = "pies at Tycoon.  Did you enjoy it?  Your Score Is:";
  // Order matters: the first text is band 1 at index 0, the last band 8 at index 7.
  texts.comments = {
      "Hey, you're not very good at this are you...",
      "Not very good, you could do much better...",
      "COOL! but a really bad score still!",
      "I bet you're having fun!",
      "I bet you've played thousands of times to get this score!",
      "Hey, that rules! cool score!",
      "Cool Score, send it in, it might get on the high score table",
      "A VERY good score, but there isn't a high score table, oh what a shame...",
  };
}
