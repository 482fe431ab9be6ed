// The lettering on the black panel: the title banner and the words Score: and Time:.
#include "words.h"

#include "cream.h"
#include "lettering.h"

#include <QPainter>

namespace drawassets {
namespace {

QImage blackPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  return picture;
}

// The title with each letter tilted and lifted a little: bouncy rather than stiff.
QPainterPath bouncyTitle(const QString& title) {
  QPainterPath letters;
  double x = 0;
  for (qsizetype i = 0; i < title.size(); ++i) {
    const QPainterPath letter = textOutline(title.mid(i, 1), Face::HeavySans, 40);
    const double advance = letter.boundingRect().right() + 2;
    QTransform tilt;
    tilt.translate(x, (i % 2) ? -2.0 : 1.0);
    tilt.rotate((i % 2) ? 5.0 : -5.0);
    letters.addPath(tilt.map(letter));
    x += advance;
  }
  return letters;
}

// A red word on the counter panel; its top two rows are hidden by the panel, so it sits lower.
QImage counterWord(const QString& word) {
  QImage picture = blackPicture(119, 51);
  QPainter painter(&picture);
  const QPainterPath letters = textOutline(word, Face::HeavySans, 64);
  const QRectF box(4, 11, 111, 30);
  QPainterPath placed = fitted(letters, box);
  placed.translate(box.right() - placed.boundingRect().right(), 0);
  QLinearGradient red(0, box.top(), 0, box.bottom());
  red.setColorAt(0.0, QColor(255, 110, 90));
  red.setColorAt(0.5, QColor(240, 30, 30));
  red.setColorAt(1.0, QColor(170, 0, 10));
  LetterStyle style;
  style.fill = red;
  style.outline = QColor(90, 0, 0);
  style.outlineWidth = 1.0;
  style.shine = QColor(255, 255, 255, 90);
  paintLettering(painter, placed, style);
  return picture;
}

}  // namespace

QImage bannerPicture() {
  QImage picture = blackPicture(594, 31);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath title = fitted(bouncyTitle("Splatto"), QRectF(197, 2, 200, 27));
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
  paintLettering(painter, title, style);
  paintPie(painter, QPointF(172, 17), 30, -12);
  paintPie(painter, QPointF(422, 17), 30, 12);
  return picture;
}

QImage scoreWordPicture() { return counterWord("Score:"); }

QImage timeWordPicture() { return counterWord("Time:"); }

}  // namespace drawassets
