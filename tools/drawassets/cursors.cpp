// The seven game cursors, 32 x 32: black, white, transparent and screen-inverting pixels.
#include "cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <numbers>

namespace drawassets {
namespace {

constexpr int kSize = 32;

// Drawing colours that stand for the four kinds of cursor pixel.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kInvert(255, 0, 255);
const QColor kClear(0, 0, 0, 0);

using Art = std::function<void(QPainter&)>;

// Fills the pixels whose centres lie within `inner`..`outer` of the centre of pixel `centre`.
void Ring(QImage& art, QPoint centre, double inner, double outer, const QColor& colour) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double d = std::hypot(x - centre.x(), y - centre.y());
      if (d >= inner && d < outer) art.setPixelColor(x, y, colour);
    }
  }
}

void Outlined(QPainter& painter, const QPainterPath& shape) {
  painter.setPen(QPen(kBlack, 1));
  painter.setBrush(kWhite);
  painter.drawPath(shape);
}

// 1: a pie from above: crimped crust, cream, a small cross at the centre.
void Pie(QImage& art) {
  const QPoint centre(16, 16);
  Ring(art, centre, 12.5, 14.0, kBlack);
  Ring(art, centre, 10.5, 12.5, kWhite);
  for (int i = 0; i < 16; ++i) {
    const double a = i * std::numbers::pi / 8;
    art.setPixelColor(QPoint(int(std::lround(16 + std::cos(a) * 11.5)), int(std::lround(16 + std::sin(a) * 11.5))),
                      kBlack);
  }
  Ring(art, centre, 9.5, 10.5, kBlack);
  Ring(art, centre, 0, 9.5, kWhite);
  for (int d = -3; d <= 3; ++d) {
    art.setPixelColor(16 + d, 16, kBlack);
    art.setPixelColor(16, 16 + d, kBlack);
  }
}

// 2: a hand, index finger up; the tip of the finger is the hot spot (7, 3).
void Finger(QPainter& painter) {
  QPainterPath hand;
  hand.addRoundedRect(QRectF(5, 2, 5, 16), 2.5, 2.5);
  QPainterPath fist;
  fist.moveTo(5, 13);
  fist.lineTo(10, 13);
  fist.lineTo(10, 12);
  fist.lineTo(14, 12);
  fist.lineTo(15, 13);
  fist.lineTo(18, 13);
  fist.lineTo(19, 14);
  fist.lineTo(21, 14);
  fist.lineTo(23, 16);
  fist.lineTo(23, 23);
  fist.lineTo(20, 28);
  fist.lineTo(8, 28);
  fist.lineTo(3, 22);
  fist.lineTo(1, 17);
  fist.lineTo(2, 15);
  fist.lineTo(5, 17);
  fist.closeSubpath();
  Outlined(painter, hand.united(fist));
  painter.setPen(QPen(kBlack, 1));
  painter.drawLine(QPoint(10, 14), QPoint(10, 18));
  painter.drawLine(QPoint(15, 14), QPoint(15, 18));
  painter.drawLine(QPoint(19, 15), QPoint(19, 19));
  painter.drawLine(QPoint(9, 28), QPoint(19, 28));
}

// 3: a thin cross hair with a gap at the centre (15, 14), edged in white so it shows on black and white.
void CrossHair(QImage& art) {
  const auto arm = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) art.setPixelColor(x, y, kWhite);
  };
  arm(1, 13, 12, 15);
  arm(18, 13, 30, 15);
  arm(14, 0, 16, 11);
  arm(14, 17, 16, 29);
  for (int x = 2; x <= 12; ++x) art.setPixelColor(x, 14, kBlack);
  for (int x = 18; x <= 29; ++x) art.setPixelColor(x, 14, kBlack);
  for (int y = 1; y <= 11; ++y) art.setPixelColor(15, y, kBlack);
  for (int y = 17; y <= 28; ++y) art.setPixelColor(15, y, kBlack);
}

// A box from (x0, y0) to (x1, y1) inclusive: black edge, `inside` within.
void Box(QImage& art, int x0, int y0, int x1, int y1, const QColor& inside) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const bool edge = x == x0 || x == x1 || y == y0 || y == y1;
      art.setPixelColor(x, y, edge ? kBlack : inside);
    }
  }
}

