// What the set tool tells an author about a strip's size: the sizes shown as drawn pass, and
// every other size names what the holes will show instead.
#include "imageset/stripgeometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


TEST(StripGeometry, FramesLieAt112ColumnsWithOneSeparatorBetween) {
  EXPECT_EQ(FrameLeft(4), 448);
  EXPECT_EQ(StripWidth(5), 559);
  EXPECT_EQ(StripWidth(6), 671);
  EXPECT_EQ(StripWidth(9), 1007);
  EXPECT_EQ(StripWidth(10), 1119);
}

TEST(StripGeometry, AStripHoldsItsOwnFrameCountOrOneMore) {
  EXPECT_TRUE(IsFrameCount(Strip::PopUp, 5));
  EXPECT_TRUE(IsFrameCount(Strip::PopUp, 6));
  EXPECT_FALSE(IsFrameCount(Strip::PopUp, 9));
  EXPECT_TRUE(IsFrameCount(Strip::Pie, 10));
  EXPECT_FALSE(IsFrameCount(Strip::Pie, 6));
}

struct SizeCase {
  Strip kind;
  int width;
  int height;
  std::vector<std::string> warnings;
};

class StripSize : public testing::TestWithParam<SizeCase> {};

TEST_P(StripSize, WarnsWithWhatTheHolesShow) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(StripSizeWarnings(c.kind, c.width, c.height), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, StripSize,
    testing::Values(
        SizeCase{Strip::PopUp, 559, 107, {}}, SizeCase{Strip::PopUp, 671, 107, {}},
        SizeCase{Strip::Pie, 1007, 106, {}}, SizeCase{Strip::Pie, 1119, 106, {}},
        SizeCase{Strip::PopUp, 500, 107,
                 {"frame 4 has only 52 of its 110 columns: the rest of the hole keeps the frame before it"}},
        SizeCase{Strip::PopUp, 400, 107,
                 {"frame 3 has only 64 of its 110 columns: the rest of the hole keeps the frame before it",
                  "frame 4 (fully up) lies beyond the picture: the hole keeps showing the frame before it"}},
        SizeCase{Strip::PopUp, 600, 107,
                 {"frame 5 has only 40 of its 110 columns: the rest of the hole keeps the frame before it"}},
        SizeCase{Strip::PopUp, 559, 100,
                 {"rows 100 to 106 are missing from every frame: the hole keeps what it showed there before"}},
        SizeCase{Strip::PopUp, 800, 120,
                 {"rows 107 to 119 are never shown", "columns 671 to 799 are never shown"}},
        SizeCase{Strip::PopUp, 670, 107,
                 {"the frames do not line up with the frame boxes of 5 or 6 frames (559 or 671 columns)"}},
        SizeCase{Strip::Pie, 1007, 107,
                 {"row 106 is shown in every frame, where the game's own strip leaves the frame before it"}},
        SizeCase{Strip::Pie, 559, 107,
                 {"frame 5 (sinking) lies beyond the picture: the hole keeps showing the frame before it",
                  "frame 6 (sinking) lies beyond the picture: the hole keeps showing the frame before it",
                  "frame 7 (sinking) lies beyond the picture: the hole keeps showing the frame before it",
                  "frame 8 (nearly gone) lies beyond the picture: the hole keeps showing the frame before it",
                  "row 106 is shown in every frame, where the game's own strip leaves the frame before it"}}));

TEST(StripGeometry, EveryFrameTheRoundAsksForHasACaption) {
  for (int frame = 0; frame < ShapeOf(Strip::PopUp).framesAsked; ++frame) {
    EXPECT_FALSE(FrameCaption(Strip::PopUp, frame).empty()) << frame;
  }
  for (int frame = 0; frame < ShapeOf(Strip::Pie).framesAsked; ++frame) {
    EXPECT_FALSE(FrameCaption(Strip::Pie, frame).empty()) << frame;
  }
  EXPECT_TRUE(FrameCaption(Strip::Pie, 10).empty());
  EXPECT_TRUE(FrameCaption(Strip::PopUp, -1).empty());
}
