// The cream pie and what it leaves behind: the pie in flight, the splat, dripping cream and flying drops.
#include "cream.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace drawassets {
namespace {

// Builds cream outlines as QPainterPath unions and paints them with QPainter in fixed, hand-placed
// proportions; nothing is random, so the same arguments give the same picture. Circle feeds Drip,
// LumpyBlob and SplashShape, and the finished outline goes to PaintCream or, for the cream cover
// and the coloured splash, is filled by the caller itself. Later strokes cover earlier ones, so
// the order of calls within a function decides what lies on top. The public functions save and
// restore the painter, while PaintCream, PaintCrumbs and PaintGloss leave their own pen and brush
// set, so they belong inside such a pair.
const QColor kCreamOutline(176, 150, 110);
const QColor kTinLight(236, 238, 242);
const QColor kTinDark(132, 138, 150);
const QColor kCrust(214, 150, 70);

QPen CreamPen() { return QPen(kCreamOutline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The gradient runs corner to corner of `over`, so a small blob gets the same full range from
// light to shadow as a large splash.
QBrush CreamBrush(const QRectF& over) {
  QLinearGradient cream(over.topLeft(), over.bottomRight());
  cream.setColorAt(0.0, QColor(255, 255, 250));
  cream.setColorAt(0.6, QColor(255, 248, 226));
  cream.setColorAt(1.0, QColor(238, 222, 186));
  return cream;
}

QPainterPath Circle(QPointF centre, double r) {
  QPainterPath path;
  path.addEllipse(centre, r, r);
  return path;
}

// A drip: a tongue of cream hanging from `from`, `length` long, ending in a round drop.
QPainterPath Drip(QPointF from, double width, double length) {
  // The tongue starts one `width` above `from` so that it overlaps the cream it hangs from and the
  // union leaves no seam. The drop's radius, 0.62 of the width, exceeds the tongue's half width,
  // which makes the end bulge; its lowest point is `length` + 0.62 * `width` below `from`.
  QPainterPath tongue;
  tongue.addRoundedRect(QRectF(from.x() - width / 2, from.y() - width, width, length + width), width / 2, width / 2);
  return tongue.united(Circle(from + QPointF(0, length), width * 0.62));
}

// A blob with a bumpy edge: `bumps` round lumps on an ellipse.
QPainterPath LumpyBlob(QPointF centre, double rx, double ry, int bumps, double bumpSize) {
  QPainterPath blob;
  blob.addEllipse(centre, rx, ry);
  for (int i = 0; i < bumps; ++i) {
    // Odd bumps move on by half a step, so the gaps alternate between 1.5 steps and 0.5. With 12
    // bumps the first four sit at 0, 45, 60 and 105 degrees.
    const double angle = 2 * std::numbers::pi * (i + 0.5 * (i % 2)) / bumps;
    const QPointF at = centre + QPointF(std::cos(angle) * rx, std::sin(angle) * ry);
    // The factor cycles through 0.8, 1.0 and 1.2 as i grows, which keeps the edge uneven yet
    // repeatable.
    blob = blob.united(Circle(at, bumpSize * (0.8 + 0.4 * ((i * 7) % 3) / 2.0)));
  }
  return blob;
}

// A splash: a lumpy blob of `rx` x `ry` with ten spikes ending in drops, reaching out to about 1.4 times.
QPainterPath SplashShape(QPointF centre, double rx, double ry) {
  QPainterPath splash = LumpyBlob(centre, rx, ry, 12, ry * 0.28);
  for (int i = 0; i < 10; ++i) {
    const double angle = 2 * std::numbers::pi * (i + 0.3) / 10;
    // Successive spikes reach 1.33, 1.73 and 1.53 times the radii, then the cycle repeats.
    const double reach = 1.33 + 0.2 * ((i * 5) % 3);
    const QPointF tip = centre + QPointF(std::cos(angle) * rx * reach, std::sin(angle) * ry * reach);
    QPainterPath spike;
    // The spike's two base points lie inside the ellipse, at about 0.87 of its radii, so the union
    // joins the spike to the blob without a gap.
    spike.moveTo(centre + QPointF(std::cos(angle - 0.22) * rx * 0.87, std::sin(angle - 0.22) * ry * 0.86));
    spike.lineTo(tip);
    spike.lineTo(centre + QPointF(std::cos(angle + 0.22) * rx * 0.87, std::sin(angle + 0.22) * ry * 0.86));
    spike.closeSubpath();
    splash = splash.united(spike).united(Circle(tip, ry * 0.11));
  }
  return splash;
}

void PaintCream(QPainter& painter, const QPainterPath& cream) {
  painter.setPen(CreamPen());
  painter.setBrush(CreamBrush(cream.boundingRect()));
  painter.drawPath(cream);
}

// Bits of crust and cherry caught in the cream: they tell cream from a white beard.
void PaintCrumbs(QPainter& painter, QPointF origin, std::initializer_list<QPointF> spots) {
  painter.setPen(QPen(QColor(140, 84, 30), 0.6));
  int i = 0;
  for (const QPointF& spot : spots) {
    // Every third spot is cherry red and the others are crust: of four spots, only the third is
    // red.
    painter.setBrush(i++ % 3 == 2 ? QColor(200, 30, 50) : kCrust);
    painter.drawEllipse(origin + spot, 1.6, 1.1);
  }
}

// A broken piece of pie crust stuck in the cream, turned by `degrees`.
void PaintCrust(QPainter& painter, QPointF at, double degrees) {
  // Saved here because the piece is drawn round the origin and then moved and turned; the caller's
  // coordinates must come back for whatever it paints next.
  painter.save();
  painter.translate(at);
  painter.rotate(degrees);
  QPainterPath piece;
  piece.moveTo(-4.5, -1.5);
  piece.quadTo(0, -3.5, 4.5, -1.5);
  piece.lineTo(2.5, 2.5);
  piece.lineTo(-3, 2);
  piece.closeSubpath();
  QLinearGradient baked(0, -3, 0, 3);
  baked.setColorAt(0.0, QColor(236, 180, 100));
  baked.setColorAt(1.0, QColor(176, 110, 46));
  painter.setPen(QPen(QColor(120, 70, 26), 0.8));
  painter.setBrush(baked);
  painter.drawPath(piece);
  painter.restore();
}

// Glossy dabs that make the cream look wet.
void PaintGloss(QPainter& painter, std::initializer_list<QPointF> spots) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 230));
  for (const QPointF& spot : spots) painter.drawEllipse(spot, 2.2, 1.3);
}

}  // namespace

