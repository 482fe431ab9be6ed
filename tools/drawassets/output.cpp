// Writing the drawn pictures: reproducible BMP and PNG files in an output folder.
#include "output.h"

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace drawassets {
namespace {

// Fixed resolution so that nothing in the file depends on the machine (72 dpi).
constexpr int kDotsPerMeter = 2835;

QImage WithFixedResolution(QImage picture) {
  picture.setDotsPerMeterX(kDotsPerMeter);
  picture.setDotsPerMeterY(kDotsPerMeter);
  return picture;
}

bool SaveImage(const QImage& picture, const QString& path, const char* format) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  if (!writer.write(WithFixedResolution(picture))) return false;
  return file.commit();
}

}  // namespace

bool MakeFolder(const QString& root, const QString& folder) {
  return QDir(root).mkpath(folder);
}

bool SaveBmp(const QImage& picture, const QString& path) {
  return SaveImage(picture.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

bool SavePng(const QImage& picture, const QString& path) {
  return SaveImage(picture, path, "PNG");
}

bool SaveText(const QByteArray& text, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text) != text.size()) return false;
  return file.commit();
}

}  // namespace drawassets
