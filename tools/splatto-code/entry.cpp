// Finding the code and the name in the text a player sent.
#include "entry.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glib.h>

#include "mailtext.h"

namespace {

// Cuts the text into trimmed lines, takes the first unquoted line holding a code-shaped word, and
// only then looks for a name on the two lines touching it. The lines are views into the caller's
// text, which must stay alive during the search; what is found is copied into strings. PlayerName
// then falls back to the sender's details when the body gave no usable name. ParseEntryLine is a
// separate path for tab-separated lists and leaves the shape of the code unchecked.
constexpr std::size_t kMinCodeLetters = 8;

// First words (case-folded) of the lines around a code that open or close a mail rather than
// name a player, in the languages players most often write in.
constexpr std::array<std::string_view, 34> kNotNames = {
    "hi",    "hello", "hey",   "dear",  "thanks", "thank", "cheers", "regards",   "best",      "kind",   "here",
    "my",    "this",  "i",     "sent",  "from",   "code",  "score",  "sincerely", "greetings", "bye",    "love",
    "grüße", "gruß",  "hallo", "danke", "mfg",    "salut", "merci",  "bonjour",   "ciao",      "saludos"};

// Each byte of a non-ASCII character counts as part of a word, so an accented letter touching a
// run of capitals makes one longer word that IsCodeShaped refuses.
bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80;
}

bool IsCodeShaped(std::string_view word) {
  if (word.size() < kMinCodeLetters) return false;
  for (const char c : word) {
    if (c < 'A' || c > 'P') return false;
  }
  return true;
}

std::optional<std::string> FindCodeToken(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && !IsWordByte(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && IsWordByte(line[at])) ++at;
    // The whole word is tested, never a part of it: "ABCDEFGHQ" is refused for its Q, not cut to
    // its first eight letters.
    const std::string_view word = line.substr(start, at - start);
    if (IsCodeShaped(word)) return std::string(word);
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // The "<=" gives text after a final line break its own empty line: "a\n" yields "a" and "", and
  // empty text yields one empty line.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(Trimmed(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

bool IsQuoted(std::string_view line) { return line.starts_with('>'); }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "Name: Jane", "name = Jane" or "NAME - Jane": the text after the label.
std::optional<std::string_view> LabelValue(std::string_view line) {
  constexpr std::string_view kLabel = "name";
  if (line.size() <= kLabel.size()) return std::nullopt;
  for (std::size_t i = 0; i < kLabel.size(); ++i) {
    if (LowerAscii(line[i]) != kLabel[i]) return std::nullopt;
  }
  const std::string_view rest = Trimmed(line.substr(kLabel.size()));
  // The sign must be the first thing after the label and any blanks, so "Names: Jane" and "name
  // Jane" are no labels.
  if (rest.empty() || (rest.front() != ':' && rest.front() != '=' && rest.front() != '-')) return std::nullopt;
  // A bare "Name:" gives an empty value, not nullopt, so UnlabelledName still sees a label and
  // does not take the line for a name.
  return rest.substr(1);
}

std::optional<std::string> LabelledName(std::string_view line) {
  const auto value = LabelValue(line);
  if (!value) return std::nullopt;
  std::string name = CleanLine(*value, kMaxNameCharacters);
  if (!ShowsSomething(name)) return std::nullopt;
  return name;
}

std::string FirstWordFolded(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && IsWordByte(line[end])) ++end;
  return FoldedKey(line.substr(0, end));
}

bool HasLetter(const std::string& text) {
  // The text must be valid UTF-8, because each step trusts the lead byte for its length. Letters
  // of any script count, while "12345" has none.
  for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    if (g_unichar_isalpha(g_utf8_get_char(at))) return true;
  }
  return false;
}

