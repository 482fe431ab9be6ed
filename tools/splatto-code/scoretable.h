// The high-score table: every code verified, one row per player, ranked.
#pragma once

#include <cstdint>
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
  // Verifies the submission's code and counts it for its player; the reason when it does not
  // enter the table (no code, not valid, not a score the game can make, sent before).
  std::optional<std::string> add(const Submission& submission);

  // Best score first; equal scores by the earlier mail, then by name.
  std::vector<TableRow> ranked() const;

 private:
  struct Player {
    std::string name;
    std::int32_t best = 0;
    std::string date;
    std::int64_t time = 0;
    bool dated = false;
    int codes = 0;
  };

  std::size_t playerFor(const Submission& submission);
  std::size_t root(std::size_t player) const;
  void merge(std::size_t into, std::size_t from);

  std::vector<Player> players_;
  std::vector<std::size_t> mergedInto_;  // a player's own index until merged into another
  std::unordered_map<std::string, std::size_t> byAddress_;
  std::unordered_map<std::string, std::size_t> byName_;
  std::unordered_map<std::string, std::size_t> seenCodes_;  // code -> who sent it first
};
