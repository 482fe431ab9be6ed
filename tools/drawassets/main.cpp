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
// The largest size of the window icon, which the game decodes at each start on X11; the larger
// ones are only installed into the icon theme.
constexpr int kLargestWindowIcon = 128;

// The chain stops at the first picture that cannot be saved, and those after it are not even
// drawn.
bool WritePictures(const QString& root) {
  if (!MakeFolder(root, "pictures")) return false;
  const QString dir = root + "/pictures/";
  return SaveBmp(PopUpStrip(), dir + "popup.bmp") && SaveBmp(PieStrip(), dir + "pie.bmp") &&
         SaveBmp(CountStrip(), dir + "count.bmp") && SaveBmp(NumbersStrip(), dir + "numbers.bmp") &&
         SaveBmp(AgainPicture(), dir + "again.bmp") && SaveBmp(OverPicture(), dir + "over.bmp") &&
         SaveBmp(FootPicture(), dir + "foot.bmp") && SaveBmp(BannerPicture(), dir + "banner.bmp") &&
         SaveBmp(ScoreWordPicture(), dir + "scoreword.bmp") && SaveBmp(TimeWordPicture(), dir + "timeword.bmp");
}

// Each cursor becomes two files that share a stem, one ending in -bits.png and one in -mask.png.
bool WriteCursors(const QString& root) {
  if (!MakeFolder(root, "cursors")) return false;
  for (const CursorPicture& cursor : GameCursors()) {
    const QString stem = root + "/cursors/" + cursor.name;
    if (!SavePng(cursor.bits, stem + "-bits.png") || !SavePng(cursor.mask, stem + "-mask.png")) return false;
  }
  return true;
}

bool WriteIcons(const QString& root) {
  if (!MakeFolder(root, "icons")) return false;
  for (const int size : kIconSizes) {
    const QString path = QString("%1/icons/splatto-%2.png").arg(root).arg(size);
    const QImage picture = IconPicture(size);
    // Sizes up to 128 are stored uncompressed for quick decoding; 256 and 512 are compressed.
    if (!(size <= kLargestWindowIcon ? SaveStoredPng(picture, path) : SavePng(picture, path))) return false;
  }
  return SaveText(IconSvg(), root + "/icons/splatto.svg");
}

}  // namespace

// Exits 0 when all is written, 1 when fonts are missing or a write fails, and 2 on wrong usage.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawassets OUTDIR\n");
    return 2;
  }
  // Drawing needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Must come after the variable is set, since the constructor chooses the platform plugin.
  QGuiApplication app(argc, argv);
  // Checked before any folder is made, so missing fonts stop the run instead of leaving pictures
  // without their words.
  if (!LettersAvailable()) {
    std::fprintf(stderr,
                 "drawassets: the DejaVu fonts are missing (install fonts-dejavu-core and fonts-dejavu-extra)\n");
    return 1;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  // The groups run in this order and the first failure skips the rest; files already written stay
  // in place.
  if (!WritePictures(root) || !WriteCursors(root) || !WriteIcons(root)) {
    std::fprintf(stderr, "drawassets: cannot write the pictures below %s\n", argv[1]);
    return 1;
  }
  return 0;
}
