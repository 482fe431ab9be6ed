// What the first two command-line parameters ask for at start-up.
#pragma once

#include <optional>
#include <string>

struct StartRequest {
  bool loadSet = false;              // "-s" or "-K": load the set named by the second parameter
  std::string setName;               // may be empty: then the loader asks
  std::optional<std::string> popUp;  // a first parameter ending in BMP: the pop-up strip
  std::optional<std::string> pie;    // a second parameter ending in BMP: the pie strip
};

// The switches are compared case-sensitively; the BMP test looks only at the last three
// characters of an upper-case copy (letters a to z), so no full stop is needed before them.
StartRequest ParseCommandLine(const std::string& first, const std::string& second);
