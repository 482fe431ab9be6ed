// Where the frames of the two replaceable strips lie, which sizes the game shows as drawn, and
// what the holes show for a strip of any other size.
//
// A frame is 111 columns wide; frame f starts at column 112 f, with one black separator column
// between two frames. The round asks for pop-up frames 0 to 5 (110 columns each, stretched to
// the hole) and pie frames 0 to 9 (111 columns), always 107 rows; where a frame lies outside the
// picture the hole keeps what it showed before.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/strip.h"

inline constexpr int kStripFrameWidth = 111;
inline constexpr int kStripFramePitch = 112;
// The rows a frame source covers in the hole; the game's own pie strip has one fewer.
inline constexpr int kFrameRowsRead = 107;
// In the game's own pictures the front of the rim covers whatever rises out of the hole from this
// row of the frame down.
inline constexpr int kRimFrontRow = 91;

struct StripShape {
  std::string_view role;           // "pop-up strip" or "pie strip"
  int frameHeight;                 // the rows of the game's own strip: 107 or 106
  int columnsRead;                 // the columns of a frame that reach the hole: 110 or 111
  int framesAsked;                 // the frames the round asks for: 6 or 10
  std::array<int, 2> frameCounts;  // the counts a strip may hold: the game's own, and one more
};

const StripShape& ShapeOf(Strip kind);

// Column where frame `frame` starts.
constexpr int FrameLeft(int frame) { return kStripFramePitch * frame; }
// Width of a strip of `frames` frames and their separators.
constexpr int StripWidth(int frames) { return kStripFramePitch * frames - 1; }

bool IsFrameCount(Strip kind, int frames);

// What frame `frame` shows in the round, for drawing guides: "empty hole", "rising", ...
std::string_view FrameCaption(Strip kind, int frame);

// Nothing when a strip of this size shows every frame as drawn (559 or 671 x 107 for the pop-up
// strip, 1007 or 1119 x 106 for the pie strip); otherwise one line for each thing the holes will
// show differently.
std::vector<std::string> StripSizeWarnings(Strip kind, int width, int height);

// How a strip's size compares with the sizes shown as drawn: one of them, smaller in one way and
// larger in none, or any other size.
enum class StripSizeVerdict { Ok, Smaller, OtherSize };
StripSizeVerdict SizeVerdict(Strip kind, int width, int height);

// One warning in place of two when bitmap 1 has a pie strip's size and bitmap 2 a pop-up strip's.
std::optional<std::string> SwappedStripsWarning(int width1, int height1, int width2, int height2);

// A pie strip of the game's 106 rows leaves the hole's bottom row (row 106) to the pop-up frame
// that was hit, through the whole pie animation. That shows as a line wherever a pop-up frame's
// bottom row differs from the empty hole's (frame 0). `popUpBottomRow` is the pop-up strip's
// row 106, one pixel value a column; nothing when the strips leave no such line.
std::optional<std::string> BottomRowWarning(int pieHeight, std::span<const std::uint32_t> popUpBottomRow);
