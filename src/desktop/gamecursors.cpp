// The seven game cursors and the application icon, read from the embedded resources.
#include "desktop/gamecursors.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <array>

#include "desktop/deferredicon.h"
#include "desktop/windowsystem.h"

namespace {

struct CursorResource {
  const char* name;  // file stem below :/cursors/
  QPoint hotSpot;
};

// Cursors 1 to 7: the pie, the finger, the cross hair, the shotgun, two dart boards, the triangle.
constexpr std::array<CursorResource, 7> kCursors = {{
    {"piecur", {16, 16}},
    {"finger", {7, 3}},
    {"crosshair", {15, 14}},
    {"shotgun", {10, 0}},
    {"dartboard", {15, 15}},
    {"bigdartboard", {15, 15}},
    {"triangle", {13, 4}},
}};

constexpr int kCursorSize = 32;
// The window's icon: the sizes window managers show. Larger ones come from the installed icon
// theme; they are decoded when the platform first asks for one (X11 sends them all to the server
// with the window; a platform that shows no window icon never decodes them).
constexpr std::array<int, 7> kIconSizes = {16, 22, 24, 32, 48, 64, 128};

// A PNG resource, read as PNG only: guessing the format would load every image plug-in first.
QImage ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// One 32 x 32 one-bit plane, each pixel repeated to `scale` times its size: black pixels are set.
std::optional<QBitmap> LoadPlane(const QString& path, qreal scale) {
  const QImage plane = ReadPng(path);
  if (plane.isNull() || plane.size() != QSize(kCursorSize, kCursorSize)) return std::nullopt;
  const int side = qRound(kCursorSize * scale);
  return QBitmap::fromImage(plane.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                            Qt::MonoOnly | Qt::ThresholdDither);
}

// Qt's Wayland plug-in takes the picture's device pixel ratio for the buffer scale, and the hot
// spot in the cursor's logical pixels.
QCursor PictureCursor(const QBitmap& bits, const QBitmap& mask, QPoint hotSpot, qreal scale) {
  QPixmap picture = QPixmap::fromImage(CursorPicture(bits, mask));
  picture.setDevicePixelRatio(scale);
  return QCursor(picture, hotSpot.x(), hotSpot.y());
}

}  // namespace

QImage CursorPicture(const QBitmap& bits, const QBitmap& mask) {
  const QImage bitsPlane = bits.toImage().convertToFormat(QImage::Format_RGB32);
  const QImage maskPlane = mask.toImage().convertToFormat(QImage::Format_RGB32);
  QImage picture(bits.size(), QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const bool set = bitsPlane.pixel(x, y) == qRgb(0, 0, 0);
      const bool opaque = maskPlane.pixel(x, y) == qRgb(0, 0, 0);
      picture.setPixel(x, y, set ? qRgb(0, 0, 0) : opaque ? qRgb(255, 255, 255) : qRgba(0, 0, 0, 0));
    }
  }
  return picture;
}

std::optional<QCursor> LoadGameCursor(int number, qreal scale) {
  if (number < 1 || number > int(kCursors.size())) return std::nullopt;
  const CursorResource& resource = kCursors[std::size_t(number - 1)];
  const QString stem = QStringLiteral(":/cursors/%1").arg(QLatin1String(resource.name));
  const std::optional<QBitmap> bits = LoadPlane(stem + "-bits.png", scale);
  const std::optional<QBitmap> mask = LoadPlane(stem + "-mask.png", scale);
  if (!bits || !mask) return std::nullopt;
  if (OnWayland()) return PictureCursor(*bits, *mask, resource.hotSpot, scale);
  const QPoint hotSpot = (QPointF(resource.hotSpot) * scale).toPoint();
  return QCursor(*bits, *mask, hotSpot.x(), hotSpot.y());
}

std::optional<QCursor> LoadGameCursor(int number) {
  return LoadGameCursor(number, QGuiApplication::instance() ? qGuiApp->devicePixelRatio() : 1.0);
}

QIcon ApplicationIcon() {
  QList<QSize> sizes;
  for (const int size : kIconSizes) sizes.append(QSize(size, size));
  return DeferredIcon(sizes, [] {
    QIcon icon;
    for (const int size : kIconSizes)
      icon.addPixmap(QPixmap::fromImage(ReadPng(QStringLiteral(":/icons/splatto-%1.png").arg(size))));
    return icon;
  });
}
