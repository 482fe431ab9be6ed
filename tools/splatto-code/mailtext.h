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

// The columns the text takes on a terminal: two for an East Asian wide or fullwidth character,
// none for a combining mark or another character of no width, one for the rest.
std::size_t DisplayWidth(std::string_view text);

// Whether the text shows anything: not only blanks, characters of no width (such as lone
// combining marks) and the fillers that are drawn as nothing (Hangul and Braille blanks).
bool ShowsSomething(std::string_view text);
