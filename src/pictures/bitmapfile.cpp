// Reading a bitmap file: the fast path for 24-bit rows, Qt's reader for the rest.
#include "pictures/bitmapfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <optional>
#include <vector>

#include "desktop/filenames.h"
#include "pictures/bmplayout.h"

namespace {

// Rows of 24-bit files are read this many bytes at a time: few reads, and a buffer that fits the cache.
constexpr qint64 kBandBytes = 256 * 1024;

// A file that ends before its pixels do cannot be read: filled in, it would show a picture the
// file does not hold.
const QString kCutShort = QStringLiteral("its pixel data is cut short");

// The same limit as Qt's reader, so that a picture too large for it is refused alike.
std::uint64_t PictureByteLimit() { return std::uint64_t(std::max(0, QImageReader::allocationLimit())) << 20; }

// A zeroed picture of the size and form the reader announces, for it to read into: Qt's reader
// leaves the lines that a run-length code stream skips or ends before as they are, so they show
// colour 0 rather than whatever the memory held. A null picture when the announced one is too
// large; the reader then refuses it.
QImage ZeroedPictureFor(const QImageReader& reader) {
  const QSize size = reader.size();
  const QImage::Format format = reader.imageFormat();
  const std::uint64_t bytes = std::uint64_t(std::max(0, size.width())) * std::uint64_t(std::max(0, size.height())) * 4;
  const std::uint64_t limit = PictureByteLimit();
  if (size.isEmpty() || format == QImage::Format_Invalid || (limit != 0 && bytes > limit)) return {};
  QImage picture(size, format);
  picture.fill(0);
  return picture;
}

// The file's bytes, as many as any picture within the limit can take: its headers, its colours
// and at most 4 bytes a pixel. Bytes behind those are never pixels.
QByteArray ReadPictureBytes(QIODevice& device) {
  constexpr std::uint64_t kHeadersAndColours = 64 * 1024;
  const std::uint64_t limit = PictureByteLimit();
  const auto size = static_cast<std::uint64_t>(std::max<qint64>(0, device.size()));
  if (limit == 0 || size <= limit + kHeadersAndColours) return device.readAll();
  return device.read(static_cast<qint64>(limit + kHeadersAndColours));
}

// The file is read first, to refuse one whose pixel data is cut short: Qt's reader would fill in
// what is missing without a word.
BitmapRead ReadWithQt(QIODevice& device) {
  if (!device.seek(0)) return {{}, device.errorString()};
  QBuffer file;
  file.setData(ReadPictureBytes(device));
  const QByteArray& bytes = file.data();
  if (!HoldsAllPixelData(
          std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()))))
    return {{}, kCutShort};
  file.open(QIODevice::ReadOnly);
  QImageReader reader(&file, "bmp");
  reader.setAutoDetectImageFormat(false);
  QImage image = ZeroedPictureFor(reader);
  if (!reader.read(&image)) image = QImage();
  if (image.isNull()) return {{}, reader.errorString()};
  return {image.convertToFormat(QImage::Format_RGB32), {}};
}

std::optional<Bgr24Layout> Bgr24LayoutOf(QIODevice& device) {
  const QByteArray head = device.read(static_cast<qint64>(kBmpHeadSize));
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(head.constData()), static_cast<std::size_t>(head.size()));
  return FindBgr24Layout(bytes, static_cast<std::uint64_t>(std::max<qint64>(0, device.size())), PictureByteLimit());
}

// The line of the picture that stored row `stored` goes to: bottom-up files fill from the last line.
std::span<std::uint32_t> LineFor(QImage& picture, const Bgr24Layout& layout, int stored) {
  const int line = layout.topDown ? stored : layout.height - 1 - stored;
  return std::span(reinterpret_cast<std::uint32_t*>(picture.scanLine(line)), std::size_t(layout.width));
}

// The stored rows are read a band at a time into one buffer and widened from there, so that the whole
// file is never held twice. There is one picture-sized allocation, whose fresh pages are much of the cost.
std::optional<QImage> ReadRows(QIODevice& device, const Bgr24Layout& layout) {
  QImage picture(layout.width, layout.height, QImage::Format_RGB32);
  const auto stride = static_cast<qint64>(layout.rowStride);
  if (picture.isNull() || !device.seek(static_cast<qint64>(layout.pixelOffset))) return std::nullopt;
  const int bandRows = static_cast<int>(std::max<qint64>(1, kBandBytes / stride));
  std::vector<std::uint8_t> band(static_cast<std::size_t>(stride * std::min(bandRows, layout.height)));
  for (int first = 0; first < layout.height; first += bandRows) {
    const int rows = std::min(bandRows, layout.height - first);
    if (device.read(reinterpret_cast<char*>(band.data()), stride * rows) != stride * rows) return std::nullopt;
    for (int i = 0; i < rows; ++i)
      ExpandBgr24Row(std::span(band.data() + i * stride, static_cast<std::size_t>(stride)),
                     LineFor(picture, layout, first + i));
  }
  return picture;
}

}  // namespace

BitmapRead ReadBitmap(QIODevice& device) {
  if (!device.seek(0)) return {{}, device.errorString()};
  if (const auto layout = Bgr24LayoutOf(device)) {
    if (layout->rowsPresent < layout->height) return {{}, kCutShort};
    if (auto picture = ReadRows(device, *layout)) return {std::move(*picture), {}};
  }
  return ReadWithQt(device);
}

BitmapRead ReadBitmapFile(const std::filesystem::path& fileName) {
  QFile file;
  if (auto reason = OpenToRead(file, fileName)) return {{}, *reason};
  return ReadBitmap(file);
}

QImage ReadBuiltInBitmap(const QString& resource) {
  QFile file(resource);
  return file.open(QIODevice::ReadOnly) ? ReadBitmap(file).image : QImage();
}
