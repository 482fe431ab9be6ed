// Strip geometry and the warnings for strips of other sizes.
#include "imageset/stripgeometry.h"

#include <algorithm>

namespace {

// The counts run from the game's own to the larger one, and other code relies on that order: the
// first count is also the index of the extra frame (5 here), and the second gives the widest
// useful strip. `framesAsked` equals the second count, so the frame loops reach the extra frame.
constexpr StripShape kPopUpShape{"pop-up strip", 107, 110, 6, {5, 6}};
constexpr StripShape kPieShape{"pie strip", 106, 111, 10, {9, 10}};

// Indexed by frame number, so there must be one caption for each frame asked for.
constexpr std::array<std::string_view, 6> kPopUpCaptions{"empty hole", "rising",   "rising",
                                                         "rising",     "fully up", "held up"};
constexpr std::array<std::string_view, 10> kPieCaptions{"pie flies in", "splat",   "covered", "sliding",     "sliding",
                                                        "sinking",      "sinking", "sinking", "nearly gone", "gone"};

std::string Text(int number) { return std::to_string(number); }

// "row 106 is" or "rows 100 to 106 are": the rows or columns `first` to `last`, with their verb.
std::string SpanWithVerb(const char* unit, int first, int last) {
  if (first == last) return std::string(unit) + " " + Text(first) + " is";
  return std::string(unit) + "s " + Text(first) + " to " + Text(last) + " are";
}

// Both dimensions must match exactly; a width between the two accepted ones fails.
bool ShownAsDrawn(const StripShape& shape, int width, int height) {
  return height == shape.frameHeight &&
         (width == StripWidth(shape.frameCounts[0]) || width == StripWidth(shape.frameCounts[1]));
}

// The frames that lie partly or wholly outside a picture `width` columns wide. Only the extra
// frame may be missing whole: the round then keeps the frame before it in view, as with the
// game's own strips.
void AddFrameWarnings(Strip kind, int width, std::vector<std::string>& warnings) {
  const StripShape& shape = ShapeOf(kind);
  for (int frame = 0; frame < shape.framesAsked; ++frame) {
    // A negative difference means the frame starts at or past the right edge and clamps to 0. A
    // pop-up strip 600 columns wide gives frame 5 600 - 560 = 40 of its 110 columns, while frame 4
    // has 152 available and clamps to a full 110.
    const int present = std::clamp(width - FrameLeft(frame), 0, shape.columnsRead);
    if (present == shape.columnsRead || (present == 0 && frame == shape.frameCounts[0])) continue;
    if (present == 0) {
      warnings.push_back("frame " + Text(frame) + " (" + std::string(FrameCaption(kind, frame)) +
                         ") lies beyond the picture: the hole keeps showing the frame before it");
    } else {
      warnings.push_back("frame " + Text(frame) + " has only " + Text(present) + " of its " + Text(shape.columnsRead) +
                         " columns: the rest of the hole keeps the frame before it");
    }
  }
}

void AddRowWarnings(const StripShape& shape, int height, std::vector<std::string>& warnings) {
  if (height < shape.frameHeight) {
    // The range ends at row 106 for both strips, so a pie strip 100 rows high is reported as
    // missing rows 100 to 106.
    warnings.push_back(SpanWithVerb("row", height, kFrameRowsRead - 1) +
                       " missing from every frame: the hole keeps what it showed there before");
  } else if (height == kFrameRowsRead && shape.frameHeight < kFrameRowsRead) {
    // Only a pie strip of 107 rows gets here, as the pop-up strip's own height is already 107.
    warnings.push_back("row " + Text(kFrameRowsRead - 1) +
                       " is shown in every frame, where the game's own strip leaves the frame before it");
  } else if (height > kFrameRowsRead) {
    warnings.push_back(SpanWithVerb("row", kFrameRowsRead, height - 1) + " never shown");
  }
}

}  // namespace

const StripShape& ShapeOf(Strip kind) { return kind == Strip::PopUp ? kPopUpShape : kPieShape; }

// Only the two listed counts pass: 5 or 6 for the pop-up strip, 9 or 10 for the pie strip.
bool IsFrameCount(Strip kind, int frames) {
  const auto& counts = ShapeOf(kind).frameCounts;
  return std::find(counts.begin(), counts.end(), frames) != counts.end();
}

// A frame number outside the table gives an empty view. The other views point at string literals,
// so callers may keep them.
std::string_view FrameCaption(Strip kind, int frame) {
  if (frame < 0) return {};
  const auto index = static_cast<std::size_t>(frame);
  if (kind == Strip::PopUp) return index < kPopUpCaptions.size() ? kPopUpCaptions[index] : std::string_view{};
  return index < kPieCaptions.size() ? kPieCaptions[index] : std::string_view{};
}