// Wood: a black and white dither inside a black edge.
void Wood(QImage& art, int x0, int y0, int x1, int y1) {
  Box(art, x0, y0, x1, y1, kWhite);
  for (int y = y0 + 1; y < y1; ++y)
    for (int x = x0 + 1; x < x1; ++x)
      if ((x + 2 * y) % 4 == 0) art.setPixelColor(x, y, kBlack);
}

// 4: a double-barrelled shotgun seen from below, muzzles up; the tip (10, 0) is the hot spot.
void Shotgun(QImage& art) {
  Box(art, 7, 0, 10, 17, kWhite);                                      // left barrel
  Box(art, 10, 0, 13, 17, kWhite);                                     // right barrel
  for (const int x : {8, 9, 11, 12}) art.setPixelColor(x, 1, kBlack);  // the two muzzles
  Wood(art, 6, 9, 14, 15);                                             // fore-end
  Box(art, 6, 17, 14, 21, kWhite);                                     // action
  Box(art, 14, 20, 17, 24, kClear);                                    // trigger guard
  art.setPixelColor(14, 21, kBlack);
  art.setPixelColor(15, 22, kBlack);
  for (int y = 21; y <= 31; ++y) {  // the stock widens towards the butt
    const int spread = (y - 21) / 3;
    const int x0 = 7 - spread;
    const int x1 = 13 + spread;
    for (int x = x0; x <= x1; ++x) {
      const bool edge = x == x0 || x == x1 || y == 31;
      art.setPixelColor(x, y, edge || (y > 22 && (x + 2 * y) % 4 == 0) ? kBlack : kWhite);
    }
  }
}

// 5: a dart-board target: black ring, white ring, inverted centre dot at (15, 15).
void Target(QImage& art) {
  const QPoint centre(15, 15);
  Ring(art, centre, 8.5, 11.0, kBlack);
  Ring(art, centre, 6.0, 8.5, kWhite);
  Ring(art, centre, 0, 2.0, kInvert);
}

// 6: a larger target with a white outer ring.
void BigTarget(QImage& art) {
  const QPoint centre(15, 15);
  Ring(art, centre, 13.0, 15.0, kWhite);
  Ring(art, centre, 10.5, 13.0, kBlack);
  Ring(art, centre, 8.0, 10.5, kWhite);
  Ring(art, centre, 5.5, 8.0, kBlack);
  Ring(art, centre, 0, 2.0, kInvert);
}

// 7: a dithered triangle, apex (13, 4) at the top.
void Triangle(QImage& art) {
  for (int y = 4; y <= 27; ++y) {
    const int half = (y - 4) / 2;
    for (int x = 13 - half; x <= 13 + half; ++x) {
      const bool edge = x == 13 - half || x == 13 + half || y == 27;
      art.setPixelColor(x, y, edge || (x + y) % 2 == 0 ? kBlack : kWhite);
    }
  }
}

QImage BlankArt() {
  QImage art(kSize, kSize, QImage::Format_ARGB32);
  art.fill(kClear);
  return art;
}

QImage Painted(const Art& draw) {
  QImage art = BlankArt();
  QPainter painter(&art);
  painter.setRenderHint(QPainter::Antialiasing, false);
  draw(painter);
  return art;
}

QImage Pixelled(void (*draw)(QImage&)) {
  QImage art = BlankArt();
  draw(art);
  return art;
}

// Splits the four-colour drawing into the bit plane and the mask plane.
CursorPicture Split(const QString& name, const QImage& art) {
  QImage bits(kSize, kSize, QImage::Format_Mono);
  QImage mask(kSize, kSize, QImage::Format_Mono);
  for (QImage* plane : {&bits, &mask}) {
    plane->setColorTable({kWhite.rgb(), kBlack.rgb()});
    plane->fill(0);
  }
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const QColor c = art.pixelColor(x, y);
      if (c.alpha() == 0) continue;
      const bool black = c == kBlack;
      const bool invert = c == kInvert;
      bits.setPixel(x, y, black || invert ? 1 : 0);
      mask.setPixel(x, y, invert ? 0 : 1);
    }
  }
  return {name, bits, mask};
}

}  // namespace

std::vector<CursorPicture> GameCursors() {
  return {
      Split("piecur", Pixelled(Pie)),          Split("finger", Painted(Finger)),
      Split("crosshair", Pixelled(CrossHair)), Split("shotgun", Pixelled(Shotgun)),
      Split("dartboard", Pixelled(Target)),    Split("bigdartboard", Pixelled(BigTarget)),
      Split("triangle", Pixelled(Triangle)),
  };
}

}  // namespace drawassets
