// Lettering as outlines: text turned into paths from fixed font files, and a cartoon style to paint them.
#include "lettering.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QRawFont>

namespace drawassets {
namespace {

// Fonts installed by the bootstrap; the paths are fixed so that every run draws the same outlines.
QString FontFile(Face face) {
  switch (face) {
    case Face::HeavySans:
      return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    case Face::CondensedSans:
      return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf");
  }
  return {};
}

}  // namespace

// Looks for the two files before any drawing, because an unusable font raises no error later:
// TextOutline just returns an empty path.
bool LettersAvailable() {
  return QFile::exists(FontFile(Face::HeavySans)) && QFile::exists(FontFile(Face::CondensedSans));
}

QPainterPath TextOutline(const QString& text, Face face, double pixelSize) {
  // Without hinting the outlines keep their true shape instead of snapping to the pixel grid, so
  // they can be scaled afterwards.
  const QRawFont font(FontFile(face), pixelSize, QFont::PreferNoHinting);
  QPainterPath outline;
  if (!font.isValid()) return outline;
  const QList<quint32> glyphs = font.glyphIndexesForString(text);
  const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
  QPointF pen(0, 0);
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    // A glyph's path starts at its own origin, so it is moved to the pen, which then steps on by
    // that glyph's advance. Pairs are not kerned.
    outline.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
    pen += advances[i];
  }
  return outline;
}

// The smaller of the two ratios wins, so neither side overflows: bounds of 120 x 50 in a box of 75
// x 58 give 0.625 and 1.16, and the result is 75 x 31.25.
QPainterPath Fitted(const QPainterPath& outline, const QRectF& box) {
  const QRectF bounds = outline.boundingRect();
  if (bounds.isEmpty()) return outline;
  const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  // The calls take effect on a point in reverse: outline centre to the origin, then scaling, then
  // out to the centre of the box.
  QTransform transform;
  transform.translate(box.center().x(), box.center().y());
  transform.scale(scale, scale);
  transform.translate(-bounds.center().x(), -bounds.center().y());
  return transform.map(outline);
}

QPainterPath Stretched(const QPainterPath& outline, const QRectF& box) {
  const QRectF bounds = outline.boundingRect();
  if (bounds.isEmpty()) return outline;
  QTransform transform;
  transform.translate(box.left(), box.top());
  transform.scale(box.width() / bounds.width(), box.height() / bounds.height());
  transform.translate(-bounds.left(), -bounds.top());
  return transform.map(outline);
}

void PaintLettering(QPainter& painter, const QPainterPath& letters, const LetterStyle& style) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // A stroke straddles the edge of the path and the fill later covers its inner half, so the pen
  // is twice the width that stays visible.
  const QPen outlinePen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (style.shadow.alpha() > 0) {
    const QPainterPath shadow = letters.translated(style.shadowOffset);
    painter.strokePath(shadow, QPen(style.shadow, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shadow, style.shadow);
  }
  painter.strokePath(letters, outlinePen);
  painter.fillPath(letters, style.fill);
  if (style.shine.alpha() > 0) {
    const QRectF bounds = letters.boundingRect();
    QPainterPath upper;
    upper.addRect(bounds.left() - 1, bounds.top() - 1, bounds.width() + 2, bounds.height() * 0.45 + 1);
    QLinearGradient fade(bounds.topLeft(), QPointF(bounds.left(), bounds.top() + bounds.height() * 0.45));
    fade.setColorAt(0, style.shine);
    // The same colour at zero alpha, so the shine fades out without changing its hue.
    fade.setColorAt(1, QColor(style.shine.red(), style.shine.green(), style.shine.blue(), 0));
    painter.fillPath(letters.intersected(upper), fade);
  }
  painter.restore();
}

}  // namespace drawassets
