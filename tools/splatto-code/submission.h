// What one mail or list line hands to the score table, and what the keeper's report names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Submission {
  std::string where;      // the input and the mail's number or the line's, for the report
  std::string name;       // the name the table shows, cleaned
  std::string address;    // the sender's address, cleaned; empty for a list line
  std::string date;       // "YYYY-MM-DD HH:MM" in UTC, or empty when the mail has none
  std::int64_t time = 0;  // seconds since 1970 of that date; only meaningful with a date
  std::string messageId;  // cleaned, without angle brackets
  std::optional<std::string> code;
  std::uint64_t cutSize = 0;  // the whole mail's size when only its first bytes were read, else 0
  std::uint64_t cutAt = 0;    // how many of its first bytes were read then
};
