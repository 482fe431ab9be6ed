// The widget floor's window: panels, pictures and holes at the game's places.
#include "floorwindow.h"

#include <QPaintEvent>
#include <QPainter>
#include <array>

namespace {

// Builds a fixed-size window from plain child widgets: coloured panels and, inside them, pictures
// at fixed places relative to their parent. The pictures are composed once, in the constructor,
// and painting just copies the exposed part of a ready surface. Each widget is owned by its Qt
// parent, and picture() finds one again by the object name it was given.
QWidget* Panel(QWidget* parent, QRect geometry, Qt::GlobalColor colour) {
  auto* panel = new QWidget(parent);
  panel->setGeometry(geometry);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, colour);
  panel->setPalette(palette);
  return panel;
}

QImage Bitmap(const char* name) {
  return QImage(QString::fromLatin1(name), "BMP").convertToFormat(QImage::Format_RGB32);
}

// A hole at rest: its rim below, the picture it shows above, on white.
QImage Hole(const QImage& picture, const QImage& foot) {
  // The rim starts at row 107 of 131, so 24 rows of it fit; the picture is drawn last and lies
  // over it where they meet.
  QImage hole(111, 131, QImage::Format_RGB32);
  hole.fill(Qt::white);
  QPainter painter(&hole);
  painter.drawImage(QPoint(0, 107), foot);
  painter.drawImage(QPoint(0, 0), picture);
  return hole;
}

// `cells` zero digits from the digit strip.
QImage Zeros(const QImage& digits, int cells) {
  QImage counter(30 * cells, 51, QImage::Format_RGB32);
  counter.fill(Qt::black);
  QPainter painter(&counter);
  for (int i = 0; i < cells; ++i) painter.drawImage(QPoint(30 * i, 0), digits, QRect(0, 0, 30, 51));
  return counter;
}

// Top left corners inside the hole area, in rows of four, five and four, 112 apart across and 130
// down. The last row ends at 262 + 131 = 393, within the area's 394.
constexpr std::array<QPoint, 13> kHoles{{{56, 2},
                                         {168, 2},
                                         {280, 2},
                                         {392, 2},
                                         {0, 132},
                                         {112, 132},
                                         {224, 132},
                                         {336, 132},
                                         {448, 132},
                                         {48, 262},
                                         {160, 262},
                                         {272, 262},
                                         {384, 262}}};

}  // namespace

FloorPicture::FloorPicture(QWidget* parent, const char* name, QRect geometry, QImage surface)
    : QWidget(parent), surface_(std::move(surface)) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(geometry);
  // Qt does not clear the background first, so paintEvent has to fill the whole exposed rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FloorPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Source and target are the same rectangle, so the surface is copied unscaled, pixel for pixel.
  painter.drawImage(event->rect(), surface_, event->rect());
}

FloorWindow::FloorWindow() {
  setFixedSize(591, 477);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  QWidget* bannerPanel = Panel(this, QRect(0, 0, 591, 81), Qt::black);
  new FloorPicture(bannerPanel, "banner", QRect(0, 0, 594, 31), Bitmap(":/pictures/banner.bmp"));
  QWidget* counterPanel = Panel(bannerPanel, QRect(96, 32, 441, 49), Qt::black);
  const QImage digits = Bitmap(":/pictures/numbers.bmp");
  // At y = -2 a picture 51 high loses its top two rows and fills the panel's 49 exactly.
  new FloorPicture(counterPanel, "scoreWord", QRect(0, -2, 119, 51), Bitmap(":/pictures/scoreword.bmp"));
  new FloorPicture(counterPanel, "scoreCounter", QRect(119, -2, 120, 51), Zeros(digits, 4));
  new FloorPicture(counterPanel, "timeWord", QRect(263, -2, 119, 51), Bitmap(":/pictures/timeword.bmp"));
  new FloorPicture(counterPanel, "timeCounter", QRect(381, -2, 60, 51), Zeros(digits, 2));
  QWidget* holeArea = Panel(this, QRect(16, 83, 561, 394), Qt::white);
  const QImage foot = Bitmap(":/pictures/foot.bmp");
  // QImage shares its pixels until one copy is written to, so the twelve holes showing `over` need
  // no picture each, and drawing on one surface leaves the others as they were.
  const QImage over = Hole(Bitmap(":/pictures/over.bmp"), foot);
  const QImage again = Hole(Bitmap(":/pictures/again.bmp"), foot);
  for (std::size_t i = 0; i < kHoles.size(); ++i) {
    // Names count from 1: index 6 is "hole7", the middle of the middle row, and the one that shows
    // `again`.
    const QByteArray name = "hole" + QByteArray::number(static_cast<int>(i + 1));
    new FloorPicture(holeArea, name.constData(), QRect(kHoles[i], QSize(111, 131)), i == 6 ? again : over);
  }
}

// The search goes down through the panels; the pictures are not direct children of the window.
FloorPicture* FloorWindow::picture(const QString& name) const { return findChild<FloorPicture*>(name); }
