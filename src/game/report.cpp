// The end-of-round report's texts, in the order the report builds them.
#include "game/report.h"

EndReport ComposeEndReport(std::int32_t score, const GameTexts& texts, const std::string& code) {
  const std::string pies = std::to_string(score / 2);
  const std::string points = std::to_string(score);
  const std::string message = ShortString(texts.EndMessage1 + " " + pies + " " + texts.EndMessage2);
  EndReport report;
  report.Comment = texts.Comments[static_cast<std::size_t>(CommentForScore(score) - 1)];
  report.Code = code;
  report.ScoreLabel = ShortString(message + " " + points);
  return report;
}
