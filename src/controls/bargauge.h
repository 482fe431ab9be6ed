// BarGauge: a framed bar that shows how far an operation has come, with its percentage.
#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

#include "controls/gaugemath.h"

enum class TBorderStyle : std::uint8_t { bsNone = 0, bsSingle = 1 };

// Each property is read with its own name (MinValue()) and written with set + name
// (setMinValue()). Writing the stored value does nothing; any other value is stored and the
// gauge repaints before the write returns (repaint(), not update()). MinValue and MaxValue
// take any values in any order and leave Progress alone. A Progress outside
// MinValue..MaxValue is dropped, and a stored Progress repaints only when the whole
// percentage changes.
//
// The gauge paints every pixel of its bounds (Qt::WA_OpaquePaintEvent): the sunken edge in
// the palette's Dark (shadow) and Light (highlight) colours, a black frame, the bar in
// ForeColor over BackColor, and the percentage in the widget's font and WindowText colour.
class BarGauge : public QWidget {
  Q_OBJECT

 public:
  explicit BarGauge(QWidget* parent = nullptr);

  std::int32_t MinValue() const { return minValue_; }
  void setMinValue(std::int32_t value);
  std::int32_t MaxValue() const { return maxValue_; }
  void setMaxValue(std::int32_t value);
  std::int32_t Progress() const { return progress_; }
  void setProgress(std::int32_t value);
  bool ShowText() const { return showText_; }
  void setShowText(bool value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void setBorderStyle(TBorderStyle value);
  QColor ForeColor() const { return foreColor_; }
  void setForeColor(const QColor& value);
  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& value);
  bool Ctl3D() const { return ctl3D_; }
  void setCtl3D(bool value);
  TBarKind Kind() const { return kind_; }
  void setKind(TBarKind value);

  // The whole percentage the gauge shows; see ::GetPercent.
  std::int16_t GetPercent() const;

  // How many times the gauge has painted itself, for callers that watch its drawing cost.
  int PaintCount() const { return paintCount_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Stores value in field and repaints, unless the field already holds it.
  template <typename T>
  void Store(T& field, const T& value);

  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 100;
  std::int32_t progress_ = 0;
  bool showText_ = true;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  QColor foreColor_ = Qt::black;
  QColor backColor_ = Qt::white;
  bool ctl3D_ = true;
  TBarKind kind_ = TBarKind::bkHorizontal;
  int paintCount_ = 0;
};
