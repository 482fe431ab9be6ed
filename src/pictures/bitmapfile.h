// Reading a Windows bitmap file, and nothing else, into a picture of 32 bits a pixel.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>
#include <filesystem>

struct BitmapRead {
  QImage image;   // Format_RGB32; null when the file could not be read
  QString error;  // why, when the image is null: the system's or the reader's reason
};

// Uncompressed 24-bit files are read straight into the picture; every other file goes to Qt's
// bitmap reader. The name's suffix and the bytes never select another format, so no image
// plug-in is ever loaded. Only a regular file is opened: a pipe or a device is refused.
BitmapRead ReadBitmapFile(const std::filesystem::path& fileName);

// The same for the whole of an open device that can seek, such as a buffer.
BitmapRead ReadBitmap(QIODevice& device);
// A built-in picture from the embedded resources (":/pictures/..."), which are not files of the
// system and so are not opened like the files users name; a null picture when it is missing.
QImage ReadBuiltInBitmap(const QString& resource);
