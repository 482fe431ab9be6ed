// Pictures of any format through Qt's image reader and its plug-ins.
#include "common/picturefile.h"

#include <QFile>
#include <QImageReader>

QByteArray PictureFormatOf(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QImageReader::imageFormat(&file);
}

PicturesRead ReadPictures(const QString& fileName, bool firstOnly) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {{}, fileName + QStringLiteral(": ") + file.errorString()};
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  PicturesRead read;
  QImage picture;
  while (reader.read(&picture)) {
    read.pictures.push_back(picture);
    if (firstOnly || !reader.jumpToNextImage()) break;
  }
  if (read.pictures.empty()) read.error = fileName + QStringLiteral(": ") + reader.errorString();
  return read;
}
