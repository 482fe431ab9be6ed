// Pictures of any format through Qt's image reader and its plug-ins, from regular files only.
#include "pictures/picturefile.h"

#include <QFile>
#include <QImageReader>

#include "desktop/filenames.h"

QByteArray PictureFormatOf(const std::filesystem::path& name) {
  QFile file;
  if (OpenToRead(file, name)) return {};
  return QImageReader::imageFormat(&file);
}

PicturesRead ReadPictures(const std::filesystem::path& name, std::size_t maxPictures) {
  QFile file;
  if (const auto reason = OpenToRead(file, name)) return {{}, *reason};
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  PicturesRead read;
  QImage picture;
  // An animation moves to its next frame by itself; a multi-page file is moved on.
  while (read.pictures.size() < maxPictures && reader.read(&picture)) {
    read.pictures.push_back(picture.convertToFormat(QImage::Format_ARGB32));
    if (!reader.jumpToNextImage() && !reader.supportsAnimation()) break;
  }
  if (read.pictures.empty()) read.error = reader.errorString();
  return read;
}
