// Writing picture files: encoded by Qt's writers, then written as a named output.
#include "pictures/bitmapwriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

QImage FlattenedOnto(const QImage& picture, const QColor& background) {
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.fill(background);
  QPainter painter(&flat);
  painter.drawImage(0, 0, picture);
  return flat;
}

std::optional<QByteArray> EncodePicture(const QImage& picture, const char* format, QString& reason) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(picture)) {
    reason = writer.errorString();
    return std::nullopt;
  }
  return bytes;
}

std::optional<QString> WritePictureFile(const QImage& picture, const std::filesystem::path& name, const char* format,
                                        const OutputRules& rules) {
  QString reason;
  const auto bytes = EncodePicture(picture, format, reason);
  if (!bytes) return reason;
  // Encoded whole first, so that a full disk is named by the system's reason.
  const std::error_code error =
      WriteNamedFile(name, std::string_view(bytes->constData(), std::size_t(bytes->size())), rules);
  if (error) return QString::fromStdString(error.message());
  return std::nullopt;
}

std::optional<QString> WriteBitmapFile(const QImage& picture, const std::filesystem::path& name,
                                       const OutputRules& rules) {
  // Qt's bitmap writer stores pictures of more than 8 bits a pixel as uncompressed 24-bit rows.
  return WritePictureFile(FlattenedOnto(picture, Qt::white), name, "bmp", rules);
}
