// Strip geometry and the warnings for strips of other sizes.
#include "imageset/stripgeometry.h"

#include <algorithm>

namespace {

constexpr StripShape kPopUpShape{"pop-up strip", 107, 110, 6, {5, 6}};
constexpr StripShape kPieShape{"pie strip", 106, 111, 10, {9, 10}};

constexpr std::array<std::string_view, 6> kPopUpCaptions{"empty hole", "rising", "rising",
                                                         "rising",     "fully up", "held up"};
constexpr std::array<std::string_view, 10> kPieCaptions{"pie flies in", "splat",   "covered", "sliding",
                                                        "sliding",      "sinking", "sinking", "sinking",
                                                        "nearly gone",  "gone"};

std::string Text(int number) { return std::to_string(number); }

// The frames that lie partly or wholly outside a picture `width` columns wide. Only the extra
// frame may be missing whole: the round then keeps the frame before it in view, as with the
// game's own strips.
void AddFrameWarnings(Strip kind, int width, std::vector<std::string>& warnings) {
  const StripShape& shape = ShapeOf(kind);
  for (int frame = 0; frame < shape.framesAsked; ++frame) {
    const int present = std::clamp(width - FrameLeft(frame), 0, shape.columnsRead);
    if (present == shape.columnsRead || (present == 0 && frame == shape.frameCounts[0])) continue;
    if (present == 0) {
      warnings.push_back("frame " + Text(frame) + " (" + std::string(FrameCaption(kind, frame)) +
                         ") lies beyond the picture: the hole keeps showing the frame before it");
    } else {
      warnings.push_back("frame " + Text(frame) + " has only " + Text(present) + " of its " +
                         Text(shape.columnsRead) + " columns: the rest of the hole keeps the frame before it");
    }
  }
}

void AddRowWarnings(const StripShape& shape, int height, std::vector<std::string>& warnings) {
  if (height < shape.frameHeight) {
    warnings.push_back("rows " + Text(height) + " to " + Text(kFrameRowsRead - 1) +
                       " are missing from every frame: the hole keeps what it showed there before");
  } else if (height == kFrameRowsRead && shape.frameHeight < kFrameRowsRead) {
    warnings.push_back("row " + Text(kFrameRowsRead - 1) +
                       " is shown in every frame, where the game's own strip leaves the frame before it");
  } else if (height > kFrameRowsRead) {
    warnings.push_back("rows " + Text(kFrameRowsRead) + " to " + Text(height - 1) + " are never shown");
  }
}

}  // namespace

const StripShape& ShapeOf(Strip kind) { return kind == Strip::PopUp ? kPopUpShape : kPieShape; }

bool IsFrameCount(Strip kind, int frames) {
  const auto& counts = ShapeOf(kind).frameCounts;
  return std::find(counts.begin(), counts.end(), frames) != counts.end();
}

std::string_view FrameCaption(Strip kind, int frame) {
  if (frame < 0) return {};
  const auto index = static_cast<std::size_t>(frame);
  if (kind == Strip::PopUp) return index < kPopUpCaptions.size() ? kPopUpCaptions[index] : std::string_view{};
  return index < kPieCaptions.size() ? kPieCaptions[index] : std::string_view{};
}

std::vector<std::string> StripSizeWarnings(Strip kind, int width, int height) {
  const StripShape& shape = ShapeOf(kind);
  const bool wellShown = height == shape.frameHeight && (width == StripWidth(shape.frameCounts[0]) ||
                                                         width == StripWidth(shape.frameCounts[1]));
  if (wellShown) return {};
  std::vector<std::string> warnings;
  AddFrameWarnings(kind, width, warnings);
  AddRowWarnings(shape, height, warnings);
  const int widest = StripWidth(shape.frameCounts[1]);
  if (width > widest) {
    warnings.push_back("columns " + Text(widest) + " to " + Text(width - 1) + " are never shown");
  }
  if (warnings.empty()) {
    warnings.push_back("the frames do not line up with the frame boxes of " + Text(shape.frameCounts[0]) + " or " +
                       Text(shape.frameCounts[1]) + " frames (" + Text(StripWidth(shape.frameCounts[0])) + " or " +
                       Text(widest) + " columns)");
  }
  return warnings;
}
