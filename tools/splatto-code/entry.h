// Finding a player's entry in the text of a mail or a line: the score code and the name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The longest name the table shows, in characters.
constexpr std::size_t kMaxNameCharacters = 64;

struct BodyEntry {
  std::optional<std::string> code;  // the first token shaped like a score code
  std::optional<std::string> name;  // a name on a line of its own next to the code
};

// Reads a mail body (UTF-8 lines). A score code's shape: a run of at least 8 of the capitals A to
// P with no letter or digit on either side. Quoted lines ("> ...") of an earlier mail are passed
// over. The name is taken from the line right before or after the code's line: a "Name:" line first,
// else a short line that reads as a name (no greeting, no sentence, no address), the one after
// the code before the one before it.
BodyEntry FindBodyEntry(std::string_view body);

// The name the table shows for a mail: the body's name, else the sender's display name, else the
// part of the address before the "@" (the address itself is never published); a name that
// shows nothing once cleaned counts as none. Cleaned; may be empty when the mail gives nothing.
std::string PlayerName(const BodyEntry& entry, std::string_view displayName, std::string_view address);

struct LineEntry {
  std::string name;
  std::optional<std::string> code;
};

// One line of a plain list, NAME<TAB>CODE; nothing for a blank line or a "#" comment.
std::optional<LineEntry> ParseEntryLine(std::string_view line);
