// Writing pictures to files under a temporary name first, so a failure leaves an existing file
// as it was: bitmaps as uncompressed 24-bit files (the kind every reader of the set format and
// the game's own fast path read), and any other format Qt writes.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

// The picture with any transparency laid over `background`, at 32 bits a pixel without alpha.
QImage FlattenedOnto(const QImage& picture, const QColor& background);

// Writes `picture` in `format` ("png", ...) to `fileName`; the reason, naming the file, when it fails.
std::optional<QString> WritePictureFile(const QImage& picture, const QString& fileName, const char* format);

// Writes `picture`, transparent parts over white, as a 24-bit uncompressed bitmap file.
std::optional<QString> WriteBitmapFile(const QImage& picture, const QString& fileName);