void PaintPie(QPainter& painter, QPointF centre, double width, double degrees) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre);
  painter.rotate(degrees);
  const double w = width / 2;
  // Heights derive from the width: a pie 100 wide has w = 50 and h = 20, and its tin curves down
  // to 2 * h = 40 below the centre.
  const double h = width * 0.2;
  QPainterPath tin;
  tin.moveTo(-w, 0);
  tin.lineTo(-w * 0.82, h * 1.6);
  tin.quadTo(0, h * 2.4, w * 0.82, h * 1.6);
  tin.lineTo(w, 0);
  tin.closeSubpath();
  QLinearGradient metal(-w, 0, w, 0);
  metal.setColorAt(0.0, kTinDark);
  metal.setColorAt(0.3, kTinLight);
  metal.setColorAt(1.0, kTinDark);
  painter.setPen(QPen(QColor(80, 84, 96), 1.0));
  painter.setBrush(metal);
  painter.drawPath(tin);
  painter.setPen(QPen(QColor(120, 80, 40), 1.0));
  painter.setBrush(kCrust);
  painter.drawEllipse(QPointF(0, 0), w, h);
  PaintCream(painter, LumpyBlob(QPointF(0, -h * 0.35), w * 0.8, h * 0.75, 10, h * 0.45));
  PaintGloss(painter, {QPointF(-w * 0.35, -h * 0.6), QPointF(w * 0.3, -h * 0.2)});
  painter.restore();
  // Painted after restore, so neither the cherry nor its offset turns with the pie: the stalk
  // stays upright at any `degrees`. Its size is fixed and does not follow `width`.
  PaintCherry(painter, centre + QPointF(0, -h * 0.7));
}

