// What the set tool tells an author about a strip's size: the sizes shown as drawn pass, and
// every other size names what the holes will show instead.
#include "imageset/stripgeometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Checks the arithmetic and the warnings for the two kinds of picture strip, PopUp and Pie. Frame
// positions and permitted frame counts come first, since the later expectations build on them: a
// strip's size is judged by which frame columns and rows it covers. Three kinds of result follow
// from a size: a list of warnings, a single verdict, and a check of both strips as a pair. The
// last test looks at pixels instead, comparing one row of the pop-up frames. The tests share no
// state and can run in any order.
TEST(StripGeometry, FramesLieAt112ColumnsWithOneSeparatorBetween) {
  EXPECT_EQ(FrameLeft(4), 448);
  // The last frame has no separator after it, so n frames take n * 112 - 1 columns: 5 * 112 - 1 =
  // 559.
  EXPECT_EQ(StripWidth(5), 559);
  EXPECT_EQ(StripWidth(6), 671);
  EXPECT_EQ(StripWidth(9), 1007);
  EXPECT_EQ(StripWidth(10), 1119);
}

TEST(StripGeometry, AStripHoldsItsOwnFrameCountOrOneMore) {
  EXPECT_TRUE(IsFrameCount(Strip::PopUp, 5));
  EXPECT_TRUE(IsFrameCount(Strip::PopUp, 6));
  // 9 frames suit a pie strip only, just as 6 below suit a pop-up strip only.
  EXPECT_FALSE(IsFrameCount(Strip::PopUp, 9));
  EXPECT_TRUE(IsFrameCount(Strip::Pie, 10));
  EXPECT_FALSE(IsFrameCount(Strip::Pie, 6));
}

// One strip size with the warnings it must give; an empty list means the size passes.
struct SizeCase {
  Strip kind;
  int width;
  int height;
  std::vector<std::string> warnings;
};

class StripSize : public testing::TestWithParam<SizeCase> {};

// Compares whole vectors, so the order, number and exact wording of the warnings all count.
TEST_P(StripSize, WarnsWithWhatTheHolesShow) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(StripSizeWarnings(c.kind, c.width, c.height), c.warnings);
}

// Widths follow from the frame positions. At 500 columns, frame 4 starts at 448 and keeps 500 -
// 448 = 52; at 400, frame 3 starts at 336 and keeps 64, while frame 4 starts past the edge. At
// 670, frame 5 starts at 560 and has exactly its 110 columns, so no frame is short and only the
// odd total width is reported.
INSTANTIATE_TEST_SUITE_P(
    Sizes, StripSize,
    testing::Values(
        SizeCase{Strip::PopUp, 559, 107, {}}, SizeCase{Strip::PopUp, 671, 107, {}}, SizeCase{Strip::Pie, 1007, 106, {}},
        SizeCase{Strip::Pie, 1119, 106, {}},
        SizeCase{Strip::PopUp,
                 500,
                 107,
                 {"frame 4 has only 52 of its 110 columns: the rest of the hole keeps the frame before it"}},
        SizeCase{Strip::PopUp,
                 400,
                 107,
                 {"frame 3 has only 64 of its 110 columns: the rest of the hole keeps the frame before it",
                  "frame 4 (fully up) lies beyond the picture: the hole keeps showing the frame before it"}},
        SizeCase{Strip::PopUp,
                 600,
                 107,
                 {"frame 5 has only 40 of its 110 columns: the rest of the hole keeps the frame before it"}},
        SizeCase{Strip::PopUp,
                 559,
                 106,
                 {"row 106 is missing from every frame: the hole keeps what it showed there before"}},
        SizeCase{Strip::PopUp, 672, 107, {"column 671 is never shown"}},
        SizeCase{Strip::PopUp, 559, 108, {"row 107 is never shown"}},
        SizeCase{Strip::PopUp,
                 559,
                 100,
                 {"rows 100 to 106 are missing from every frame: the hole keeps what it showed there before"}},
        SizeCase{Strip::PopUp, 800, 120, {"rows 107 to 119 are never shown", "columns 671 to 799 are never shown"}},
        SizeCase{Strip::PopUp,
                 670,
                 107,
                 {"the frames do not line up with the frame boxes of 5 or 6 frames (559 or 671 columns)"}},
        SizeCase{Strip::Pie,
                 1007,
                 107,
                 {"row 106 is shown in every frame, where the game's own strip leaves the frame before it"}},
        SizeCase{Strip::Pie,
                 559,
                 107,
                 {"frame 5 (sinking) lies beyond the picture: the hole keeps showing the frame before it",
                  "frame 6 (sinking) lies beyond the picture: the hole keeps showing the frame before it",
                  "frame 7 (sinking) lies beyond the picture: the hole keeps showing the frame before it",
                  "frame 8 (nearly gone) lies beyond the picture: the hole keeps showing the frame before it",
                  "row 106 is shown in every frame, where the game's own strip leaves the frame before it"}}));

