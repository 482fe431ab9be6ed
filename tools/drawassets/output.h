// Writing the drawn pictures: reproducible BMP and PNG files in an output folder.
#pragma once

#include <QImage>
#include <QString>

namespace drawassets {

// Creates `folder` (and its parents) below the output root; false on failure.
bool MakeFolder(const QString& root, const QString& folder);

// Saves an opaque picture as a 24-bit uncompressed BMP; false on failure.
bool SaveBmp(const QImage& picture, const QString& path);

// Saves a picture as PNG without any varying metadata; false on failure.
bool SavePng(const QImage& picture, const QString& path);

// The same, its pixels stored without compression: for a picture the game decodes at each start,
// where unpacking would cost more than reading the larger file.
bool SaveStoredPng(const QImage& picture, const QString& path);

// Writes text bytes exactly; false on failure.
bool SaveText(const QByteArray& text, const QString& path);

}  // namespace drawassets
