// The playfield's pixels: frame copies into the hole surfaces, the rim, the counters, the layout.
#include "game/playfield.h"
#include "desktop/filenames.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QWidget>
#include <random>
#include <set>

#include "desktop/cursorregistry.h"
#include "game/holeview.h"

namespace {

// A strip whose every column x has its own colour, so copies can be traced back to source columns.
QImage ColumnCodedStrip(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, x / 256, y));
  return image;
}

QString SaveBmp(const QTemporaryDir& dir, const QString& name, const QImage& image) {
  const QString path = dir.filePath(name);
  EXPECT_TRUE(image.save(path, "BMP"));
  return path;
}

class PlayfieldTest : public ::testing::Test {
 protected:
  QWidget window_;
  Playfield field_{window_};
  QTemporaryDir dir_;

  void SetUp() override {
    window_.resize(591, 477);
    field_.preparePlayfield(0, 30);
  }
  QImage& hole(int h) { return field_.holeView(h)->surface(); }
  void loadStrip(Store store, const QImage& image) {
    ASSERT_FALSE(field_.loadStrip(store, PathOf(SaveBmp(dir_, "strip.bmp", image))).has_value());
  }
  // The digit shown in counter cell i, found by comparing with the digit cells of the Numbers picture.
  int digitIn(const PictureView& counter, int cell) {
    const QImage shown = counter.surface().copy(30 * cell, 0, 30, 51);
    for (int d = 0; d <= 9; ++d)
      if (field_.picture(Store::Numbers).copy(30 * d, 0, 30, 51) == shown) return d;
    return -1;
  }
  std::string counterText(const PictureView& counter, int cells) {
    std::string text;
    for (int i = 0; i < cells; ++i) text += static_cast<char>('0' + digitIn(counter, i));
    return text;
  }
};

// After start-up every hole shows its end picture above the rim and a white last row.
TEST_F(PlayfieldTest, PreparedHolesShowEndPicturesRimAndWhiteRow) {
  for (int h = 1; h <= kHoleCount; ++h) {
    const QImage& surface = hole(h);
    ASSERT_EQ(surface.size(), QSize(111, 131));
    const QImage& end = field_.picture(h == kStartHole ? Store::Again : Store::Over);
    EXPECT_EQ(surface.copy(0, 0, 111, 107), end.convertToFormat(QImage::Format_RGB32)) << "hole " << h;
    for (int x = 0; x < 111; ++x) ASSERT_EQ(surface.pixel(x, 130), qRgb(255, 255, 255)) << "hole " << h;
  }
}

// The rim squeezes its 24 rows into rows 107 to 129: first and last rim rows arrive, in order.
TEST_F(PlayfieldTest, RimFillsRows107To129) {
  const QImage& foot = field_.picture(Store::Foot);
  for (int x = 0; x < 111; ++x) {
    EXPECT_EQ(hole(1).pixel(x, 107), foot.pixel(x, 0));
    EXPECT_EQ(hole(1).pixel(x, 129), foot.pixel(x, 23));
  }
}

// A pop-up frame fills all 111 columns from 110 source columns; its last source column is never used.
TEST_F(PlayfieldTest, PopUpFrameStretches110ColumnsTo111) {
  loadStrip(Store::PopUp, ColumnCodedStrip(671, 107));
  for (int f = 0; f <= 5; ++f) {
    field_.paintHole(3, FrameSource::PopUp, f);
    std::set<int> used;
    for (int x = 0; x < 111; ++x) used.insert(qRed(hole(3).pixel(x, 50)) + 256 * qGreen(hole(3).pixel(x, 50)));
    EXPECT_EQ(used.size(), 110u) << "frame " << f;
    EXPECT_EQ(*used.begin(), 112 * f);
    EXPECT_EQ(*used.rbegin(), 112 * f + 109);
  }
}

