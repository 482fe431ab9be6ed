// Property rules and painting of the bar gauge.
#include "controls/bargauge.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Paints a framed progress bar and decides when a property change is worth a repaint. Setters
// store a value and repaint at once, while setProgress first compares whole percentages.
// paintEvent then works inward: the frames shrink a working rectangle, SplitBar divides what is
// left into two fills, and the text goes on top.
constexpr int kCreationSize = 100;

// QRect's two-point constructor takes inclusive corners, so an exclusive right of 100 becomes
// pixel column 99.
QRect ToQRect(const GaugeRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// Fills r solidly; an empty or inverted rectangle draws nothing.
void Fill(QPainter& painter, const GaugeRect& r, const QColor& color) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  painter.fillRect(ToQRect(r), color);
}

// A one-pixel frame on the border of r: left and top in topLeft, right and bottom in
// bottomRight, the top-right and bottom-left corners in bottomRight too. Then r shrinks by one.
void DrawFrame(QPainter& painter, GaugeRect& r, const QColor& topLeft, const QColor& bottomRight) {
  // The topLeft strips stop one pixel short, leaving both shared corners to bottomRight.
  Fill(painter, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  Fill(painter, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  Fill(painter, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
  Fill(painter, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

}  // namespace

BarGauge::BarGauge(QWidget* parent) : QWidget(parent) {
  // Qt no longer erases the background first, so paintEvent has to cover the bounds itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kCreationSize, kCreationSize);
}

template <typename T>
void BarGauge::storeAndRepaint(T& field, const T& value) {
  if (field == value) return;
  // Stored before repaint(), which paints synchronously and reads the field.
  field = value;
  repaint();
}

void BarGauge::setMinValue(std::int32_t value) { storeAndRepaint(minValue_, value); }
void BarGauge::setMaxValue(std::int32_t value) { storeAndRepaint(maxValue_, value); }
void BarGauge::setShowText(bool value) { storeAndRepaint(showText_, value); }
void BarGauge::setBorderStyle(BorderStyle value) { storeAndRepaint(borderStyle_, value); }
void BarGauge::setForeColor(const QColor& value) { storeAndRepaint(foreColor_, value); }
void BarGauge::setBackColor(const QColor& value) { storeAndRepaint(backColor_, value); }
void BarGauge::setSunkenEdge(bool value) { storeAndRepaint(sunkenEdge_, value); }
void BarGauge::setKind(BarKind value) { storeAndRepaint(kind_, value); }

void BarGauge::setProgress(std::int32_t value) {
  // With minValue above maxValue every value fails one of these tests, so progress stays as it
  // was.
  if (value == progress_ || value < minValue_ || value > maxValue_) return;
  const std::int16_t old = getPercent();
  progress_ = value;
  // In a range of 0 to 1000, going from 500 to 505 stays at 50 percent: stored, but not repainted.
  if (getPercent() != old) repaint();
}

std::int16_t BarGauge::getPercent() const { return ::GetPercent(minValue_, maxValue_, progress_); }

void BarGauge::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  const GaugeRect control{0, 0, width(), height()};
  GaugeRect inner = control;
  if (borderStyle_ == BorderStyle::Single) {
    if (sunkenEdge_) {
      // Each DrawFrame shrinks inner, so the order puts the edge outside the black frame; a
      // 100-pixel side leaves 2 to 98.
      DrawFrame(painter, inner, palette().color(QPalette::Dark), palette().color(QPalette::Light));
    }
    DrawFrame(painter, inner, Qt::black, Qt::black);
  }
  const std::int16_t percent = getPercent();
  const BarFills fills = SplitBar(control, inner, kind_, percent);
  Fill(painter, fills.fore, foreColor_);
  Fill(painter, fills.back, backColor_);
  if (!showText_ || inner.right <= inner.left || inner.bottom <= inner.top) return;
  const QString text = QString::fromStdString(GaugeText(percent));
  const QFontMetrics metrics(font());
  const int x = (width() + 1 - metrics.horizontalAdvance(text)) / 2;
  const int y = (height() + 1 - metrics.height()) / 2;
  // Keeps text wider than the bar off the frame.
  painter.setClipRect(ToQRect(inner));
  painter.setPen(palette().color(foregroundRole()));
  // drawText takes the baseline, hence the ascent added to the top.
  painter.drawText(x, y + metrics.ascent(), text);
}
