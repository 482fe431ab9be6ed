// drawassets-lookalike FRESH COMMITTED: exits 0 when the redrawn picture FRESH looks like its
// committed copy, 1 with what differs when it does not, 2 when a file cannot be read. A scalable
// FRESH (SVG) is drawn at the size of COMMITTED.
#include "picturematch.h"

#include <QImageReader>
#include <cstdio>

namespace {

QImage ReadFresh(const QString& path, QSize committedSize) {
  QImageReader reader(path);
  if (reader.format() == "svg") reader.setScaledSize(committedSize);
  return reader.read();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: drawassets-lookalike FRESH COMMITTED\n");
    return 2;
  }
  const QImage committed(QString::fromLocal8Bit(argv[2]));
  const QImage fresh = ReadFresh(QString::fromLocal8Bit(argv[1]), committed.size());
  if (fresh.isNull() || committed.isNull()) {
    std::fprintf(stderr, "drawassets-lookalike: cannot read %s or %s\n", argv[1], argv[2]);
    return 2;
  }
  if (drawassets::LooksAlike(fresh, committed)) return 0;
  const drawassets::PictureDifference difference = drawassets::ComparePictures(fresh, committed);
  if (!difference.sameSize) {
    std::printf("%s: %dx%d, the committed picture is %dx%d\n", argv[1], fresh.width(), fresh.height(),
                committed.width(), committed.height());
  } else {
    std::printf("%s: %d pixels differ by more than %d (at most %d may), by up to %d\n", argv[1],
                difference.differingPixels, drawassets::kPixelBound, drawassets::AllowedDifferingPixels(committed),
                difference.largestDifference);
  }
  return 1;
}
