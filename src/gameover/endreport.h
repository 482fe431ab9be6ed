// The end-of-round report: fills the game-over dialog from the score and shows it modally.
#pragma once

#include <cstdint>

#include "game/randomsource.h"
#include "game/texts.h"

class GameOverDialog;
class UserDialogs;

// Returns when the player has closed the dialog. Draws two numbers from random for the code.
void ShowEndReport(std::int32_t score, const GameTexts& texts, GameOverDialog& dialog, UserDialogs& dialogs,
                   RandomSource& random);
