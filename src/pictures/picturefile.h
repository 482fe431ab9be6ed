// Reading a picture file of any format Qt reads, told by its bytes rather than its name.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <filesystem>
#include <vector>

// The format the file's bytes show ("bmp", "png", "gif", ...); empty when Qt reads none or the
// name is not a regular file that can be read.
QByteArray PictureFormatOf(const std::filesystem::path& name);

struct PicturesRead {
  std::vector<QImage> pictures;  // Format_ARGB32, in the file's order; an animated GIF holds several
  QString error;                 // why there are none; the caller names the file as it spells it
};

// The pictures the file holds, at most `maxPictures` of them. A pipe or a device is refused.
PicturesRead ReadPictures(const std::filesystem::path& name, std::size_t maxPictures);
