// The widget floor of start-up: what the first paint must show and nothing else. The main window's
// widget tree (banner, counters, hole area, thirteen holes) with the built-in pictures, read with a
// named format as the game reads them, drawn by plain Qt widgets: no round, no commands, no dialogs.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <array>

namespace {

class Picture final : public QWidget {
 public:
  Picture(QWidget* parent, QRect geometry, QImage image) : QWidget(parent), image_(std::move(image)) {
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
  }

 private:
  QImage image_;
};

QWidget* Panel(QWidget* parent, QRect geometry, Qt::GlobalColor colour) {
  auto* panel = new QWidget(parent);
  panel->setGeometry(geometry);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, colour);
  panel->setPalette(palette);
  return panel;
}

QImage Bitmap(const char* name) { return QImage(QString::fromLatin1(name), "BMP"); }

// A hole at rest: its rim below, the picture it shows above, on white.
QImage Hole(const QImage& picture, const QImage& foot) {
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

constexpr std::array<QPoint, 13> kHoles{{{56, 2},    {168, 2},   {280, 2},   {392, 2},  {0, 132},
                                         {112, 132}, {224, 132}, {336, 132}, {448, 132}, {48, 262},
                                         {160, 262}, {272, 262}, {384, 262}}};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(591, 477);
  window.setAutoFillBackground(true);
  QWidget* bannerPanel = Panel(&window, QRect(0, 0, 591, 81), Qt::black);
  new Picture(bannerPanel, QRect(0, 0, 594, 31), Bitmap(":/pictures/banner.bmp"));
  QWidget* counterPanel = Panel(bannerPanel, QRect(96, 32, 441, 49), Qt::black);
  const QImage digits = Bitmap(":/pictures/numbers.bmp");
  new Picture(counterPanel, QRect(0, -2, 119, 51), Bitmap(":/pictures/scoreword.bmp"));
  new Picture(counterPanel, QRect(119, -2, 120, 51), Zeros(digits, 4));
  new Picture(counterPanel, QRect(263, -2, 119, 51), Bitmap(":/pictures/timeword.bmp"));
  new Picture(counterPanel, QRect(381, -2, 60, 51), Zeros(digits, 2));
  QWidget* holeArea = Panel(&window, QRect(16, 83, 561, 394), Qt::white);
  const QImage foot = Bitmap(":/pictures/foot.bmp");
  const QImage over = Hole(Bitmap(":/pictures/over.bmp"), foot);
  const QImage again = Hole(Bitmap(":/pictures/again.bmp"), foot);
  for (std::size_t i = 0; i < kHoles.size(); ++i) {
    new Picture(holeArea, QRect(kHoles[i], QSize(111, 131)), i == 6 ? again : over);
  }
  window.show();
  return app.exec();
}
