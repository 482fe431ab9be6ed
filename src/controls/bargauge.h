// BarGauge: a framed bar that shows how far an operation has come, with its percentage.
#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

#include "controls/gaugemath.h"

// Each property is read with its own name (minValue()) and written with set + name
// (setMinValue()). Writing the stored value does nothing; any other value is stored and the
// gauge repaints before the write returns (repaint(), not update()). minValue and maxValue
// take any values in any order and leave progress alone. A progress outside
// minValue..maxValue is dropped, and a stored progress repaints only when the whole
// percentage changes.
//
// The gauge paints every pixel of its bounds (Qt::WA_OpaquePaintEvent): the sunken edge in
// the palette's Dark (shadow) and Light (highlight) colours, a black frame, the bar in
// foreColor over backColor, and the percentage in the widget's font and WindowText colour.
class BarGauge : public QWidget {
  Q_OBJECT

 public:
  // Whether the gauge is framed: with None the bar fills the whole widget.
  enum class BorderStyle : std::uint8_t { None = 0, Single = 1 };

  explicit BarGauge(QWidget* parent = nullptr);

  std::int32_t minValue() const { return minValue_; }
  void setMinValue(std::int32_t value);
  std::int32_t maxValue() const { return maxValue_; }
  void setMaxValue(std::int32_t value);
  std::int32_t progress() const { return progress_; }
  void setProgress(std::int32_t value);
  bool showText() const { return showText_; }
  void setShowText(bool value);
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle value);
  QColor foreColor() const { return foreColor_; }
  void setForeColor(const QColor& value);
  QColor backColor() const { return backColor_; }
  void setBackColor(const QColor& value);
  // Whether a framed gauge has the sunken edge outside its black frame.
  bool sunkenEdge() const { return sunkenEdge_; }
  void setSunkenEdge(bool value);
  BarKind kind() const { return kind_; }
  void setKind(BarKind value);

  // The whole percentage the gauge shows; see ::GetPercent.
  std::int16_t getPercent() const;

  // How many times the gauge has painted itself, for callers that watch its drawing cost.
  int paintCount() const { return paintCount_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Stores value in field and repaints, unless the field already holds it.
  template <typename T>
  void storeAndRepaint(T& field, const T& value);

  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 100;
  std::int32_t progress_ = 0;
  bool showText_ = true;
  BorderStyle borderStyle_ = BorderStyle::Single;
  QColor foreColor_ = Qt::black;
  QColor backColor_ = Qt::white;
  bool sunkenEdge_ = true;
  BarKind kind_ = BarKind::Horizontal;
  int paintCount_ = 0;
};
