// The widget floor: the game's main window as a plain Qt program would build it, with no game code.
// The main window's widget tree (banner, counters, hole area, thirteen holes) showing the built-in
// pictures, read with a named format as the game reads them; each picture is a plain widget that
// paints the part of its surface asked for. The children carry the game's object names.
#pragma once

#include <QImage>
#include <QWidget>

class FloorPicture final : public QWidget {
 public:
  FloorPicture(QWidget* parent, const char* name, QRect geometry, QImage surface);
  QImage& surface() { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage surface_;
};

class FloorWindow final : public QWidget {
 public:
  FloorWindow();
  // The picture named as the game names its widget ("hole7", "timeCounter"), or nothing.
  FloorPicture* picture(const QString& name) const;
};
