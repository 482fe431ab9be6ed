// drawassets OUTDIR: draws every built-in picture, cursor and icon and writes them below OUTDIR.
#include "cursors.h"
#include "digits.h"
#include "icon.h"
#include "lettering.h"
#include "output.h"
#include "strips.h"
#include "words.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

using namespace drawassets;

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool writePictures(const QString& root) {
  if (!makeFolder(root, "pictures")) return false;
  const QString dir = root + "/pictures/";
  return saveBmp(moleStrip(), dir + "mole.bmp") && saveBmp(pieStrip(), dir + "pie.bmp") &&
         saveBmp(countStrip(), dir + "count.bmp") && saveBmp(numbersStrip(), dir + "numbers.bmp") &&
         saveBmp(againPicture(), dir + "again.bmp") && saveBmp(overPicture(), dir + "over.bmp") &&
         saveBmp(footPicture(), dir + "foot.bmp") && saveBmp(bannerPicture(), dir + "banner.bmp") &&
         saveBmp(scoreWordPicture(), dir + "scoreword.bmp") && saveBmp(timeWordPicture(), dir + "timeword.bmp");
}

bool writeCursors(const QString& root) {
  if (!makeFolder(root, "cursors")) return false;
  for (const CursorPicture& cursor : gameCursors()) {
    const QString stem = root + "/cursors/" + cursor.name;
    if (!savePng(cursor.bits, stem + "-bits.png") || !savePng(cursor.mask, stem + "-mask.png")) return false;
  }
  return true;
}

bool writeIcons(const QString& root) {
  if (!makeFolder(root, "icons")) return false;
  for (const int size : kIconSizes) {
    if (!savePng(iconPicture(size), QString("%1/icons/splatto-%2.png").arg(root).arg(size))) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawassets OUTDIR\n");
    return 2;
  }
  // Drawing needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!lettersAvailable()) {
    std::fprintf(stderr, "drawassets: the DejaVu fonts are missing (install fonts-dejavu-core)\n");
    return 1;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  if (!writePictures(root) || !writeCursors(root) || !writeIcons(root)) {
    std::fprintf(stderr, "drawassets: cannot write the pictures below %s\n", argv[1]);
    return 1;
  }
  return 0;
}