// The empty hole, pie frames and countdown frames copy 111 columns unchanged.
TEST_F(PlayfieldTest, UnscaledFramesCopyPixelForPixel) {
  const QImage popUp = ColumnCodedStrip(559, 107);
  const QImage pie = ColumnCodedStrip(1119, 107);
  loadStrip(Store::PopUp, popUp);
  loadStrip(Store::Pie, pie);
  field_.paintHole(2, FrameSource::EmptyHole, 0);
  EXPECT_EQ(hole(2).copy(0, 0, 111, 107), popUp.copy(0, 0, 111, 107));
  for (int f : {0, 4, 9}) {
    field_.paintHole(2, FrameSource::Pie, f);
    EXPECT_EQ(hole(2).copy(0, 0, 111, 107), pie.copy(112 * f, 0, 111, 107)) << "pie frame " << f;
  }
  for (int f = 0; f <= 3; ++f) {
    field_.paintHole(2, FrameSource::Countdown, f);
    EXPECT_EQ(hole(2).copy(0, 0, 111, 107), field_.picture(Store::Count).copy(111 * f, 0, 111, 107));
  }
}

// Where a frame lies beyond the strip the hole keeps what it showed: frame 5 of the built-in
// pop-up strip and frame 9 of the pie strip, and the 107th row of every built-in pie frame.
TEST_F(PlayfieldTest, SourceBeyondThePictureLeavesPixelsUnchanged) {
  field_.paintHole(4, FrameSource::PopUp, 4);
  const QImage faceUp = hole(4).copy();
  field_.paintHole(4, FrameSource::PopUp, 5);
  EXPECT_EQ(hole(4), faceUp);

  field_.paintHole(4, FrameSource::Pie, 8);
  const QImage pie8 = hole(4).copy();
  field_.paintHole(4, FrameSource::Pie, 9);
  EXPECT_EQ(hole(4), pie8);

  ASSERT_EQ(field_.picture(Store::Pie).height(), 106);
  field_.paintHole(4, FrameSource::EmptyHole, 0);
  const QImage before = hole(4).copy();
  field_.paintHole(4, FrameSource::Pie, 0);
  EXPECT_EQ(hole(4).copy(0, 106, 111, 1), before.copy(0, 106, 111, 1));
}

// Where a frame makes the whole frame area, a hole shows the same pixels whatever it showed before:
// after a long random history of frames, end pictures and strips replaced in the middle of it, each
// such frame looks as it does drawn straight onto a playfield fresh from start-up. The history
// includes frames that leave part of the hole as it was (the built-in pie strip is a row short, its
// frame 9 and the pop-up frame 5 lie beyond their strips).
TEST_F(PlayfieldTest, HoleShowsAFrameTheSameWhateverCameBefore) {
  struct Paint {
    FrameSource source;
    int frame;
  };
  const std::vector<Paint> whole = {{FrameSource::PopUp, 0},     {FrameSource::PopUp, 2},
                                    {FrameSource::PopUp, 4},     {FrameSource::EmptyHole, 0},
                                    {FrameSource::Countdown, 0}, {FrameSource::Countdown, 3}};
  const std::vector<Paint> partial = {{FrameSource::Pie, 0}, {FrameSource::Pie, 9}, {FrameSource::PopUp, 5}};
  std::vector<std::pair<Store, QImage>> loaded;
  const auto expectAsFresh = [&](int h, const Paint& paint) {
    QWidget freshWindow;
    Playfield fresh(freshWindow);
    fresh.preparePlayfield(0, 30);
    for (const auto& [store, image] : loaded)
      ASSERT_FALSE(fresh.loadStrip(store, PathOf(SaveBmp(dir_, "fresh.bmp", image))).has_value());
    fresh.paintHole(h, paint.source, paint.frame);
    ASSERT_EQ(hole(h), fresh.holeView(h)->surface()) << "hole " << h << ", frame " << paint.frame;
  };
  std::mt19937 random(11);
  for (int step = 0; step < 240; ++step) {
    if (step == 120) {
      // A pop-up strip of the same size and other pixels: frames seen before now look different.
      QImage strip = ColumnCodedStrip(671, 107);
      strip.invertPixels();
      loadStrip(Store::PopUp, strip);
      loaded.emplace_back(Store::PopUp, strip);
    }
    if (step % 40 == 39) field_.paintEndPictures();
    const int h = 1 + static_cast<int>(random() % kHoleCount);
    if (random() % 3 == 0) {
      const Paint& paint = partial[random() % partial.size()];
      field_.paintHole(h, paint.source, paint.frame);
    }
    const Paint& paint = whole[random() % whole.size()];
    field_.paintHole(h, paint.source, paint.frame);
    expectAsFresh(h, paint);
  }
}

