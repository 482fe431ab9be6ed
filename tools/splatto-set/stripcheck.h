// Checking a strip's size for info and build --check: what the holes will show when it is not
// one of the sizes the game shows as drawn.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "imageset/stripgeometry.h"

// The warnings for a strip of this size, each starting "warning: ".
std::vector<std::string> SizeWarningLines(Strip kind, int width, int height);

// Decodes the bitmap file `bitmap` and prints its warnings on standard error, naming the strip
// as the author gave it in `shownName` (the picture it was converted from).
void WarnAboutStrip(Strip kind, const std::filesystem::path& bitmap, const std::filesystem::path& shownName);