// A short line that reads as a name and nothing else.
std::optional<std::string> UnlabelledName(std::string_view line) {
  constexpr std::size_t kMaxWords = 4;
  if (line.empty() || IsQuoted(line) || line.starts_with("--") || FindCodeToken(line) || LabelValue(line)) {
    return std::nullopt;
  }
  if (line.find('@') != std::string_view::npos || line.find("://") != std::string_view::npos) return std::nullopt;
  // Such an ending marks a greeting or a sentence, as in "Well played!". A full stop is let
  // through, so "Jane D." can still be a name.
  if (std::string_view(":,;?!").find(line.back()) != std::string_view::npos) return std::nullopt;
  const std::string firstWord = FirstWordFolded(line);
  for (const std::string_view notName : kNotNames) {
    if (firstWord == FoldedKey(notName)) return std::nullopt;
  }
  // One character above the limit is kept so that the length check can tell a line that is too
  // long from one that just fits: it is refused, not shortened.
  const std::string name = CleanLine(line, kMaxNameCharacters + 1);
  std::size_t words = 1;
  // Words are spaces plus one: "Jane van der Berg" has three spaces, so four words, and just
  // passes.
  for (const char c : name) words += c == ' ' ? 1 : 0;
  if (CharacterCount(name) > kMaxNameCharacters || words > kMaxWords || !HasLetter(name) || !ShowsSomething(name)) {
    return std::nullopt;
  }
  return name;
}

// The line right before or after the code's line; none when it is quoted from an earlier mail.
std::string_view Neighbour(const std::vector<std::string_view>& lines, std::size_t codeLine, int step) {
  const auto at = static_cast<std::ptrdiff_t>(codeLine) + step;
  if (at < 0 || at >= static_cast<std::ptrdiff_t>(lines.size())) return {};
  const std::string_view line = lines[static_cast<std::size_t>(at)];
  // An empty view stands for a missing line and a quoted one alike; both name readers turn it
  // down.
  return IsQuoted(line) ? std::string_view() : line;
}

std::optional<std::string> NameNextTo(const std::vector<std::string_view>& lines, std::size_t codeLine) {
  const std::string_view after = Neighbour(lines, codeLine, 1);
  const std::string_view before = Neighbour(lines, codeLine, -1);
  if (auto name = LabelledName(after)) return name;
  if (auto name = LabelledName(before)) return name;
  if (auto name = UnlabelledName(after)) return name;
  return UnlabelledName(before);
}

}  // namespace

BodyEntry FindBodyEntry(std::string_view body) {
  const std::vector<std::string_view> lines = Lines(body);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsQuoted(lines[i])) continue;
    // The first code settles the result even when no name stands beside it; later lines are not
    // searched for a better pair.
    if (auto code = FindCodeToken(lines[i])) return {std::move(code), NameNextTo(lines, i)};
  }
  return {};
}

std::string PlayerName(const BodyEntry& entry, std::string_view displayName, std::string_view address) {
  if (entry.name && ShowsSomething(*entry.name)) return *entry.name;
  std::string name = CleanLine(displayName, kMaxNameCharacters);
  if (ShowsSomething(name)) return name;
  name = CleanLine(address.substr(0, address.find('@')), kMaxNameCharacters);
  return ShowsSomething(name) ? name : std::string();
}

std::optional<LineEntry> ParseEntryLine(std::string_view line) {
  // Trimming first also drops a trailing tab, so "Jane" followed by a lone tab is a name without a
  // code.
  const std::string_view trimmed = Trimmed(line);
  if (trimmed.empty() || trimmed.starts_with('#')) return std::nullopt;
  const std::size_t tab = trimmed.find('\t');
  // Without a tab the substr runs to the end, so the whole line becomes the name and the code
  // stays unset.
  LineEntry entry{CleanLine(trimmed.substr(0, tab), kMaxNameCharacters), std::nullopt};
  if (tab != std::string_view::npos) {
    const std::string_view code = Trimmed(trimmed.substr(tab + 1));
    if (!code.empty()) entry.code = std::string(code);
  }
  return entry;
}
