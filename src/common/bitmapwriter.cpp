// Writing picture files with Qt's writers, through a save file.
#include "common/bitmapwriter.h"

#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

QImage FlattenedOnto(const QImage& picture, const QColor& background) {
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.fill(background);
  QPainter painter(&flat);
  painter.drawImage(0, 0, picture);
  return flat;
}

std::optional<QString> WritePictureFile(const QImage& picture, const QString& fileName, const char* format) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return fileName + QStringLiteral(": ") + file.errorString();
  QImageWriter writer(&file, format);
  if (!writer.write(picture)) {
    file.cancelWriting();
    return fileName + QStringLiteral(": ") + writer.errorString();
  }
  if (!file.commit()) return fileName + QStringLiteral(": ") + file.errorString();
  return std::nullopt;
}

std::optional<QString> WriteBitmapFile(const QImage& picture, const QString& fileName) {
  // Qt's bitmap writer stores pictures of more than 8 bits a pixel as uncompressed 24-bit rows.
  return WritePictureFile(FlattenedOnto(picture, Qt::white), fileName, "bmp");
}
