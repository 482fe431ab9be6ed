// Strip warnings, printed for the author.
#include "stripcheck.h"
#include "cli/commandwords.h"

#include <iostream>
#include <optional>
#include <span>

#include "pictures/bitmapfile.h"

namespace {

// The index order shared by perStrip, bitmaps and shownNames: 0 is the pop-up strip, 1 the pie
// strip.
constexpr std::array<Strip, 2> kStrips{Strip::PopUp, Strip::Pie};

std::vector<std::string> Prefixed(std::vector<std::string> warnings) {
  for (std::string& warning : warnings) warning.insert(0, "warning: ");
  return warnings;
}

// The pop-up strip's bottom row as the holes read it, one pixel value a column.
std::vector<std::uint32_t> BottomRow(const QImage& popUp) {
  // Format_RGB32 stores four bytes a pixel, which is what allows the row to be read as 32-bit
  // values whatever format the bitmap had. The converted image must live until the vector has
  // copied the row.
  const QImage rgb = popUp.convertToFormat(QImage::Format_RGB32);
  // The picture must have at least kFrameRowsRead rows; WarningLines checks that before calling.
  const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(kFrameRowsRead - 1));
  return {row, row + rgb.width()};
}

}  // namespace

StripWarnings WarningLines(const QImage& popUp, const QImage& pie) {
  StripWarnings lines;
  // With one strip missing, only the size of the other can be judged; both comparisons of the pair
  // need two pictures.
  if (popUp.isNull() || pie.isNull()) {
    const std::array<const QImage*, 2> pictures{&popUp, &pie};
    for (std::size_t i = 0; i < kStrips.size(); ++i) {
      if (!pictures[i]->isNull()) {
        lines.perStrip[i] = Prefixed(StripSizeWarnings(kStrips[i], pictures[i]->width(), pictures[i]->height()));
      }
    }
    return lines;
  }
  // Returns before the size checks, which would measure each picture against the wrong strip's
  // sizes.
  if (auto swapped = SwappedStripsWarning(popUp.width(), popUp.height(), pie.width(), pie.height())) {
    lines.pair = Prefixed({std::move(*swapped)});
    return lines;
  }
  lines.perStrip[0] = Prefixed(StripSizeWarnings(Strip::PopUp, popUp.width(), popUp.height()));
  lines.perStrip[1] = Prefixed(StripSizeWarnings(Strip::Pie, pie.width(), pie.height()));
  if (popUp.height() >= kFrameRowsRead) {
    // Assigning loses nothing, as the only other warning in pair has already returned above.
    if (auto line = BottomRowWarning(pie.height(), BottomRow(popUp))) lines.pair = Prefixed({std::move(*line)});
  }
  return lines;
}

void WarnAboutStrips(const std::array<std::filesystem::path, 2>& bitmaps,
                     const std::array<std::filesystem::path, 2>& shownNames) {
  std::array<QImage, 2> pictures;
  for (std::size_t i = 0; i < kStrips.size(); ++i) {
    const BitmapRead read = ReadBitmapFile(bitmaps[i]);
    // A picture that failed is stored as well: WarningLines recognises the null image and still
    // checks the other strip.
    pictures[i] = read.image;
    if (read.image.isNull()) {
      std::cerr << "splatto-set: warning: " << ShownName(shownNames[i]) << ": the " << ShapeOf(kStrips[i]).role
                << " does not decode as a bitmap: " << read.error.toStdString() << '\n';
    }
  }
  const StripWarnings warnings = WarningLines(pictures[0], pictures[1]);
  for (std::size_t i = 0; i < kStrips.size(); ++i) {
    for (const std::string& line : warnings.perStrip[i]) {
      std::cerr << "splatto-set: " << ShownName(shownNames[i]) << ": " << ShapeOf(kStrips[i]).role << " "
                << pictures[i].width() << " x " << pictures[i].height() << ": " << line << '\n';
    }
  }
  for (const std::string& line : warnings.pair) std::cerr << "splatto-set: " << line << '\n';
}
