// The high-score table: every code verified, one row per player, ranked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "submission.h"

struct TableRow {
  int rank = 0;  // equal scores share a rank: 1, 2, 2, 4
  std::string name;
  std::int32_t score = 0;  // the player's best
  std::string date;        // of the mail with the best score
  int codes = 0;           // valid codes the player sent
};

class ScoreTable {
 public:
  // An entry read earlier that a later one leaves out, with the reason.
  using LeaveOut = std::function<void(const Submission& earlier, const std::string& reason)>;

  // Verifies the submission's code and counts it for its player; the reason when it does not
  // enter the table (no code, not valid, not a score the game can make, sent before). A code
  // belongs to the mail with the earliest date that sent it, the first read of those as early;
  // a mail without a date comes after every dated one. When this submission takes a code from
  // an entry read before, that entry goes to `leaveOut`.
  std::optional<std::string> add(const Submission& submission, const LeaveOut& leaveOut = {});

  // Best score first; equal scores by the earlier mail, then by name.
  std::vector<TableRow> ranked() const;

 private:
  struct Claim {
    Submission mail;
    std::int32_t score = 0;
    std::uint64_t order = 0;  // the entry's place among those read
  };

  std::unordered_map<std::string, Claim> claims_;  // valid code -> the mail it belongs to
  std::uint64_t read_ = 0;
};
