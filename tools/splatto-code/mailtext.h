// Text that comes from a mail, made fit to show and to compare.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text as UTF-8: as it is when it is valid, else read as Windows-1252 (the usual mislabelled
// charset), else with every broken sequence replaced by U+FFFD.
std::string AsUtf8(std::string_view text);

// One line of valid UTF-8 without control or invisible formatting characters (no terminal
// escapes, no direction overrides), blanks run together, at most maxCharacters characters.
std::string CleanLine(std::string_view text, std::size_t maxCharacters);

// The key under which two spellings are the same: compatibility-normalised and case-folded.
std::string FoldedKey(std::string_view text);

// The number of characters (not bytes) of valid UTF-8.
std::size_t CharacterCount(std::string_view text);
