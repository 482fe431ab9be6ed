// UTF-8 characters measured by GLib, which the mail reader links anyway.
#include "utf8sequence.h"

#include <glib.h>

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const gunichar c = g_utf8_get_char_validated(text.data() + at, static_cast<gssize>(text.size() - at));
  return c >= 0x80 && c < 0x110000 ? static_cast<std::size_t>(g_unichar_to_utf8(c, nullptr)) : 1;
}
