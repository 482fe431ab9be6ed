// The target: a cartoon tycoon of our own, bald with a grey fringe, round glasses, a big grin, collar and tie.
#include "tycoon.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets {
namespace {

const QColor kInk(64, 32, 24);
const QColor kSkinLight(255, 222, 196);
const QColor kSkin(246, 186, 146);
const QColor kSkinShade(214, 140, 102);
const QColor kHair(150, 144, 138);
const QColor kHairDark(96, 90, 86);
const QColor kSuit(38, 52, 86);
const QColor kSuitDark(22, 30, 52);
const QColor kTie(200, 28, 44);
const QColor kTieStripe(250, 196, 60);

QPen InkPen(double width) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A path and its mirror image across the vertical axis.
QPainterPath Mirrored(const QPainterPath& half) { return half.united(QTransform::fromScale(-1, 1).map(half)); }

// `light` is the brightest point; the plain skin tone is reached at 0.55 of the radius and the
// shade at its end. For the head's radius of 62 that is about 34 units from the light.
QRadialGradient SkinGradient(QPointF light, double radius) {
  QRadialGradient skin(light, radius);
  skin.setColorAt(0.0, kSkinLight);
  skin.setColorAt(0.55, kSkin);
  skin.setColorAt(1.0, kSkinShade);
  return skin;
}

// This and the other parts are drawn in head units: the crown is at (0, 0), x 0 is the axis of the
// face and y grows downwards. PaintTycoon moves that origin into place, so a part can be edited
// without regard to where he stands.
void PaintSuit(QPainter& painter) {
  QPainterPath jacket;
  jacket.moveTo(-14, 74);
  jacket.cubicTo(-26, 78, -38, 80, -43, 92);
  // With the head top at 5 the hem lies at 145, below the 107 rows of a frame, so the jacket shows
  // no lower edge.
  jacket.lineTo(-47, 140);
  jacket.lineTo(47, 140);
  jacket.lineTo(43, 92);
  jacket.cubicTo(38, 80, 26, 78, 14, 74);
  jacket.closeSubpath();
  QLinearGradient cloth(-47, 0, 47, 0);
  cloth.setColorAt(0.0, kSuitDark);
  // The lightest cloth is at x -9.4, left of the middle, in line with the light on the head at x
  // -9.
  cloth.setColorAt(0.4, kSuit);
  cloth.setColorAt(1.0, kSuitDark);
  painter.setPen(InkPen(1.4));
  painter.setBrush(cloth);
  painter.drawPath(jacket);

  QPainterPath shirt;
  shirt.moveTo(-15, 75);
  shirt.lineTo(15, 75);
  shirt.lineTo(0, 118);
  shirt.closeSubpath();
  painter.setBrush(QColor(250, 250, 252));
  painter.setPen(InkPen(1.0));
  painter.drawPath(shirt);

  // Lapels fold back from the shirt.
  QPainterPath lapel;
  // The lapel stays right of the axis, its nearest point at x 2, so it and its mirror image remain
  // two separate pieces with the shirt showing between them.
  lapel.moveTo(15, 75);
  lapel.lineTo(26, 82);
  lapel.lineTo(20, 92);
  lapel.lineTo(25, 96);
  lapel.lineTo(2, 122);
  lapel.closeSubpath();
  painter.setBrush(kSuitDark);
  painter.setPen(InkPen(1.0));
  painter.drawPath(Mirrored(lapel));
}

void PaintTie(QPainter& painter) {
  QPainterPath blade;
  blade.moveTo(-3.5, 87);
  blade.lineTo(3.5, 87);
  blade.lineTo(8, 110);
  blade.lineTo(0, 120);
  blade.lineTo(-8, 110);
  blade.closeSubpath();
  QPainterPath knot;
  knot.moveTo(-5.5, 80);
  knot.lineTo(5.5, 80);
  knot.lineTo(3.5, 88);
  knot.lineTo(-3.5, 88);
  knot.closeSubpath();
  painter.setPen(InkPen(1.0));
  painter.setBrush(kTie);
  painter.drawPath(blade);
  painter.save();
  // The stripes run from x -10 to 10 while the blade is at most 8 wide on either side, so they are
  // cut to its shape.
  painter.setClipPath(blade);
  painter.setPen(QPen(kTieStripe, 1.6));
  for (int i = 0; i < 6; ++i) painter.drawLine(QPointF(-10, 86 + i * 6), QPointF(10, 94 + i * 6));
  // Lifts the clip, which would otherwise cut off the knot, and brings back the ink pen for its
  // edge. The knot reaches to y 88, one unit over the top of the blade, and hides the joint.
  painter.restore();
  painter.setBrush(kTie.darker(115));
  painter.drawPath(knot);
}

// Painted after the tie, so the points overlap the sides of the knot. Their upper tips at y 71 end
// up under the jaw, which is painted later.
void PaintCollar(QPainter& painter) {
  QPainterPath point;
  point.moveTo(1, 80);
  point.lineTo(15, 71);
  point.lineTo(17, 86);
  point.closeSubpath();
  painter.setPen(InkPen(1.0));
  painter.setBrush(QColor(255, 255, 255));
  painter.drawPath(point);
  painter.drawPath(QTransform::fromScale(-1, 1).map(point));
}

void PaintNeck(QPainter& painter) {
  painter.setPen(InkPen(1.0));
  // All in the shade colour, as the neck lies under the chin; the head later covers it down to y
  // 76.
  painter.setBrush(kSkinShade);
  painter.drawRect(QRectF(-13, 62, 26, 20));
}

void PaintEars(QPainter& painter) {
  for (const double side : {-1.0, 1.0}) {
    const QPointF centre(side * 30, 43);
    painter.setPen(InkPen(1.3));
    // The light sits 2 units towards the head on both sides, so the ears are mirror images rather
    // than lit from one direction.
    painter.setBrush(SkinGradient(centre + QPointF(-side * 2, -3), 9));
    painter.drawEllipse(centre, 5.5, 8.5);
    painter.setPen(InkPen(1.0));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The right ear
    // takes the half from 90 to 270 degrees and the left one from -90 to 90, so both folds curve
    // round on the side next to the head.
    painter.drawArc(QRectF(centre.x() - 2.5, centre.y() - 5, 5, 10), side > 0 ? 90 * 16 : -90 * 16, 180 * 16);
  }
}

// The grey fringe that rings the bald head above the ears.
void PaintFringe(QPainter& painter) {
  // Only the right tuft is described; the left one is its mirror image. The ears are painted
  // afterwards and cover part of both.
  QPainterPath tuft;
  tuft.moveTo(22, 27);
  tuft.cubicTo(28, 26, 33, 29, 34, 33);
  tuft.cubicTo(37, 36, 35, 40, 33, 41);
  tuft.cubicTo(36, 45, 34, 50, 31, 52);
  tuft.cubicTo(30, 56, 27, 57, 25, 55);
  tuft.cubicTo(26, 46, 25, 36, 22, 27);
  tuft.closeSubpath();
  const QPainterPath both = Mirrored(tuft);
  painter.setPen(QPen(kHairDark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(kHair);
  painter.drawPath(both);
  painter.setPen(QPen(kHairDark, 0.8, Qt::SolidLine, Qt::RoundCap));
  for (const double side : {-1.0, 1.0}) {
    painter.drawLine(QPointF(side * 27, 32), QPointF(side * 31, 38));
    painter.drawLine(QPointF(side * 28, 42), QPointF(side * 31, 49));
  }
}

void PaintHead(QPainter& painter) {
  painter.setPen(InkPen(1.5));
  painter.setBrush(SkinGradient(QPointF(-9, 18), 62));
  painter.drawPath(HeadOutline());
  // The shine of a well-polished dome.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 170));
  painter.save();
  // Moving before rotating tilts the ellipse about its own centre instead of about the crown.
  painter.translate(-11, 10);
  painter.rotate(-28);
  painter.drawEllipse(QPointF(0, 0), 7.5, 3.2);
  painter.restore();
  // Still white and without an edge: pen and brush were set before the save, so the restore keeps
  // them.
  painter.drawEllipse(QPointF(-2, 6), 2, 1.2);
  // Two smug forehead creases.
  painter.setPen(QPen(kSkinShade, 1.0, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(-9, 15, 18, 6), 30 * 16, 120 * 16);
  painter.drawArc(QRectF(-6, 18.5, 12, 4), 30 * 16, 120 * 16);
}

void PaintCheeks(QPainter& painter) {
  for (const double side : {-1.0, 1.0}) {
    // The blush reaches zero alpha at radius 7, the same as the ellipse, so no rim shows. Change
    // the two together.
    QRadialGradient blush(QPointF(side * 20, 52), 7);
    blush.setColorAt(0.0, QColor(240, 110, 100, 120));
    blush.setColorAt(1.0, QColor(240, 110, 100, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blush);
    painter.drawEllipse(QPointF(side * 20, 52), 7, 7);
  }
}

void PaintBrows(QPainter& painter, Mood mood) {
  painter.setPen(QPen(kHairDark, 2.6, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // Negative is upwards, so a startled face has both brows 4 units higher.
  const double lift = mood == Mood::Startled ? -4 : 0;
  QPainterPath left;
  left.moveTo(-20, 27 + lift);
  left.quadTo(-13, 21 + lift, -6, 26 + lift);
  QPainterPath right;  // raised a little higher: the smug one
  right.moveTo(6, 24 + lift);
  right.quadTo(13, 17 + lift, 20, 22 + lift);
  // Dazed replaces both curves and ignores the lift. The control point at y 29 lies below the
  // ends, so the brows sag, and they are symmetric where the other moods have the right one
  // higher.
  if (mood == Mood::Dazed) {
    left = QPainterPath();
    left.moveTo(-20, 26);
    left.quadTo(-13, 29, -6, 25);
    right = QTransform::fromScale(-1, 1).map(left);
  }
  painter.drawPath(left);
  painter.drawPath(right);
}

// `side` is -1 for the eye on the left of the picture, 1 for the one on the right.
void PaintEye(QPainter& painter, QPointF centre, double side, Mood mood) {
  if (mood == Mood::Dazed) {
    // Screwed shut: two chevrons pointing at the nose.
    painter.setPen(InkPen(1.5));
    painter.setBrush(Qt::NoBrush);
    // `side` puts the open ends outwards and the tip inwards: the left eye, centred at x -12.5,
    // has its ends at -16.5 and its tip at -9.5.
    painter.drawLine(centre + QPointF(side * 4, -3), centre + QPointF(-side * 3, 0));
    painter.drawLine(centre + QPointF(-side * 3, 0), centre + QPointF(side * 4, 3));
    return;
  }
  // Dazed has already returned, so this chooses between two moods: startled gets a taller eye with
  // a smaller pupil, 5.4 and 1.6 against 4.2 and 2.4.
  const double height = mood == Mood::Startled ? 5.4 : 4.2;
  painter.setPen(InkPen(1.0));
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, 5, height);
  const double pupil = mood == Mood::Startled ? 1.6 : 2.4;
  // The shift is not multiplied by `side`, so both pupils look the same way, slightly right and
  // down.
  const QPointF look = centre + QPointF(1, 0.6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 60, 90));
  painter.drawEllipse(look, pupil, pupil);
  painter.setBrush(Qt::white);
  painter.drawEllipse(look + QPointF(-0.8, -0.8), 0.7, 0.7);
  if (mood == Mood::Smug) {
    // Heavy lids: the self-satisfied look.
    QPainterPath lid;
    lid.addRect(QRectF(centre.x() - 6, centre.y() - 6, 12, 6.2));
    QPainterPath eye;
    // Larger than the eye by 0.6 all round, so the lid also covers the outer half of the eye's 1.0
    // wide edge.
    eye.addEllipse(centre, 5.6, height + 0.6);
    painter.setBrush(kSkin);
    painter.drawPath(lid.intersected(eye));
    painter.setPen(InkPen(1.2));
    // Runs along the lower border of the lid, which ends at 0.2 below the centre as well.
    painter.drawLine(centre + QPointF(-5.2, 0.2), centre + QPointF(5.2, 0.2));
  }
}

void PaintGlasses(QPainter& painter, Mood mood) {
  for (const double side : {-1.0, 1.0}) {
    const QPointF lens(side * 12.5, 36);
    // The eye comes before its lens, so the faint tint and the rim lie over it.
    PaintEye(painter, lens + QPointF(0, 1), side, mood);
    painter.setPen(QPen(QColor(30, 30, 36), 2.2));
    painter.setBrush(QColor(170, 210, 255, 45));
    painter.drawEllipse(lens, 9.5, 9.5);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // From 110 to 160 degrees on both lenses, so each glint is at the upper left.
    painter.drawArc(QRectF(lens.x() - 7, lens.y() - 7, 14, 14), 110 * 16, 50 * 16);
    painter.setPen(QPen(QColor(30, 30, 36), 1.8, Qt::SolidLine, Qt::RoundCap));
    // The arm starts at x 22, the outer edge of the lens (12.5 + 9.5), and ends on the ear.
    painter.drawLine(QPointF(side * 22, 35), QPointF(side * 28.5, 38));
  }
  // Drawn with the pen and empty brush left by the last pass of the loop, so changing the arm's
  // pen changes the bridge too.
  QPainterPath bridge;
  bridge.moveTo(-3.2, 35);
  bridge.quadTo(0, 31.5, 3.2, 35);
  painter.drawPath(bridge);
}

void PaintNose(QPainter& painter) {
  QRadialGradient bulb(QPointF(-2, 44), 8);
  bulb.setColorAt(0.0, QColor(255, 200, 180));
  bulb.setColorAt(1.0, QColor(226, 128, 100));
  painter.setPen(InkPen(1.2));
  painter.setBrush(bulb);
  painter.drawEllipse(QPointF(0, 47), 6.2, 5.2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 160));
  painter.drawEllipse(QPointF(-2.2, 45), 1.6, 1.1);
}

// The mouth is filled first without an edge, then tongue and teeth are laid inside it, and its
// outline comes last so that they do not cover it. The right corner is 3 units higher than the
// left, which makes the grin lopsided.
void PaintGrin(QPainter& painter) {
  QPainterPath mouth;
  mouth.moveTo(-20, 54);
  mouth.cubicTo(-8, 58, 8, 57, 21, 51);
  mouth.cubicTo(19, 63, 10, 71, 0, 71);
  mouth.cubicTo(-11, 71, -18, 63, -20, 54);
  mouth.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(110, 24, 28));
  painter.drawPath(mouth);

  QPainterPath tongue;
  // Centred on the mouth's lowest point, so the intersection keeps just the upper part of the
  // ellipse.
  tongue.addEllipse(QPointF(2, 71), 11, 6);
  painter.setBrush(QColor(222, 92, 100));
  painter.drawPath(mouth.intersected(tongue));

  QPainterPath upper;
  // Wider than the mouth and starting above it, so only the lower curve shapes the teeth; the
  // mouth itself bounds the other sides.
  upper.moveTo(-24, 50);
  upper.lineTo(24, 46);
  upper.lineTo(24, 59);
  upper.cubicTo(8, 64, -8, 64, -24, 59);
  upper.closeSubpath();
  const QPainterPath teeth = mouth.intersected(upper);
  painter.setBrush(Qt::white);
  painter.drawPath(teeth);
  painter.save();
  painter.setClipPath(teeth);
  painter.setPen(QPen(QColor(190, 190, 200), 0.8));
  // The gaps overshoot the teeth at both ends and rely on the clip to stop them.
  for (const double x : {-12.0, -5.0, 2.0, 9.0, 15.0}) painter.drawLine(QPointF(x, 50), QPointF(x + 0.5, 64));
  painter.restore();

  painter.setPen(InkPen(1.4));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(mouth);
  // Deep smile creases, the right one higher: a grin that knows it won.
  painter.setPen(InkPen(1.1));
  // The left crease covers 100 to 240 degrees and the right one -60 to 80, so both bulge away from
  // the mouth; the right box sits 4 units higher.
  painter.drawArc(QRectF(-26, 50, 6, 8), 100 * 16, 140 * 16);
  painter.drawArc(QRectF(20, 46, 6, 8), -60 * 16, 140 * 16);
}

void PaintAgape(QPainter& painter) {
  painter.setPen(InkPen(1.4));
  painter.setBrush(QColor(110, 24, 28));
  painter.drawEllipse(QPointF(0, 63), 6, 7.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(222, 92, 100));
  // Small enough to lie wholly inside the open mouth, reaching y 69.5 against 70.5, so it needs no
  // clipping.
  painter.drawEllipse(QPointF(0, 67), 3.5, 2.5);
}

void PaintWobble(QPainter& painter) {
  QPainterPath line;
  line.moveTo(-12, 61);
  line.cubicTo(-7, 57, -4, 65, 0, 61);
  // The first control point continues the line through (-4, 65) and (0, 61), which keeps the wave
  // smooth where the two curves meet.
  line.cubicTo(4, 57, 7, 65, 12, 61);
  painter.setPen(InkPen(1.6));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(line);
}

void PaintMouth(QPainter& painter, Mood mood) {
  switch (mood) {
    case Mood::Smug:
      PaintGrin(painter);
      break;
    case Mood::Startled:
      PaintAgape(painter);
      break;
    case Mood::Dazed:
      PaintWobble(painter);
      break;
  }
}

}  // namespace

// Runs clockwise from the crown at (0, 0) to the chin at y 76, about 30 units to either side. The
// left half repeats the right one with x negated, so a change to one side needs the same change on
// the other.
QPainterPath HeadOutline() {
  QPainterPath head;
  head.moveTo(0, 0);
  head.cubicTo(18, 0, 30, 12, 30, 30);
  head.cubicTo(31, 44, 31, 54, 27, 62);
  head.cubicTo(22, 72, 12, 76, 0, 76);
  head.cubicTo(-12, 76, -22, 72, -27, 62);
  head.cubicTo(-31, 54, -31, 44, -30, 30);
  head.cubicTo(-30, 12, -18, 0, 0, 0);
  head.closeSubpath();
  return head;
}

// Paints from back to front, so the order matters: the head must follow neck and collar to cover
// their tops, and the ears must follow the fringe. Only brows, eyes and mouth depend on the mood.
// The save and restore keep the shift to `top` from the caller, who goes on to paint pie or cream
// in its own coordinates.
void PaintTycoon(QPainter& painter, QPointF top, Mood mood) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(top);
  PaintSuit(painter);
  PaintNeck(painter);
  PaintTie(painter);
  PaintCollar(painter);
  PaintHead(painter);
  PaintFringe(painter);
  PaintEars(painter);
  PaintCheeks(painter);
  PaintBrows(painter, mood);
  PaintGlasses(painter, mood);
  PaintNose(painter);
  PaintMouth(painter, mood);
  painter.restore();
}

}  // namespace drawassets