void PaintSplat(QPainter& painter, QPointF top) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(top);
  // A star of cream bursting out round the tin.
  const QPainterPath burst = SplashShape(QPointF(0, 42), 30, 28);
  // Cream and crumbs go down before the tin, which covers the middle of the burst; the crumb spots
  // lie outside the disc's 21 x 20 radii and stay visible.
  PaintCream(painter, burst);
  PaintCrumbs(painter, QPointF(0, 0), {QPointF(-26, 30), QPointF(27, 38), QPointF(-18, 62), QPointF(20, 64)});
  // The tin's bottom, face-on: a silver disc with pressed rings.
  QRadialGradient metal(QPointF(-6, 34), 26);
  metal.setColorAt(0.0, QColor(250, 250, 252));
  metal.setColorAt(0.7, kTinLight);
  metal.setColorAt(1.0, kTinDark);
  painter.setPen(QPen(QColor(80, 84, 96), 1.2));
  painter.setBrush(metal);
  painter.drawEllipse(QPointF(0, 42), 21, 20);
  // Without NoBrush the two rings would be filled with metal and hide the disc's shading.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(150, 156, 168), 1.0));
  painter.drawEllipse(QPointF(0, 42), 16, 15);
  painter.drawEllipse(QPointF(0, 42), 10, 9.5);
  PaintGloss(painter, {QPointF(-22, 20), QPointF(24, 58), QPointF(-28, 55)});
  painter.restore();
}

void PaintTin(QPainter& painter, QPointF centre, double degrees) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre);
  painter.rotate(degrees);
  QLinearGradient metal(0, -4, 0, 4);
  metal.setColorAt(0.0, kTinLight);
  metal.setColorAt(1.0, kTinDark);
  painter.setPen(QPen(QColor(80, 84, 96), 1.0));
  painter.setBrush(metal);
  QPainterPath tin;
  tin.moveTo(-15, -3);
  tin.lineTo(15, -3);
  tin.lineTo(12, 4);
  tin.lineTo(-12, 4);
  tin.closeSubpath();
  painter.drawPath(tin);
  // The cream comes last so that it laps over the tin's upper edge.
  PaintCream(painter, LumpyBlob(QPointF(0, -3.5), 12, 2.5, 6, 2.2));
  painter.restore();
}

