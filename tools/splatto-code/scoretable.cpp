// Verifying entries, giving each valid code to its earliest mail, and keeping one row per player.
#include "scoretable.h"

#include <algorithm>

#include "codecheck.h"
#include "mailtext.h"

namespace {

// Whether a mail at a time was sent before another: a mail without a date comes after every
// dated one.
bool Earlier(bool dated, std::int64_t time, bool otherDated, std::int64_t otherTime) {
  return dated && (!otherDated || time < otherTime);
}

// Whether a score from a mail at a time beats another: higher, or as high and sent earlier.
bool Beats(std::int32_t score, bool dated, std::int64_t time, std::int32_t otherScore, bool otherDated,
           std::int64_t otherTime) {
  if (score != otherScore) return score > otherScore;
  return Earlier(dated, time, otherDated, otherTime);
}

bool Dated(const Submission& mail) { return !mail.date.empty(); }

struct Player {
  std::string name;
  std::int32_t best = 0;
  std::string date;
  std::int64_t time = 0;
  bool dated = false;
  int codes = 0;
};

// The players of the codes' mails: the same address or the same name (both case-folded) is the
// same player; a mail that carries the address of one and the name of another joins the two.
class Players {
 public:
  void count(const Submission& mail, std::int32_t score) {
    Player& player = players_[playerFor(mail)];
    const bool dated = Dated(mail);
    if (player.codes == 0 || Beats(score, dated, mail.time, player.best, player.dated, player.time)) {
      player.name = mail.name;
      player.best = score;
      player.date = mail.date;
      player.time = mail.time;
      player.dated = dated;
    }
    ++player.codes;
  }

  std::vector<const Player*> counted() const {
    std::vector<const Player*> counted;
    for (std::size_t i = 0; i < players_.size(); ++i) {
      if (root(i) == i && players_[i].codes > 0) counted.push_back(&players_[i]);
    }
    return counted;
  }

 private:
  std::size_t root(std::size_t player) const {
    while (mergedInto_[player] != player) player = mergedInto_[player];
    return player;
  }

  std::optional<std::size_t> known(const std::unordered_map<std::string, std::size_t>& keys,
                                   const std::string& key) const {
    if (key.empty()) return std::nullopt;
    const auto found = keys.find(key);
    if (found == keys.end()) return std::nullopt;
    return root(found->second);
  }

  std::size_t playerFor(const Submission& mail) {
    const std::string addressKey = mail.address.empty() ? std::string() : FoldedKey(mail.address);
    const std::string nameKey = mail.name.empty() ? std::string() : FoldedKey(mail.name);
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

  void merge(std::size_t into, std::size_t from) {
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

  std::vector<Player> players_;
  std::vector<std::size_t> mergedInto_;  // a player's own index until merged into another
  std::unordered_map<std::string, std::size_t> byAddress_;
  std::unordered_map<std::string, std::size_t> byName_;
};

std::string SentBefore(const std::string& code, const Submission& by) {
  return code + ": sent before, by " + (by.name.empty() ? std::string("(no name)") : by.name);
}

}  // namespace

std::optional<std::string> ScoreTable::add(const Submission& submission, const LeaveOut& leaveOut) {
  if (!submission.code) return "no score code";
  const CodeCheck check = CheckCode(*submission.code);
  if (check.verdict != CodeVerdict::Valid) return VerifyLine(check);
  const auto held = claims_.find(check.code);
  if (held == claims_.end()) {
    claims_.emplace(check.code, Claim{submission, check.score, read_++});
    return std::nullopt;
  }
  Claim& holder = held->second;
  if (!Earlier(Dated(submission), submission.time, Dated(holder.mail), holder.mail.time)) {
    return SentBefore(check.code, holder.mail);
  }
  if (leaveOut) leaveOut(holder.mail, SentBefore(check.code, submission));
  holder = Claim{submission, check.score, read_++};
  return std::nullopt;
}

// The players are made from the codes' mails in the order they were read, so that a mail that
// lost its code to an earlier one joins no players.
std::vector<TableRow> ScoreTable::ranked() const {
  std::vector<const Claim*> claims;
  claims.reserve(claims_.size());
  for (const auto& [code, claim] : claims_) claims.push_back(&claim);
  std::sort(claims.begin(), claims.end(), [](const Claim* a, const Claim* b) { return a->order < b->order; });
  Players players;
  for (const Claim* claim : claims) players.count(claim->mail, claim->score);

  std::vector<const Player*> order = players.counted();
  std::stable_sort(order.begin(), order.end(), [](const Player* a, const Player* b) {
    if (a->best != b->best || a->dated != b->dated || a->time != b->time) {
      return Beats(a->best, a->dated, a->time, b->best, b->dated, b->time);
    }
    return FoldedKey(a->name) < FoldedKey(b->name);
  });
  std::vector<TableRow> rows;
  rows.reserve(order.size());
  for (const Player* player : order) {
    const int rank =
        !rows.empty() && rows.back().score == player->best ? rows.back().rank : static_cast<int>(rows.size()) + 1;
    rows.push_back({rank, player->name, player->best, player->date, player->codes});
  }
  return rows;
}
