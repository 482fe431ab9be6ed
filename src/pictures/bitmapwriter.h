// Writing pictures to files as a NamedOutput, so a failure leaves an existing file as it was
// and a link at the name is replaced, not written through: bitmaps as uncompressed 24-bit
// files (the kind every reader of the set format and the game's own fast path read), and any
// other format Qt writes.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <optional>

#include "files/namedoutput.h"

// The picture with any transparency laid over `background`, at 32 bits a pixel without alpha.
QImage FlattenedOnto(const QImage& picture, const QColor& background);

// The bytes of `picture` in `format`; nothing, with the writer's reason, when it cannot.
std::optional<QByteArray> EncodePicture(const QImage& picture, const char* format, QString& reason);

// Writes `picture` in `format` ("png", ...) as `name` under `rules`; the reason when it fails (the
// caller names the file as it spells it).
std::optional<QString> WritePictureFile(const QImage& picture, const std::filesystem::path& name, const char* format,
                                        const OutputRules& rules = {});

// Writes `picture`, transparent parts over white, as a 24-bit uncompressed bitmap file.
std::optional<QString> WriteBitmapFile(const QImage& picture, const std::filesystem::path& name,
                                       const OutputRules& rules = {});