void PaintCreamCover(QPainter& painter, QPointF top, double slide, bool peek) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(top);
  // The cream sinks by up to 24 units: the main ellipse spans 31 to 73 below `top` at slide 0, and
  // 58 to 94 at slide 1.
  const double down = slide * 24;
  QPainterPath cream;
  cream.addEllipse(QPointF(0, 52 + down), 31, 21 - slide * 3);
  // Big soft lumps along the top, as the cream lies heaped on the face.
  const double lumps[][3] = {{-22, 40, 10}, {-8, 34, 12}, {9, 35, 11.5}, {24, 43, 9}};
  // Uniting the lumps into one path gives a single outline; drawn separately, each would show its
  // edge inside the cream.
  for (const auto& l : lumps) cream = cream.united(Circle(QPointF(l[0], l[1] + down), l[2]));
  // Drips of different lengths running down from the lower edge.
  const double drips[][3] = {{-24, 7, 6}, {-12, 6, 16}, {1, 8, 9}, {13, 6, 20}, {25, 5, 8}};
  for (const auto& d : drips) {
    // Drips grow from 0.6 to 1.6 of their listed length. The longest, 20, hangs 12 at slide 0 and
    // 32 at slide 1, before its round drop.
    cream = cream.united(Drip(QPointF(d[0], 64 + down), d[1], d[2] * (0.6 + slide)));
  }
  if (peek) {
    // The holes leave out `down` because the eyes stay put while the cream slides. They are cut
    // from the path, so what was painted before shows through. At slide 1 the highest lump starts
    // at 46, below the holes' lower edge at 44.5, and the cut removes nothing.
    for (const double side : {-1.0, 1.0}) cream = cream.subtracted(Circle(QPointF(side * 12.5, 36), 8.5));
  }
  // Lit from the upper left: bright where it faces the light, warm shadow underneath.
  QRadialGradient volume(QPointF(-12, 36 + down), 52);
  volume.setColorAt(0.0, QColor(255, 255, 255));
  volume.setColorAt(0.5, QColor(255, 247, 226));
  volume.setColorAt(1.0, QColor(226, 204, 160));
  painter.setPen(CreamPen());
  painter.setBrush(volume);
  painter.drawPath(cream);
  painter.setPen(QPen(QColor(255, 255, 255, 230), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  for (const auto& l : lumps) {
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // runs from 100 to 160 degrees: the upper left of each lump, facing the light.
    painter.drawArc(QRectF(l[0] - l[2] * 0.6, l[1] + down - l[2] * 0.6, l[2] * 1.2, l[2] * 1.2), 100 * 16, 60 * 16);
  }
  PaintGloss(painter, {QPointF(-4, 58 + down), QPointF(16, 54 + down)});
  PaintCrust(painter, QPointF(-17, 50 + down), 20);
  PaintCrust(painter, QPointF(15, 62 + down), -35);
  painter.restore();
}

void PaintDrops(QPainter& painter, QPointF centre, double reach) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Each row is an angle in radians, a share of `reach` and a drop radius. As y grows downwards,
  // negative angles fly up; only the 0.5 row heads down.
  const double spread[][3] = {{-2.6, 1.0, 3.5}, {-2.0, 0.8, 2.6}, {-1.3, 1.1, 3.0}, {-0.6, 0.9, 2.2},
                              {-0.1, 1.0, 3.2}, {0.5, 0.85, 2.5}, {-3.0, 0.7, 2.0}, {-1.7, 0.6, 2.0}};
  for (const auto& s : spread) {
    // The 0.8 flattens the spread. With `reach` 50, the row {-1.3, 1.1, 3.0} lands about 15 right
    // of the centre and 42 above it.
    const QPointF at = centre + QPointF(std::cos(s[0]) * reach * s[1], std::sin(s[0]) * reach * s[1] * 0.8);
    painter.setPen(QPen(kCreamOutline, 0.8));
    painter.setBrush(QColor(255, 250, 236));
    painter.drawEllipse(at, s[2], s[2] * 0.85);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(at + QPointF(-s[2] * 0.3, -s[2] * 0.3), s[2] * 0.35, s[2] * 0.3);
  }
  painter.restore();
}

void PaintSplash(QPainter& painter, QPointF centre, double rx, double ry, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour.darker(160), 1.0));
  painter.setBrush(colour);
  // Shares its outline with the pie's splat, but in one flat colour with a darker edge instead of
  // the cream gradient.
  painter.drawPath(SplashShape(centre, rx, ry));
  painter.restore();
}

void PaintCherry(QPainter& painter, QPointF at) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(70, 110, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  QPainterPath stalk;
  // The stalk begins inside the fruit, whose top is at -7, and is drawn first so the fruit hides
  // its lower end.
  stalk.moveTo(at + QPointF(0, -6));
  stalk.quadTo(at + QPointF(1, -11), at + QPointF(5, -13));
  painter.drawPath(stalk);
  QRadialGradient fruit(at + QPointF(-1.5, -5), 5);
  fruit.setColorAt(0.0, QColor(255, 120, 120));
  fruit.setColorAt(0.5, QColor(220, 20, 40));
  fruit.setColorAt(1.0, QColor(130, 0, 20));
  painter.setPen(QPen(QColor(100, 0, 10), 1.0));
  painter.setBrush(fruit);
  // Centre -3.5 with vertical radius 3.5 puts the bottom of the fruit exactly on `at`; change both
  // together.
  painter.drawEllipse(at + QPointF(0, -3.5), 3.8, 3.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 200));
  painter.drawEllipse(at + QPointF(-1.3, -4.8), 1.0, 0.7);
  painter.restore();
}

}  // namespace drawassets
