// UTF-8 characters measured by Windows' own converter, which refuses overlong forms, surrogates
// and code points past U+10FFFF as GLib does.
#include <windows.h>

#include "utf8sequence.h"

namespace {

// The length a lead byte announces; 0 for a byte that cannot start a character of two or more.
std::size_t AnnouncedLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[at]));
  if (length == 0 || text.size() - at < length) return 1;
  const int converted =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data() + at, static_cast<int>(length), nullptr, 0);
  return converted > 0 ? length : 1;
}
