// The end-of-round report's texts, in the order the report builds them.
#include "game/report.h"

EndReport ComposeEndReport(std::int32_t score, const GameTexts& texts, const std::string& code) {
  const std::string pies = std::to_string(score / 2);
  const std::string points = std::to_string(score);
  const std::string message = ShortString(texts.endMessage1 + " " + pies + " " + texts.endMessage2);
  EndReport report;
  report.comment = texts.comments[static_cast<std::size_t>(CommentForScore(score) - 1)];
  report.code = code;
  report.scoreLabel = ShortString(message + " " + points);
  return report;
}