TEST(StripGeometry, EveryFrameTheRoundAsksForHasACaption) {
  // The bound comes from ShapeOf, so the loop follows the shape's own frame count.
  for (int frame = 0; frame < ShapeOf(Strip::PopUp).framesAsked; ++frame) {
    EXPECT_FALSE(FrameCaption(Strip::PopUp, frame).empty()) << frame;
  }
  for (int frame = 0; frame < ShapeOf(Strip::Pie).framesAsked; ++frame) {
    EXPECT_FALSE(FrameCaption(Strip::Pie, frame).empty()) << frame;
  }
  // Out-of-range frames, past the end or negative, give an empty caption.
  EXPECT_TRUE(FrameCaption(Strip::Pie, 10).empty());
  EXPECT_TRUE(FrameCaption(Strip::PopUp, -1).empty());
}

struct VerdictCase {
  Strip kind;
  int width;
  int height;
  StripSizeVerdict verdict;
};

// "Smaller" means smaller in one way and larger in none; a strip wider but lower is another size.
TEST(StripGeometry, OnlyAStripLargerInNoWayIsCalledSmaller) {
  // 600 columns is OtherSize because it exceeds the 5-frame width of 559 yet falls short of 671.
  const VerdictCase cases[] = {
      {Strip::PopUp, 559, 107, StripSizeVerdict::Ok},        {Strip::Pie, 1119, 106, StripSizeVerdict::Ok},
      {Strip::PopUp, 500, 107, StripSizeVerdict::Smaller},   {Strip::PopUp, 559, 100, StripSizeVerdict::Smaller},
      {Strip::PopUp, 600, 107, StripSizeVerdict::OtherSize}, {Strip::PopUp, 1007, 106, StripSizeVerdict::OtherSize},
      {Strip::Pie, 559, 107, StripSizeVerdict::OtherSize},   {Strip::Pie, 1200, 100, StripSizeVerdict::OtherSize},
  };
  for (const VerdictCase& c : cases) {
    EXPECT_EQ(SizeVerdict(c.kind, c.width, c.height), c.verdict) << c.width << " x " << c.height;
  }
}

TEST(StripGeometry, StripsOfEachOthersSizesAreCalledSwapped) {
  EXPECT_EQ(SwappedStripsWarning(1007, 106, 559, 107),
            "bitmap 1 (1007 x 106) has the size of a pie strip and bitmap 2 (559 x 107) that of a pop-up strip: "
            "the two strips look swapped");
  // The longer forms, 10 pie frames and 6 pop-up frames, count as swapped too.
  EXPECT_TRUE(SwappedStripsWarning(1119, 106, 671, 107));
  EXPECT_FALSE(SwappedStripsWarning(559, 107, 1007, 106));
  // Only bitmap 1 has the other strip's size here, and one mismatch is no swap.
  EXPECT_FALSE(SwappedStripsWarning(1007, 106, 1007, 106));
}

// A pop-up strip's row 106, every frame's columns the same as frame 0's but where `differing` says.
std::vector<std::uint32_t> BottomRow(int width, std::vector<int> differing) {
  std::vector<std::uint32_t> row(static_cast<std::size_t>(width), 0xff000000u);
  // Column 50 lies well inside a frame's 110 copied columns. The index is unchecked, so the width
  // must include the frame: frame 5 writes column 610, which needs a 671-wide row.
  for (int frame : differing) row[static_cast<std::size_t>(FrameLeft(frame) + 50)] = 0xffff0000u;
  return row;
}

// With a 106-row pie strip the hole keeps the hit pop-up frame's row 106 while the pie flies.
TEST(StripGeometry, APieStripWithoutRow106WarnsWhenPopUpFramesDifferThere) {
  EXPECT_FALSE(BottomRowWarning(106, BottomRow(559, {})));
  // A 107-row pie strip draws row 106 itself, so differing pop-up frames do no harm.
  EXPECT_FALSE(BottomRowWarning(107, BottomRow(559, {2, 4})));
  EXPECT_EQ(BottomRowWarning(106, BottomRow(559, {4})),
            "the pie strip has no row 106, so while a pie flies the hole's bottom row keeps that row of the pop-up "
            "frame it hit, and pop-up frame 4 differs there from the empty hole: draw row 106 of every pop-up frame "
            "as in frame 0, or give the pie strip 107 rows");
  // Frame 5 exists only in the 6-frame strip, so this shows the optional extra frame is compared
  // as well.
  const auto several = BottomRowWarning(106, BottomRow(671, {1, 5}));
  ASSERT_TRUE(several);
  EXPECT_NE(several->find("pop-up frames 1, 5 differ there"), std::string::npos) << *several;
  // The separator column and the unread 111th column of a frame are never copied into a hole.
  std::vector<std::uint32_t> edges = BottomRow(559, {});
  // Column 2 * 112 + 110 = 334 is the unread one; the next line sets 3 * 112 - 1 = 335, the
  // separator.
  edges[static_cast<std::size_t>(FrameLeft(2) + 110)] = 0xffffffffu;
  edges[static_cast<std::size_t>(FrameLeft(3) - 1)] = 0xffffffffu;
  EXPECT_FALSE(BottomRowWarning(106, edges));
}
