// Writing picture files with Qt's writers into a pending file that takes the name when complete.
#include "pictures/bitmapwriter.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include "desktop/filenames.h"
#include "files/pendingfile.h"

QImage FlattenedOnto(const QImage& picture, const QColor& background) {
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.fill(background);
  QPainter painter(&flat);
  painter.drawImage(0, 0, picture);
  return flat;
}

std::optional<QString> WritePictureFile(const QImage& picture, const std::filesystem::path& name, const char* format) {
  const auto failure = [&name](const QString& reason) { return DisplayName(name) + QStringLiteral(": ") + reason; };
  std::error_code error;
  const auto pending = PendingFile::create(name, error);
  if (!pending) return failure(QString::fromStdString(error.message()));
  QFile file;
  if (!file.open(pending->file(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
    return failure(file.errorString());
  }
  QImageWriter writer(&file, format);
  if (!writer.write(picture)) return failure(writer.errorString());
  if (!file.flush()) return failure(file.errorString());
  file.close();
  error = pending->commit();
  if (error) return failure(QString::fromStdString(error.message()));
  return std::nullopt;
}

std::optional<QString> WriteBitmapFile(const QImage& picture, const std::filesystem::path& name) {
  // Qt's bitmap writer stores pictures of more than 8 bits a pixel as uncompressed 24-bit rows.
  return WritePictureFile(FlattenedOnto(picture, Qt::white), name, "bmp");
}
