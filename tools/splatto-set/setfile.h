// Reading a set file for the tool: the checked record and the bytes of its two bitmaps.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>
#include <variant>

#include "imageset/format.h"

struct OpenedSet {
  ImageSetFile file;
  QByteArray bitmap1;  // the pop-up strip's bitmap file
  QByteArray bitmap2;  // the pie strip's bitmap file
};

// The set in `name`, located as the game's loader locates it, or why it cannot be used.
std::variant<OpenedSet, std::string> ReadSetFile(const std::filesystem::path& name);
