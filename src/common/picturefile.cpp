// Pictures of any format through Qt's image reader and its plug-ins.
#include "common/picturefile.h"

#include <QFile>
#include <QImageReader>

QByteArray PictureFormatOf(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QImageReader::imageFormat(&file);
}

PicturesRead ReadPictures(const QString& fileName, std::size_t maxPictures) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {{}, fileName + QStringLiteral(": ") + file.errorString()};
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  PicturesRead read;
  QImage picture;
  // An animation moves to its next frame by itself; a multi-page file is moved on.
  while (read.pictures.size() < maxPictures && reader.read(&picture)) {
    read.pictures.push_back(picture.convertToFormat(QImage::Format_ARGB32));
    if (!reader.jumpToNextImage() && !reader.supportsAnimation()) break;
  }
  if (read.pictures.empty()) read.error = fileName + QStringLiteral(": ") + reader.errorString();
  return read;
}
