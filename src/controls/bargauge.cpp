// Property rules and painting of the bar gauge.
#include "controls/bargauge.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kCreationSize = 100;

QRect ToQRect(const GaugeRect& r) {
  return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

// Fills r solidly; an empty or inverted rectangle draws nothing.
void Fill(QPainter& painter, const GaugeRect& r, const QColor& color) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  painter.fillRect(ToQRect(r), color);
}

// A one-pixel frame on the border of r: left and top in topLeft, right and bottom in
// bottomRight, the top-right and bottom-left corners in bottomRight too. Then r shrinks by one.
void DrawFrame(QPainter& painter, GaugeRect& r, const QColor& topLeft, const QColor& bottomRight) {
  Fill(painter, {r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
  Fill(painter, {r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
  Fill(painter, {r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
  Fill(painter, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
  r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
}

}  // namespace

BarGauge::BarGauge(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kCreationSize, kCreationSize);
}

template <typename T>
void BarGauge::Store(T& field, const T& value) {
  if (field == value) return;
  field = value;
  repaint();
}

void BarGauge::setMinValue(std::int32_t value) { Store(minValue_, value); }
void BarGauge::setMaxValue(std::int32_t value) { Store(maxValue_, value); }
void BarGauge::setShowText(bool value) { Store(showText_, value); }
void BarGauge::setBorderStyle(TBorderStyle value) { Store(borderStyle_, value); }
void BarGauge::setForeColor(const QColor& value) { Store(foreColor_, value); }
void BarGauge::setBackColor(const QColor& value) { Store(backColor_, value); }
void BarGauge::setCtl3D(bool value) { Store(ctl3D_, value); }
void BarGauge::setKind(TBarKind value) { Store(kind_, value); }

void BarGauge::setProgress(std::int32_t value) {
  if (value == progress_ || value < minValue_ || value > maxValue_) return;
  const std::int16_t old = GetPercent();
  progress_ = value;
  if (GetPercent() != old) repaint();
}

std::int16_t BarGauge::GetPercent() const { return ::GetPercent(minValue_, maxValue_, progress_); }

void BarGauge::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  const GaugeRect control{0, 0, width(), height()};
  GaugeRect inner = control;
  if (borderStyle_ == TBorderStyle::bsSingle) {
    if (ctl3D_) {
      DrawFrame(painter, inner, palette().color(QPalette::Dark), palette().color(QPalette::Light));
    }
    DrawFrame(painter, inner, Qt::black, Qt::black);
  }
  const std::int16_t percent = GetPercent();
  const BarFills fills = SplitBar(control, inner, kind_, percent);
  Fill(painter, fills.Fore, foreColor_);
  Fill(painter, fills.Back, backColor_);
  if (!showText_ || inner.Right <= inner.Left || inner.Bottom <= inner.Top) return;
  const QString text = QString::fromStdString(GaugeText(percent));
  const QFontMetrics metrics(font());
  const int x = (width() + 1 - metrics.horizontalAdvance(text)) / 2;
  const int y = (height() + 1 - metrics.height()) / 2;
  painter.setClipRect(ToQRect(inner));
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(x, y + metrics.ascent(), text);
}
