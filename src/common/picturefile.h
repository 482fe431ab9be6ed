// Reading a picture file of any format Qt reads, told by its bytes rather than its name.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// The format the file's bytes show ("bmp", "png", "gif", ...); empty when Qt reads none.
QByteArray PictureFormatOf(const QString& fileName);

struct PicturesRead {
  std::vector<QImage> pictures;  // in the file's order; an animated GIF holds several
  QString error;                 // naming the file and the reason when there are none
};

// Every picture the file holds, or only the first.
PicturesRead ReadPictures(const QString& fileName, bool firstOnly = false);
