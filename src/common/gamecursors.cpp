// The seven game cursors and the application icon, read from the embedded resources.
#include "common/gamecursors.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <array>

namespace {

struct CursorResource {
  const char* name;  // file stem below :/cursors/
  QPoint hotSpot;
};

// Cursors 1 to 7: the pie, the finger, the cross hair, the shotgun, two dart boards, the triangle.
constexpr std::array<CursorResource, 7> kCursors = {{
    {"piecur", {16, 16}},
    {"finger", {7, 3}},
    {"_3", {15, 14}},
    {"_4", {10, 0}},
    {"_5", {15, 15}},
    {"_6", {15, 15}},
    {"_7", {13, 4}},
}};

constexpr int kCursorSize = 32;
// The window's icon: the sizes window managers show. Larger ones come from the installed icon
// theme; each size here is decoded at start-up and sent to the X server with the window.
constexpr std::array<int, 7> kIconSizes = {16, 22, 24, 32, 48, 64, 128};

// A PNG resource, read as PNG only: guessing the format would load every image plug-in first.
QImage readPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// One 32 x 32 one-bit plane, each pixel repeated to `scale` times its size: black pixels are set.
std::optional<QBitmap> loadPlane(const QString& path, qreal scale) {
  const QImage plane = readPng(path);
  if (plane.isNull() || plane.size() != QSize(kCursorSize, kCursorSize)) return std::nullopt;
  const int side = qRound(kCursorSize * scale);
  return QBitmap::fromImage(plane.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                            Qt::MonoOnly | Qt::ThresholdDither);
}

}  // namespace

std::optional<QCursor> LoadGameCursor(int number, qreal scale) {
  if (number < 1 || number > int(kCursors.size())) return std::nullopt;
  const CursorResource& resource = kCursors[std::size_t(number - 1)];
  const QString stem = QStringLiteral(":/cursors/%1").arg(QLatin1String(resource.name));
  const std::optional<QBitmap> bits = loadPlane(stem + "-bits.png", scale);
  const std::optional<QBitmap> mask = loadPlane(stem + "-mask.png", scale);
  if (!bits || !mask) return std::nullopt;
  const QPoint hotSpot = (QPointF(resource.hotSpot) * scale).toPoint();
  return QCursor(*bits, *mask, hotSpot.x(), hotSpot.y());
}

std::optional<QCursor> LoadGameCursor(int number) {
  return LoadGameCursor(number, QGuiApplication::instance() ? qGuiApp->devicePixelRatio() : 1.0);
}

QIcon applicationIcon() {
  QIcon icon;
  for (const int size : kIconSizes)
    icon.addPixmap(QPixmap::fromImage(readPng(QStringLiteral(":/icons/splatto-%1.png").arg(size))));
  return icon;
}
