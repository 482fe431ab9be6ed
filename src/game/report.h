// The three texts of the end-of-round report, composed from the score, the texts and the score code.
#pragma once

#include <cstdint>
#include <string>

#include "game/texts.h"

struct EndReport {
  std::string comment;     // for the dialog's comment label
  std::string code;        // for the dialog's score-code field
  std::string scoreLabel;  // for the dialog's report label: message, pies and score
};

EndReport ComposeEndReport(std::int32_t score, const GameTexts& texts, const std::string& code);
