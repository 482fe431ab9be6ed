// Checking the strips for info and build --check: what the holes will show when a strip is not
// one of the sizes the game shows as drawn, or when the two strips together leave a trace.
#pragma once

#include <QImage>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "imageset/stripgeometry.h"

// The warnings about the pop-up strip and the pie strip, each starting "warning: ": the size
// warnings of each strip (`perStrip`, pop-up first), or one warning in their place when the two
// look swapped; then those about the pair (`pair`). A strip that did not decode is a null picture
// and gets none.
struct StripWarnings {
  std::array<std::vector<std::string>, 2> perStrip;
  std::vector<std::string> pair;
};
StripWarnings WarningLines(const QImage& popUp, const QImage& pie);

// Decodes the two bitmap files and prints their warnings on standard error, naming each strip
// as the author gave it in `shownNames` (the pictures they were converted from).
void WarnAboutStrips(const std::array<std::filesystem::path, 2>& bitmaps,
                     const std::array<std::filesystem::path, 2>& shownNames);
