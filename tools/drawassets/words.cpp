// The lettering on the black panel: the title banner and the words Score: and Time:.
#include "words.h"

#include "cream.h"
#include "lettering.h"

#include <QPainter>

namespace drawassets {
namespace {

QImage BlackPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  return picture;
}

// The title with each letter tilted and lifted a little: bouncy rather than stiff.
QPainterPath BouncyTitle(const QString& title) {
  QPainterPath letters;
  double x = 0;
  for (qsizetype i = 0; i < title.size(); ++i) {
    const QPainterPath letter = TextOutline(title.mid(i, 1), Face::HeavySans, 40);
    const double advance = letter.boundingRect().right() + 2;
    QTransform tilt;
    tilt.translate(x, (i % 2) ? -3.0 : 1.5);
    tilt.rotate((i % 2) ? 6.0 : -6.0);
    letters.addPath(tilt.map(letter));
    x += advance;
  }
  return letters;
}

// A red word on the counter panel, right-aligned against the digits beside it. Both words share one
// letter size; their top two rows are hidden by the panel, so the letters sit in rows 10 to 42.
QImage CounterWord(const QString& word) {
  QImage picture = BlackPicture(119, 51);
  QPainter painter(&picture);
  const QPainterPath letters = TextOutline(word, Face::HeavySans, 30);
  const QRectF bounds = letters.boundingRect();
  const QPainterPath placed = letters.translated(114 - bounds.right(), 38);
  QLinearGradient red(0, 14, 0, 39);
  red.setColorAt(0.0, QColor(255, 110, 90));
  red.setColorAt(0.5, QColor(240, 30, 30));
  red.setColorAt(1.0, QColor(170, 0, 10));
  LetterStyle style;
  style.fill = red;
  style.outline = QColor(90, 0, 0);
  style.outlineWidth = 1.0;
  style.shine = QColor(255, 255, 255, 90);
  PaintLettering(painter, placed, style);
  return picture;
}

}  // namespace

QImage BannerPicture() {
  QImage picture = BlackPicture(594, 31);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintSplash(painter, QPointF(297, 15), 96, 11, QColor(120, 10, 24));
  const QPainterPath title = Fitted(BouncyTitle("Splatto"), QRectF(187, 2, 220, 27));
  QLinearGradient cream(0, 2, 0, 29);
  cream.setColorAt(0.0, QColor(255, 255, 245));
  cream.setColorAt(0.55, QColor(255, 236, 190));
  cream.setColorAt(1.0, QColor(250, 190, 120));
  LetterStyle style;
  style.fill = cream;
  style.outline = QColor(220, 30, 40);
  style.outlineWidth = 1.5;
  style.shadow = QColor(120, 0, 20);
  style.shadowOffset = QPointF(1.5, 1.5);
  PaintLettering(painter, title, style);
  PaintPie(painter, QPointF(160, 18), 28, -12);
  PaintPie(painter, QPointF(434, 18), 28, 12);
  PaintDrops(painter, QPointF(160, 14), 22);
  PaintDrops(painter, QPointF(434, 14), 22);
  return picture;
}

QImage ScoreWordPicture() { return CounterWord("Score:"); }

QImage TimeWordPicture() { return CounterWord("Time:"); }

}  // namespace drawassets