// The counters show the value with leading zeros: 4 cells for the score, 2 for the time.
TEST_F(PlayfieldTest, CountersShowPaddedDigits) {
  const std::vector<std::pair<int, std::string>> scores{{0, "0000"}, {2, "0002"}, {1234, "1234"}};
  for (const auto& [value, text] : scores) {
    field_.drawScore(value);
    EXPECT_EQ(counterText(*field_.scoreCounter, 4), text);
  }
  const std::vector<std::pair<int, std::string>> times{{30, "30"}, {9, "09"}, {0, "00"}};
  for (const auto& [value, text] : times) {
    field_.drawTime(value);
    EXPECT_EQ(counterText(*field_.timeCounter, 2), text);
  }
}

// At the designed size the content sits where the layout says; when larger it stays centred.
TEST_F(PlayfieldTest, CentreContentKeepsTheLayoutCentred) {
  field_.centreContent(591, 477);
  EXPECT_EQ(field_.holeArea->pos(), QPoint(15, 82));
  EXPECT_EQ(field_.counterPanel->x(), 75);
  EXPECT_EQ(field_.banner->x(), -2);
  field_.centreContent(1200, 900);
  EXPECT_EQ(field_.holeArea->x(), 600 - 280);
  EXPECT_EQ(field_.holeArea->y(), (900 - 81) / 2 + 81 - 197);
  EXPECT_EQ(field_.bannerPanel->width(), 1200);
  EXPECT_EQ(field_.counterPanel->x(), 600 - 220);
}

// A strip that cannot be read leaves the store as it was and gives the reason; a pipe, a device
// or a folder is refused without being read.
TEST_F(PlayfieldTest, LoadStripRejectsBadFiles) {
  const QImage before = field_.picture(Store::PopUp);
  QFile empty(dir_.filePath("empty.bmp"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  QFile text(dir_.filePath("text.bmp"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("BM this is not a bitmap at all");
  text.close();
  QImage bmp = ColumnCodedStrip(559, 107);
  const QString good = SaveBmp(dir_, "good.bmp", bmp);
  QFile::copy(good, dir_.filePath("cut.bmp"));
  QFile::resize(dir_.filePath("cut.bmp"), 40);
  const QString png = dir_.filePath("picture.png");
  ASSERT_TRUE(bmp.save(png, "PNG"));
  const QString fifo = dir_.filePath("fifo.bmp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString& name : {dir_.filePath("missing.bmp"), empty.fileName(), text.fileName(), dir_.filePath("cut.bmp"),
                              png, fifo, QStringLiteral("/dev/zero"), dir_.path()}) {
    const auto reason = field_.loadStrip(Store::PopUp, PathOf(name));
    ASSERT_TRUE(reason.has_value()) << name.toStdString();
    EXPECT_FALSE(reason->isEmpty()) << name.toStdString();
    EXPECT_EQ(field_.picture(Store::PopUp), before);
  }
}

// SetGameCursor reaches the holes, the playfield and the window, but not the banner.
TEST_F(PlayfieldTest, SetGameCursorSkipsTheBanner) {
  CursorRegistry cursors;
  cursors.registerCursor(5, QCursor(Qt::CrossCursor));
  field_.setGameCursor(5, cursors);
  for (int h = 1; h <= kHoleCount; ++h) EXPECT_EQ(field_.holeView(h)->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(field_.holeArea->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(window_.cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(field_.bannerPanel->cursor().shape(), Qt::ForbiddenCursor);
  field_.setGameCursor(42, cursors);  // an unregistered number shows the default arrow
  EXPECT_EQ(field_.holeView(1)->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(CursorNumberOf(*field_.holeView(1)), 42);
}

// The hole lookup maps 1 to 13 onto the layout's places and nothing else.
TEST_F(PlayfieldTest, HoleViewFollowsTheLayout) {
  EXPECT_EQ(field_.holeView(0), nullptr);
  EXPECT_EQ(field_.holeView(14), nullptr);
  EXPECT_EQ(field_.holeView(1)->geometry(), QRect(56, 2, 111, 131));
  EXPECT_EQ(field_.holeView(7)->geometry(), QRect(224, 132, 111, 131));
  EXPECT_EQ(field_.holeView(13)->geometry(), QRect(384, 262, 111, 131));
  EXPECT_EQ(field_.holeView(7)->number(), 7);
}
}  // namespace
