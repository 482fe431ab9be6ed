// The names of the seven game cursors, as the wizard's cursor page and the set tool show them.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 7> kCursorCaptions = {
    "Normal Pie Image",    "Finger Cursor",       "Cross Hair Target", "Double Barreled Shotgun",
    "Dart Board Target 1", "Dart Board Target 2", "Weird Triangle"};
