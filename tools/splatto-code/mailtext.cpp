// Cleaning and folding mail text with GLib's Unicode functions.
#include "mailtext.h"

#include <glib.h>

#include "gobjectptr.h"

namespace {

// Repairs, cleans, folds and measures text of uncertain encoding. The functions that walk or fold
// characters first pass their input through AsUtf8, because GLib's UTF-8 functions expect valid
// input; CharacterCount leaves that to its caller. IsDropped is shared by CleanLine and
// ShowsSomething, so what one removes the other does not count as visible. Taken owns a string
// GLib allocated and turns null into an empty one.
std::string Taken(gchar* text) {
  const GText owner(text);
  return owner ? std::string(owner.get()) : std::string();
}

bool IsDropped(gunichar c) {
  const GUnicodeType type = g_unichar_type(c);
  return type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT || type == G_UNICODE_UNASSIGNED ||
         type == G_UNICODE_PRIVATE_USE || type == G_UNICODE_SURROGATE;
}

// Letters and symbols that take room but draw nothing: the Hangul fillers, the Braille blank.
bool IsFiller(gunichar c) { return c == 0x115F || c == 0x3164 || c == 0xFFA0 || c == 0x2800; }

}  // namespace

std::string AsUtf8(std::string_view text) {
  const auto length = static_cast<gssize>(text.size());
  if (g_utf8_validate(text.data(), length, nullptr)) return std::string(text);
  gsize written = 0;
  // A lone E9 byte, invalid as UTF-8, becomes é here. The conversion fails on bytes that
  // Windows-1252 leaves undefined, such as 81, and only then are broken sequences replaced.
  const GText converted(g_convert(text.data(), length, "UTF-8", "WINDOWS-1252", nullptr, &written, nullptr));
  if (converted) return std::string(converted.get(), written);
  return Taken(g_utf8_make_valid(text.data(), length));
}

std::string CleanLine(std::string_view text, std::size_t maxCharacters) {
  const std::string valid = AsUtf8(text);
  std::string line;
  std::size_t characters = 0;
  bool blankPending = false;
  for (const gchar* at = valid.c_str(); *at != '\0' && characters < maxCharacters; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    // Must precede IsDropped: tabs and newlines are control characters too, and would vanish
    // instead of separating words.
    if (g_unichar_isspace(c) || c == '\t') {
      blankPending = !line.empty();
      continue;
    }
    if (IsDropped(c)) continue;
    // A blank is written only once a visible character follows, so "  a \t b " becomes "a b".
    if (blankPending) {
      line += ' ';
      ++characters;
      blankPending = false;
      // The blank took the last place. With a limit of 2, "a b" stops at "a " and the trim below
      // leaves "a".
      if (characters == maxCharacters) break;
    }
    line.append(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
    ++characters;
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string FoldedKey(std::string_view text) {
  const std::string valid = AsUtf8(text);
  // NFKC turns fullwidth letters into plain ones before the case is folded, so fullwidth BOB and
  // "bob" share a key.
  const GText normal(g_utf8_normalize(valid.data(), static_cast<gssize>(valid.size()), G_NORMALIZE_NFKC));
  if (!normal) return valid;
  return Taken(g_utf8_casefold(normal.get(), -1));
}

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
}

std::size_t DisplayWidth(std::string_view text) {
  const std::string valid = AsUtf8(text);
  std::size_t width = 0;
  for (const gchar* at = valid.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    width += g_unichar_iszerowidth(c) ? 0 : g_unichar_iswide(c) ? 2 : 1;
  }
  return width;
}

bool ShowsSomething(std::string_view text) {
  const std::string valid = AsUtf8(text);
  for (const gchar* at = valid.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    // Fillers need their own test because Unicode classes them as letters or symbols, which the
    // other tests let through.
    if (!g_unichar_isspace(c) && !g_unichar_iszerowidth(c) && !IsFiller(c) && !IsDropped(c)) return true;
  }
  return false;
}
