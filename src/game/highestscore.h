// The highest score a round can give: what a player gets who hits every face the moment it
// shows, in a round where a face pops up wherever the rules allow one. No code for a higher
// score can come from the game.
#pragma once

#include <cstdint>

std::int32_t HighestRoundScore();
