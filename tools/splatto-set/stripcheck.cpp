// Strip size warnings, printed for the author.
#include "stripcheck.h"

#include <iostream>

#include "pictures/bitmapfile.h"

std::vector<std::string> SizeWarningLines(Strip kind, int width, int height) {
  std::vector<std::string> lines;
  for (const std::string& warning : StripSizeWarnings(kind, width, height)) lines.push_back("warning: " + warning);
  return lines;
}

void WarnAboutStrip(Strip kind, const std::filesystem::path& bitmap, const std::filesystem::path& shownName) {
  const std::string name = shownName.string();
  const std::string role(ShapeOf(kind).role);
  const BitmapRead read = ReadBitmapFile(bitmap);
  if (read.image.isNull()) {
    std::cerr << "splatto-set: warning: " << name << ": the " << role
              << " does not decode as a bitmap: " << read.error.toStdString() << '\n';
    return;
  }
  const int width = read.image.width();
  const int height = read.image.height();
  for (const std::string& line : SizeWarningLines(kind, width, height)) {
    std::cerr << "splatto-set: " << name << ": " << role << " " << width << " x " << height << ": " << line << '\n';
  }
}
