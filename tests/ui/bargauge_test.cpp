// The bar gauge as the user sees it: its pixels, and when it repaints.
#include "controls/bargauge.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The fills these tests compare use distinct colours, so a frame, a bar or an untouched pixel in
// the wrong place changes the pixel value and can't pass for its neighbour.
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(0xff, 0xff, 0x00);
const QColor kFore(0xff, 0x00, 0x00);
const QColor kBack(0x00, 0x00, 0xff);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kUnpainted(0x00, 0xff, 0x00);

// A solid fill of the expected picture; later fills cover earlier ones.
struct Fill {
  // May reach past the inside of the frames, because an over-full bar is expected to cover part of
  // them.
  QRect rect;
  QColor color;
};

// The text the expected picture carries, drawn last at the centring position.
struct Text {
  QString string;
  // Has to match the WindowText colour of the gauge's palette; a case that changes that role names
  // the same colour here.
  QColor color = Qt::black;
};

// The gauge's palette names the sunken edge's colours; give them colours nothing else uses.
void UseEdgeColours(BarGauge& gauge) {
  // Starts from the gauge's own palette, so roles other than Dark and Light, such as the text
  // colour, keep their values.
  QPalette palette = gauge.palette();
  palette.setColor(QPalette::Dark, kShadow);
  palette.setColor(QPalette::Light, kHighlight);
  gauge.setPalette(palette);
}

// The gauge drawn alone over a colour it never uses, so unpainted pixels show.
QImage Render(BarGauge& gauge) {
  QImage image(gauge.size(), QImage::Format_RGB32);
  image.fill(kUnpainted);
  // The empty render flags leave out the window background that render() draws by default. With
  // it, pixels the gauge fails to paint would be filled in and no longer show kUnpainted.
  gauge.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// Sunken edge (shadow top-left, highlight bottom-right with both off-corners) and black frame.
std::vector<Fill> Frames(QSize size) {
  // The order makes the edges. At 100 x 100 the highlight covers 0..99, the shadow then covers
  // 0..98 and leaves the last column and row highlighted, and black covers 1..98. A later fill of
  // 2..97 leaves the black one pixel wide.
  return {{QRect(QPoint(0, 0), size), kHighlight},
          {QRect(0, 0, size.width() - 1, size.height() - 1), kShadow},
          {QRect(1, 1, size.width() - 2, size.height() - 2), Qt::black}};
}

// Order matters: the fills of `b` are painted over those of `a`. Taking `a` by value leaves the
// caller's list unchanged, so the table below can extend `framed` again and again.
std::vector<Fill> operator+(std::vector<Fill> a, const std::vector<Fill>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds the reference picture without the gauge's paint code, from the fills in order and then
// the text. Size and font come from the gauge, so it must be called after the case's setup has
// run.
QImage Expected(const BarGauge& gauge, const std::vector<Fill>& fills, QRect inside, const std::optional<Text>& text) {
  QImage image(gauge.size(), QImage::Format_RGB32);
  image.fill(kUnpainted);
  QPainter painter(&image);
  for (const Fill& f : fills) painter.fillRect(f.rect, f.color);
  if (text) {
    const QFontMetrics metrics(gauge.font());
    // Centres on the whole control, not on `inside`. With a width of 100 and an advance of 20, x
    // is (101 - 20) / 2 = 40. Text larger than the gauge gives a negative start, which the clip
    // below cuts off.
    const int x = (gauge.width() + 1 - metrics.horizontalAdvance(text->string)) / 2;
    const int y = (gauge.height() + 1 - metrics.height()) / 2;
    // Set after the fills, so the text is clipped but the fills are not. An empty `inside`, as in
    // the 3 x 3 case, hides the text completely.
    painter.setClipRect(inside);
    painter.setFont(gauge.font());
    painter.setPen(text->color);
    // drawText() takes the baseline, while y is the top of the line, hence the added ascent.
    painter.drawText(x, y + metrics.ascent(), text->string);
  }
  return image;
}

// Empty when the pictures match, else where and how they first differ.
std::string FirstDifference(const QImage& actual, const QImage& expected) {
  // Scans row by row, so the topmost difference is reported, and the leftmost within that row. The
  // loops use the size of `expected`, so both pictures must have the same size; the callers here
  // take both from one gauge.
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        return QString("(%1, %2) is %3, expected %4")
            .arg(x)
            .arg(y)
            .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name())
            .toStdString();
      }
    }
  }
  return {};
}

