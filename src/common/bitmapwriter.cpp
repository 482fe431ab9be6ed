// Writing 24-bit bitmap files with Qt's writer, through a save file.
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

std::optional<QString> WriteBitmapFile(const QImage& picture, const QString& fileName) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return fileName + QStringLiteral(": ") + file.errorString();
  // Qt's bitmap writer stores pictures of more than 8 bits a pixel as uncompressed 24-bit rows.
  QImageWriter writer(&file, "bmp");
  if (!writer.write(FlattenedOnto(picture, Qt::white))) {
    file.cancelWriting();
    return fileName + QStringLiteral(": ") + writer.errorString();
  }
  if (!file.commit()) return fileName + QStringLiteral(": ") + file.errorString();
  return std::nullopt;
}
