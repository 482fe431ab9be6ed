// Reading a bitmap file: the fast path for 24-bit rows, Qt's reader for the rest.
#include "game/bitmapfile.h"

#include <QFile>
#include <QImageReader>
#include <optional>

#include "game/bmplayout.h"

namespace {

const QString kNoRows = QStringLiteral("The file ends before its first row of pixels.");

BitmapRead ReadWithQt(QFile& file) {
  QImageReader reader(&file, "bmp");
  reader.setAutoDetectImageFormat(false);
  const QImage image = file.seek(0) ? reader.read() : QImage();
  if (image.isNull()) return {{}, reader.errorString()};
  return {image.convertToFormat(QImage::Format_RGB32), {}};
}

// The same limit as Qt's reader, so that a picture too large for it is refused alike.
std::uint64_t PictureByteLimit() { return std::uint64_t(std::max(0, QImageReader::allocationLimit())) << 20; }

std::optional<Bgr24Layout> Bgr24LayoutOf(QFile& file) {
  const QByteArray head = file.read(static_cast<qint64>(kBmpHeadSize));
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(head.constData()), static_cast<std::size_t>(head.size()));
  return FindBgr24Layout(bytes, static_cast<std::uint64_t>(std::max<qint64>(0, file.size())), PictureByteLimit());
}

// The stored rows land in a 24-bit picture whose lines have the file's padding, one read a row,
// bottom-up files from the last line; Qt's converter then widens them to 32 bits. The lines of
// rows missing from a file cut short stay black.
std::optional<QImage> ReadRows(QFile& file, const Bgr24Layout& layout) {
  QImage rows(layout.width, layout.height, QImage::Format_BGR888);
  const auto stride = static_cast<qint64>(layout.rowStride);
  if (rows.isNull() || rows.bytesPerLine() != stride || !file.seek(static_cast<qint64>(layout.pixelOffset)))
    return std::nullopt;
  if (layout.rowsPresent < layout.height) rows.fill(Qt::black);
  for (int row = 0; row < layout.rowsPresent; ++row) {
    const int line = layout.topDown ? row : layout.height - 1 - row;
    if (file.read(reinterpret_cast<char*>(rows.scanLine(line)), stride) != stride) return std::nullopt;
  }
  QImage picture = rows.convertToFormat(QImage::Format_RGB32);
  if (picture.isNull()) return std::nullopt;
  return picture;
}

}  // namespace

BitmapRead ReadBitmapFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString()};
  if (const auto layout = Bgr24LayoutOf(file)) {
    if (layout->rowsPresent == 0) return {{}, kNoRows};
    if (auto picture = ReadRows(file, *layout)) return {std::move(*picture), {}};
  }
  return ReadWithQt(file);
}
