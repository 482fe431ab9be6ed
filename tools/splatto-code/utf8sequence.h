// Stepping through pasted UTF-8 text one character at a time, by the system's own decoder.
#pragma once

#include <cstddef>
#include <string_view>

// The length of the UTF-8 character that starts at `at` (at < text.size()); an ASCII byte, or a
// byte that starts no valid character, counts as one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