// A created gauge is 100 x 100 and paints every pixel of its bounds itself.
TEST(BarGauge, CreationGivesTheDefaultsAndAnOpaqueSquare) {
  BarGauge gauge;
  EXPECT_EQ(gauge.size(), QSize(100, 100));
  // This attribute tells Qt not to erase the background first, so a pixel the gauge left out would
  // keep whatever was there before.
  EXPECT_TRUE(gauge.testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_EQ(gauge.minValue(), 0);
  EXPECT_EQ(gauge.maxValue(), 100);
  EXPECT_EQ(gauge.progress(), 0);
  EXPECT_TRUE(gauge.showText());
  EXPECT_EQ(gauge.borderStyle(), BarGauge::BorderStyle::Single);
  EXPECT_EQ(gauge.foreColor(), QColor(Qt::black));
  EXPECT_EQ(gauge.backColor(), QColor(Qt::white));
  EXPECT_TRUE(gauge.sunkenEdge());
  EXPECT_EQ(gauge.kind(), BarKind::Horizontal);
}

// Each picture: frames, the two fills growing from the start side without clamping, and the
// percentage centred on the whole control, clipped to the inside.
TEST(BarGauge, PaintsFramesBarAndCentredText) {
  struct Case {
    const char* name;
    QSize size;
    std::function<void(BarGauge&)> setup;
    std::vector<Fill> fills;
    // Limits the text, not the fills.
    QRect inside;
    std::optional<Text> text;
  };
  const QSize square(100, 100);
  const QRect inside(2, 2, 96, 96);
  // Hides the text as well, so these cases compare frames and bars alone.
  const auto colours = [](BarGauge& g) {
    g.setShowText(false);
    g.setForeColor(kFore);
    g.setBackColor(kBack);
  };
  // setProgress() drops values above the maximum, so the limit is raised to 200, 150 is stored,
  // and the limit is lowered again. That leaves 150 in a range of 0 to 100.
  const auto overFull = [](BarGauge& g) {
    g.setMaxValue(200);
    g.setProgress(150);
    g.setMaxValue(100);
  };
  const std::vector<Fill> framed = Frames(square);
  const std::vector<Fill> blank = framed + std::vector<Fill>{{inside, Qt::white}};
  // An over-full bar starts at column 2 and runs on to the gauge's last column, 99, so it is 98
  // wide instead of 96 and covers the two frame columns on the right.
  const std::vector<Fill> overFullWhite = framed + std::vector<Fill>{{QRect(2, 2, 98, 96), Qt::white}};
  // Bar lengths are the percentage of the inside. Half of 96 is 48, so the bar takes columns 2..49
  // and the rest starts at 50; a vertical 25% is 24 rows, 74..97. In the wizard gauge half of 437
  // is 218.5, and the bar gets 219 against 218. A minimum of 50 over a progress of 0 gives a
  // negative bar, so the back colour spreads left to column 0. Cases with text use equal fore and
  // back colours where the bar would otherwise lie behind the digits.
  const Case cases[] = {
      {"defaults", square, [](BarGauge&) {}, blank, inside, Text{"0%"}},
      {"defaults without text", square, [](BarGauge& g) { g.setShowText(false); }, blank, inside,
       std::nullopt},
      {"half", square,
       [](BarGauge& g) { g.setShowText(false); g.setProgress(50); },
       framed + std::vector<Fill>{{QRect(2, 2, 48, 96), Qt::black},
                                          {QRect(50, 2, 48, 96), Qt::white}},
       inside, std::nullopt},
      {"half with text", square,
       [](BarGauge& g) { g.setForeColor(Qt::white); g.setProgress(50); }, blank, inside,
       Text{"50%"}},
      {"no border", square,
       [&](BarGauge& g) { colours(g); g.setBorderStyle(BarGauge::BorderStyle::None); g.setProgress(50); },
       {{QRect(0, 0, 50, 100), kFore}, {QRect(50, 0, 50, 100), kBack}}, QRect(0, 0, 100, 100),
       std::nullopt},
      {"no border ignores the sunken edge", square,
       [&](BarGauge& g) {
         colours(g);
         g.setBorderStyle(BarGauge::BorderStyle::None);
         // Without a border this flag must change nothing, so the expected fills are those of the
         // case before.
         g.setSunkenEdge(false);
         g.setProgress(50);
       },
       {{QRect(0, 0, 50, 100), kFore}, {QRect(50, 0, 50, 100), kBack}}, QRect(0, 0, 100, 100),
       std::nullopt},
      {"flat frame", square,
       [&](BarGauge& g) { colours(g); g.setSunkenEdge(false); g.setProgress(50); },
       {{QRect(0, 0, 100, 100), Qt::black},
        {QRect(1, 1, 49, 98), kFore},
        {QRect(50, 1, 49, 98), kBack}},
       QRect(1, 1, 98, 98), std::nullopt},
      {"vertical rises from the bottom", square,
       [&](BarGauge& g) { colours(g); g.setKind(BarKind::Vertical); g.setProgress(25); },
       framed + std::vector<Fill>{{QRect(2, 74, 96, 24), kFore}, {QRect(2, 2, 96, 72), kBack}},
       inside, std::nullopt},
      {"over-full covers the right frame", square, [&](BarGauge& g) { colours(g); overFull(g); },
       framed + std::vector<Fill>{{QRect(2, 2, 98, 96), kFore}}, inside, std::nullopt},
      {"over-full vertical covers the top frame", square,
       [&](BarGauge& g) { colours(g); g.setKind(BarKind::Vertical); overFull(g); },
       framed + std::vector<Fill>{{QRect(2, 0, 96, 98), kFore}}, inside, std::nullopt},
      {"over-full shows its percentage", square,
       [&](BarGauge& g) { g.setForeColor(Qt::white); overFull(g); },
       overFullWhite, inside, Text{"150%"}},
      {"a thousand percent shows four characters", square,
       [&](BarGauge& g) { g.setForeColor(Qt::white); g.setProgress(100); g.setMaxValue(10); },
       overFullWhite, inside, Text{"1000"}},
      {"below the minimum backs over the left frame", square,
       [&](BarGauge& g) { colours(g); g.setMinValue(50); },
       framed + std::vector<Fill>{{QRect(0, 2, 98, 96), kBack}}, inside, std::nullopt},
      {"equal limits show an empty bar", square,
       [&](BarGauge& g) { colours(g); g.setProgress(50); g.setMinValue(100); },
       framed + std::vector<Fill>{{inside, kBack}}, inside, std::nullopt},
      {"wizard gauge", QSize(441, 25),
       [](BarGauge& g) { g.setForeColor(kPurple); g.setMaxValue(1000); g.setProgress(500); },
       Frames(QSize(441, 25)) + std::vector<Fill>{{QRect(2, 2, 219, 21), kPurple},
                                                  {QRect(221, 2, 218, 21), Qt::white}},
       QRect(2, 2, 437, 21), Text{"50%"}},
      {"a gauge too small for an inside shows only its frames", QSize(3, 3),
       [](BarGauge& g) { g.setForeColor(kFore); g.setBackColor(kBack); g.setProgress(50); },
       Frames(QSize(3, 3)), QRect(2, 2, 0, 0), Text{"50%"}},
      {"large text is clipped to the inside", QSize(100, 40),
       [](BarGauge& g) {
         QFont font = g.font();
         // A 60-pixel font in a gauge 40 high overflows the inside at top and bottom, which makes
         // the clipping visible.
         font.setPixelSize(60);
         g.setFont(font);
         QPalette palette = g.palette();
         // The bar colours stay at their defaults here, so purple digits show that the text colour
         // comes from the palette and not from foreColor.
         palette.setColor(QPalette::WindowText, kPurple);
         g.setPalette(palette);
       },
       Frames(QSize(100, 40)) + std::vector<Fill>{{QRect(2, 2, 96, 36), Qt::white}},
       QRect(2, 2, 96, 36), Text{"0%", kPurple}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarGauge gauge;
    // Comes before the setup, because a setup may copy the gauge's palette and change one role,
    // and the edge colours must already be in that copy.
    UseEdgeColours(gauge);
    gauge.resize(c.size);
    c.setup(gauge);
    EXPECT_EQ(FirstDifference(Render(gauge), Expected(gauge, c.fills, c.inside, c.text)), "");
  }
}

// "0%" stands in the middle of a default gauge: its ink is as far from the left as the right.
TEST(BarGauge, DefaultTextInkIsCentred) {
  BarGauge gauge;
  const QImage image = Render(gauge);
  // The start values are out of order on purpose: if no pixel differs from white, right stays -1,
  // below left, and the assertion after the loops fails.
  int left = image.width();
  int right = -1;
  // Columns and rows 2..97 skip the edge and the frame, which would otherwise count as ink.
  for (int y = 2; y < 98; ++y) {
    for (int x = 2; x < 98; ++x) {
      if (image.pixel(x, y) == QColor(Qt::white).rgb()) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(right, left) << "no text drawn";
  // Ink in columns 40..59 would leave 40 free columns on the left and 100 - 1 - 59 = 40 on the
  // right. The tolerance of 3 allows for the uneven blank margins inside glyphs.
  EXPECT_NEAR(left, image.width() - 1 - right, 3);
}

// Shows gauge, where repaint() really paints.
void ShowGauge(BarGauge& gauge) {
  gauge.show();
  // A hidden widget ignores repaint(), so counting before the window is exposed would give 0. A
  // failed ASSERT returns from this helper alone, not from its caller.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&gauge));
}

// Paints of gauge caused by action, which must all happen before it returns.
int PaintsDuring(const BarGauge& gauge, const std::function<void()>& action) {
  // Reads the count right after the action without running the event loop, so a paint merely
  // scheduled with update() would not be counted.
  const int before = gauge.paintCount();
  action();
  return gauge.paintCount() - before;
}

// Widget fixture for repaint counts: one shown gauge.
class BarGaugeRepaints : public ::testing::Test {
 protected:
  void SetUp() override { ShowGauge(gauge_); }

  int paintsDuring(const std::function<void()>& action) { return ::PaintsDuring(gauge_, action); }

  // GoogleTest builds a new fixture object for each test, so every test starts with a gauge at its
  // defaults.
  BarGauge gauge_;
};

// A different value is stored and repaints at once; the stored value does nothing.
TEST(BarGaugeWrites, EveryWriteRepaintsOnceUnlessTheValueIsTheSame) {
  using Write = std::function<void(BarGauge&)>;
  struct Case {
    const char* name;
    // Writes the value a new gauge already has, so it must run before `different`.
    Write same;
    Write different;
    std::function<bool(const BarGauge&)> stored;
  };
  // The limits are also written past each other: a minimum of 500 above the maximum of 100, and a
  // maximum of -7 below the minimum of 0. Both are expected to be stored as given, without moving
  // the progress.
  const Case cases[] = {
      {"showText", [](BarGauge& g) { g.setShowText(true); }, [](BarGauge& g) { g.setShowText(false); },
       [](const BarGauge& g) { return !g.showText(); }},
      {"borderStyle", [](BarGauge& g) { g.setBorderStyle(BarGauge::BorderStyle::Single); },
       [](BarGauge& g) { g.setBorderStyle(BarGauge::BorderStyle::None); },
       [](const BarGauge& g) { return g.borderStyle() == BarGauge::BorderStyle::None; }},
      {"foreColor", [](BarGauge& g) { g.setForeColor(Qt::black); }, [](BarGauge& g) { g.setForeColor(kPurple); },
       [](const BarGauge& g) { return g.foreColor() == kPurple; }},
      {"backColor", [](BarGauge& g) { g.setBackColor(Qt::white); }, [](BarGauge& g) { g.setBackColor(kBack); },
       [](const BarGauge& g) { return g.backColor() == kBack; }},
      {"minValue leaves progress", [](BarGauge& g) { g.setMinValue(0); }, [](BarGauge& g) { g.setMinValue(500); },
       [](const BarGauge& g) { return g.minValue() == 500 && g.progress() == 0; }},
      {"maxValue leaves progress", [](BarGauge& g) { g.setMaxValue(100); }, [](BarGauge& g) { g.setMaxValue(-7); },
       [](const BarGauge& g) { return g.maxValue() == -7 && g.progress() == 0; }},
      {"sunkenEdge", [](BarGauge& g) { g.setSunkenEdge(true); }, [](BarGauge& g) { g.setSunkenEdge(false); },
       [](const BarGauge& g) { return !g.sunkenEdge(); }},
      {"kind", [](BarGauge& g) { g.setKind(BarKind::Horizontal); }, [](BarGauge& g) { g.setKind(BarKind::Vertical); },
       [](const BarGauge& g) { return g.kind() == BarKind::Vertical; }},
      {"progress", [](BarGauge& g) { g.setProgress(0); }, [](BarGauge& g) { g.setProgress(40); },
       [](const BarGauge& g) { return g.progress() == 40; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarGauge gauge;
    ShowGauge(gauge);
    EXPECT_EQ(PaintsDuring(gauge, [&] { c.same(gauge); }), 0);
    EXPECT_EQ(PaintsDuring(gauge, [&] { c.different(gauge); }), 1);
    EXPECT_TRUE(c.stored(gauge));
  }
}

// A progress outside minValue..maxValue is dropped: value and picture stay.
TEST_F(BarGaugeRepaints, ProgressOutsideTheRangeIsIgnored) {
  gauge_.setProgress(30);
  const QImage before = Render(gauge_);
  // The nearest values outside the default range of 0 to 100.
  for (const int value : {101, -1}) {
    EXPECT_EQ(paintsDuring([&] { gauge_.setProgress(value); }), 0) << value;
    EXPECT_EQ(gauge_.progress(), 30) << value;
  }
  EXPECT_EQ(FirstDifference(Render(gauge_), before), "");
  // Both limits belong to the range, and each write changes the percentage, from 30 to 100 and
  // then to 0.
  EXPECT_EQ(paintsDuring([&] { gauge_.setProgress(100); }), 1);
  EXPECT_EQ(paintsDuring([&] { gauge_.setProgress(0); }), 1);
}

// A progress is stored silently while the whole percentage stays, and repaints when it moves.
TEST_F(BarGaugeRepaints, ProgressRepaintsOnlyWhenThePercentageChanges) {
  gauge_.setMaxValue(1000);
  // With a maximum of 1000, the values 1 and 3 are 0.1% and 0.3%, still 0 as a whole percentage;
  // 10 is the first value here that reaches 1.
  EXPECT_EQ(paintsDuring([&] { gauge_.setProgress(1); }), 0);
  EXPECT_EQ(paintsDuring([&] { gauge_.setProgress(3); }), 0);
  EXPECT_EQ(gauge_.progress(), 3);
  EXPECT_EQ(paintsDuring([&] { gauge_.setProgress(10); }), 1);
  EXPECT_EQ(gauge_.getPercent(), 1);
}

// Shrinking maxValue under a stored progress repaints an over-full gauge.
TEST_F(BarGaugeRepaints, ShrinkingTheMaximumRepaintsOverFull) {
  gauge_.setMaxValue(200);
  gauge_.setProgress(150);
  // The same 150 goes from 75% of 200 to 150% of 100. The progress is not pulled down to the new
  // maximum.
  EXPECT_EQ(paintsDuring([&] { gauge_.setMaxValue(100); }), 1);
  EXPECT_EQ(gauge_.progress(), 150);
  EXPECT_EQ(gauge_.getPercent(), 150);
}

// The wizard's run from 0 to 1 000 000 in 1024-byte steps draws once per percentage step.
TEST_F(BarGaugeRepaints, AFullRunRepaintsAboutAHundredTimes) {
  gauge_.setMaxValue(1000000);
  const int paints = paintsDuring([&] {
    // Steps of 1024 are about 0.1%, so no whole percentage is skipped. The loop ends at 976 * 1024
    // = 999424, which is why the full value is written separately.
    for (int value = 0; value < 1000000; value += 1024) gauge_.setProgress(value);
    gauge_.setProgress(1000000);
  });
  // Going from 0 to 100 percent takes 100 changes; the upper bound leaves room for one more paint.
  EXPECT_GE(paints, 100);
  EXPECT_LE(paints, 101);
}

}  // namespace
