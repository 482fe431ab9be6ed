// Writing a picture as an uncompressed 24-bit Windows bitmap file, the kind every reader of
// the set format and the game's own fast path read.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

// The picture with any transparency laid over `background`, at 32 bits a pixel without alpha.
QImage FlattenedOnto(const QImage& picture, const QColor& background);

// Writes `picture` (transparent parts over white) to `fileName` under a temporary name first,
// so a failure leaves an existing file as it was. The reason, naming the file, when it fails.
std::optional<QString> WriteBitmapFile(const QImage& picture, const QString& fileName);
