// Verifying entries and keeping one row per player.
#include "scoretable.h"

#include <algorithm>

#include "codecheck.h"
#include "mailtext.h"

namespace {

// Whether a score from a mail at a time beats another: higher, or as high and sent earlier
// (a mail without a date comes after every dated one).
bool Beats(std::int32_t score, bool dated, std::int64_t time, std::int32_t otherScore, bool otherDated,
           std::int64_t otherTime) {
  if (score != otherScore) return score > otherScore;
  return dated && (!otherDated || time < otherTime);
}

}  // namespace

std::optional<std::string> ScoreTable::add(const Submission& submission) {
  if (!submission.code) return "no score code";
  const CodeCheck check = CheckCode(*submission.code);
  if (check.verdict != CodeVerdict::Valid) return VerifyLine(check);
  if (const auto seen = seenCodes_.find(check.code); seen != seenCodes_.end()) {
    return check.code + ": sent before, by " + players_[root(seen->second)].name;
  }
  const std::size_t index = playerFor(submission);
  Player& player = players_[index];
  const bool dated = !submission.date.empty();
  if (player.codes == 0 || Beats(check.score, dated, submission.time, player.best, player.dated, player.time)) {
    player.name = submission.name;
    player.best = check.score;
    player.date = submission.date;
    player.time = submission.time;
    player.dated = dated;
  }
  ++player.codes;
  seenCodes_.emplace(check.code, index);
  return std::nullopt;
}

std::size_t ScoreTable::root(std::size_t player) const {
  while (mergedInto_[player] != player) player = mergedInto_[player];
  return player;
}

// The same address or the same name (both case-folded) is the same player; a mail that carries
// the address of one and the name of another joins the two.
std::size_t ScoreTable::playerFor(const Submission& submission) {
  const std::string addressKey = submission.address.empty() ? std::string() : FoldedKey(submission.address);
  const std::string nameKey = submission.name.empty() ? std::string() : FoldedKey(submission.name);
  const auto known = [this](const auto& keys, const std::string& key) -> std::optional<std::size_t> {
    if (key.empty()) return std::nullopt;
    const auto found = keys.find(key);
    if (found == keys.end()) return std::nullopt;
    return root(found->second);
  };
  const auto byAddress = known(byAddress_, addressKey);
  const auto byName = known(byName_, nameKey);
  std::size_t player = 0;
  if (byAddress && byName && *byAddress != *byName) {
    player = std::min(*byAddress, *byName);
    merge(player, std::max(*byAddress, *byName));
  } else if (byAddress || byName) {
    player = byAddress ? *byAddress : *byName;
  } else {
    player = players_.size();
    players_.emplace_back();
    mergedInto_.push_back(player);
  }
  if (!addressKey.empty()) byAddress_.insert_or_assign(addressKey, player);
  if (!nameKey.empty()) byName_.insert_or_assign(nameKey, player);
  return player;
}

void ScoreTable::merge(std::size_t into, std::size_t from) {
  Player& kept = players_[into];
  Player& gone = players_[from];
  if (Beats(gone.best, gone.dated, gone.time, kept.best, kept.dated, kept.time)) {
    kept.name = std::move(gone.name);
    kept.best = gone.best;
    kept.date = std::move(gone.date);
    kept.time = gone.time;
    kept.dated = gone.dated;
  }
  kept.codes += gone.codes;
  gone.codes = 0;
  mergedInto_[from] = into;
}

std::vector<TableRow> ScoreTable::ranked() const {
  std::vector<const Player*> order;
  for (std::size_t i = 0; i < players_.size(); ++i) {
    if (root(i) == i && players_[i].codes > 0) order.push_back(&players_[i]);
  }
  std::stable_sort(order.begin(), order.end(), [](const Player* a, const Player* b) {
    if (a->best != b->best || a->dated != b->dated || a->time != b->time) {
      return Beats(a->best, a->dated, a->time, b->best, b->dated, b->time);
    }
    return FoldedKey(a->name) < FoldedKey(b->name);
  });
  std::vector<TableRow> rows;
  rows.reserve(order.size());
  for (const Player* player : order) {
    const int rank = !rows.empty() && rows.back().score == player->best ? rows.back().rank
                                                                       : static_cast<int>(rows.size()) + 1;
    rows.push_back({rank, player->name, player->best, player->date, player->codes});
  }
  return rows;
}
