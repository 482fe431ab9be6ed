// Looking up the temporary folder in the environment.
#include "files/tempdir.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// GetTempDir chooses one of two searches by convention; both test entries with ValueIfNamed and
// finish the folder with WithSeparator. The Windows search works on a shortened upper-case copy of
// each entry. The Posix search reads the entries as they are and tries TEMP, then TMPDIR, then
// /tmp.
constexpr std::size_t kWorkingStringMax = 255;

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), [](char c) { return UpperAscii(c); });
  return result;
}

// The value of an entry named `name`; `anyCase` compares the name independent of case.
std::optional<std::string_view> ValueIfNamed(std::string_view entry, std::string_view name, bool anyCase) {
  // The size test keeps the index in range. For TEMP, "TEMPDIR=x" is refused because entry[4] is
  // 'D', not '='.
  if (entry.size() <= name.size() || entry[name.size()] != '=') return std::nullopt;
  const std::string_view entryName = entry.substr(0, name.size());
  // Only the entry's name is upper-cased, so with `anyCase` the caller must pass `name` in upper
  // case.
  if (anyCase ? UpperAscii(entryName) != name : entryName != name) return std::nullopt;
  return entry.substr(name.size() + 1);
}

std::string WithSeparator(std::string folder, char separator) {
  if (folder.empty() || folder.back() != separator) folder += separator;
  return folder;
}

std::string WindowsTempDir(std::span<const std::string> entries) {
  for (const auto& entry : entries) {
    // The cut counts the name and '=' too, so a TEMP value keeps at most 250 characters.
    const std::string working = UpperAscii(std::string_view(entry).substr(0, kWorkingStringMax));
    if (const auto value = ValueIfNamed(working, "TEMP", false)) return WithSeparator(std::string(*value), '\\');
  }
  return "\\";
}

// The value of the first entry named `name`, or nothing when that value is empty.
std::optional<std::string> Lookup(std::span<const std::string> entries, std::string_view name, bool anyCase) {
  for (const auto& entry : entries) {
    const auto value = ValueIfNamed(entry, name, anyCase);
    if (!value) continue;
    // An empty value ends the search; a later entry of the same name is not tried.
    if (value->empty()) return std::nullopt;
    return std::string(*value);
  }
  return std::nullopt;
}

std::string PosixTempDir(std::span<const std::string> entries) {
  auto folder = Lookup(entries, "TEMP", true);
  if (!folder) folder = Lookup(entries, "TMPDIR", false);
  return WithSeparator(folder.value_or("/tmp"), '/');
}

}  // namespace

std::string GetTempDir(std::span<const std::string> entries, PathConvention convention) {
  return convention == PathConvention::Windows ? WindowsTempDir(entries) : PosixTempDir(entries);
}
