// Small bitmaps made in memory for the widget tests.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

inline QImage SolidImage(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The bytes of a bitmap file holding `image`, as Qt writes it.
inline QByteArray BmpBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "bmp");
  return bytes;
}

inline QByteArray BmpOf(QSize size, QRgb colour) { return BmpBytes(SolidImage(size, colour)); }