std::vector<std::string> StripSizeWarnings(Strip kind, int width, int height) {
  const StripShape& shape = ShapeOf(kind);
  // Must come first: the fallback below takes an empty list to mean an unexplained size, not a
  // good one.
  if (ShownAsDrawn(shape, width, height)) return {};
  std::vector<std::string> warnings;
  AddFrameWarnings(kind, width, warnings);
  AddRowWarnings(shape, height, warnings);
  const int widest = StripWidth(shape.frameCounts[1]);
  // Columns count from 0, so a pop-up strip 700 wide has columns 671 to 699 unused.
  if (width > widest) {
    warnings.push_back(SpanWithVerb("column", widest, width - 1) + " never shown");
  }
  // Some wrong widths lose no column that is read. A 558 x 107 pop-up strip still holds all 110
  // columns of frame 4, so no check above speaks up; this line keeps the list from being empty for
  // a size not shown as drawn.
  if (warnings.empty()) {
    warnings.push_back("the frames do not line up with the frame boxes of " + Text(shape.frameCounts[0]) + " or " +
                       Text(shape.frameCounts[1]) + " frames (" + Text(StripWidth(shape.frameCounts[0])) + " or " +
                       Text(widest) + " columns)");
  }
  return warnings;
}

StripSizeVerdict SizeVerdict(Strip kind, int width, int height) {
  const StripShape& shape = ShapeOf(kind);
  if (ShownAsDrawn(shape, width, height)) return StripSizeVerdict::Ok;
  const bool narrower = width < StripWidth(shape.frameCounts[0]);
  const bool lower = height < shape.frameHeight;
  const bool wider = width > StripWidth(shape.frameCounts[1]);
  const bool higher = height > shape.frameHeight;
  // A 500 x 107 pop-up strip is Smaller, but 500 x 110 is OtherSize because it is also too high.
  // So is 600 x 107, which lies between the two widths and is neither narrower nor wider.
  if ((narrower || lower) && !wider && !higher) return StripSizeVerdict::Smaller;
  return StripSizeVerdict::OtherSize;
}

std::optional<std::string> SwappedStripsWarning(int width1, int height1, int width2, int height2) {
  // Both bitmaps must match the other's shape exactly; a single misplaced strip gives nothing
  // here.
  if (!ShownAsDrawn(kPieShape, width1, height1) || !ShownAsDrawn(kPopUpShape, width2, height2)) return std::nullopt;
  return "bitmap 1 (" + Text(width1) + " x " + Text(height1) + ") has the size of a pie strip and bitmap 2 (" +
         Text(width2) + " x " + Text(height2) + ") that of a pop-up strip: the two strips look swapped";
}

std::optional<std::string> BottomRowWarning(int pieHeight, std::span<const std::uint32_t> popUpBottomRow) {
  if (pieHeight >= kFrameRowsRead) return std::nullopt;
  const int columns = kPopUpShape.columnsRead;
  const int width = static_cast<int>(popUpBottomRow.size());
  // Without a whole frame 0 there is no empty hole to compare with.
  if (width < columns) return std::nullopt;
  const auto emptyHole = popUpBottomRow.subspan(0, static_cast<std::size_t>(columns));
  std::vector<std::string> differing;
  // Stops at the first frame that does not fit whole, since later ones lie further right. At width
  // 559 frame 4 ends at 558 and is compared, while frame 5 would need 670.
  for (int frame = 1; frame < kPopUpShape.framesAsked && FrameLeft(frame) + columns <= width; ++frame) {
    const auto row = popUpBottomRow.subspan(static_cast<std::size_t>(FrameLeft(frame)), emptyHole.size());
    // Only the 110 columns that reach the hole are compared, so differences in a frame's last
    // column or the separator do not count.
    if (!std::equal(row.begin(), row.end(), emptyHole.begin())) differing.push_back(Text(frame));
  }
  if (differing.empty()) return std::nullopt;
  std::string frames;
  for (std::size_t i = 0; i < differing.size(); ++i) frames += (i == 0 ? "" : ", ") + differing[i];
  return "the pie strip has no row " + Text(kFrameRowsRead - 1) +
         ", so while a pie flies the hole's bottom row keeps "
         "that row of the pop-up frame it hit, and pop-up frame" +
         (differing.size() == 1 ? " " : "s ") + frames + " differ" + (differing.size() == 1 ? "s" : "") +
         " there from the empty hole: draw row " + Text(kFrameRowsRead - 1) +
         " of every pop-up frame as in frame 0, or give the pie strip " + Text(kFrameRowsRead) + " rows";
}
