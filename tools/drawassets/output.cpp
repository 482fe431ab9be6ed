// Writing the drawn pictures: reproducible BMP and PNG files in an output folder.
#include "output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <filesystem>
#include <string_view>

#include "files/namedoutput.h"

namespace drawassets {
namespace {

// Fixed resolution so that nothing in the file depends on the machine (72 dpi).
constexpr int kDotsPerMeter = 2835;

QImage WithFixedResolution(QImage picture) {
  picture.setDotsPerMeterX(kDotsPerMeter);
  picture.setDotsPerMeterY(kDotsPerMeter);
  return picture;
}

// Through the program's one safe writer: a failure leaves the committed file as it was.
bool SaveBytes(const QByteArray& bytes, const QString& path) {
  const std::filesystem::path name(QFile::encodeName(path).toStdString());
  return !WriteNamedFile(name, std::string_view(bytes.constData(), std::size_t(bytes.size())), {});
}

// `quality` as QImageWriter takes it; for PNG, 100 stores the pixels uncompressed.
bool SaveImage(const QImage& picture, const QString& path, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  return writer.write(WithFixedResolution(picture)) && SaveBytes(bytes, path);
}

}  // namespace

bool MakeFolder(const QString& root, const QString& folder) { return QDir(root).mkpath(folder); }

bool SaveBmp(const QImage& picture, const QString& path) {
  return SaveImage(picture.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

bool SavePng(const QImage& picture, const QString& path) { return SaveImage(picture, path, "PNG"); }

bool SaveStoredPng(const QImage& picture, const QString& path) { return SaveImage(picture, path, "PNG", 100); }

bool SaveText(const QByteArray& text, const QString& path) { return SaveBytes(text, path); }

}  // namespace drawassets
