// The table: which entries count, for whom, and in what order.
#include "scoretable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testcodes.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

// These tests put submissions straight into a ScoreTable, without mails or a program run, and
// compare the ranked rows and the reasons for entries left out. Mail builds a submission, where a
// time of 0 means that time and date stay unset, and Rows reduces the table to the fields
// compared. add returns nothing when an entry counts and the reason when it does not. An entry
// that counted at first can still lose its code to a mail read later but sent earlier; that is
// told through the LeaveOut callback.
Submission Mail(std::string name, std::string address, std::string code, std::int64_t time = 0) {
  Submission submission;
  submission.where = "box, mail";
  submission.name = std::move(name);
  submission.address = std::move(address);
  submission.code = std::move(code);
  if (time != 0) {
    submission.time = time;
    submission.date = "day " + std::to_string(time);
  }
  return submission;
}

// The date is not among these fields, so a test that cares about it looks at ranked() itself.
struct Shown {
  int rank;
  std::string name;
  std::int32_t score;
  int codes;
  bool operator==(const Shown&) const = default;
};

std::vector<Shown> Rows(const ScoreTable& table) {
  std::vector<Shown> shown;
  for (const TableRow& row : table.ranked()) shown.push_back({row.rank, row.name, row.score, row.codes});
  return shown;
}

TEST(ScoreTable, OneRowPerPlayerWithTheBestScoreRankedAndEqualScoresSharingARank) {
  ScoreTable table;
  EXPECT_FALSE(table.add(Mail("Ann", "ann@example.org", CodeFor(100, 1), 10)));
  EXPECT_FALSE(table.add(Mail("Bob", "bob@example.org", CodeFor(300, 2), 20)));
  EXPECT_FALSE(table.add(Mail("Ann A.", "ANN@Example.org", CodeFor(400, 3), 30)));  // same address
  EXPECT_FALSE(table.add(Mail("bob", "other@example.org", CodeFor(200, 4), 40)));   // same name
  EXPECT_FALSE(table.add(Mail("Cy", "cy@example.org", CodeFor(300, 5), 15)));       // as high as Bob, earlier
  // Ann's mails join by address and Bob's by name, each ignoring case, and the best mail gives the
  // row its name. Cy and Bob share rank 2 with 300; Cy's time 15 comes before Bob's 20, so Cy
  // stands first.
  EXPECT_EQ(Rows(table), (std::vector<Shown>{{1, "Ann A.", 400, 2}, {2, "Cy", 300, 1}, {2, "Bob", 300, 2}}));
  EXPECT_EQ(table.ranked()[0].date, "day 30");
}

TEST(ScoreTable, AMailWithOnePlayersAddressAndAnothersNameJoinsThem) {
  ScoreTable table;
  EXPECT_FALSE(table.add(Mail("Ann", "ann@example.org", CodeFor(100, 1), 10)));
  EXPECT_FALSE(table.add(Mail("Annie", "annie@example.org", CodeFor(400, 2), 20)));
  EXPECT_FALSE(table.add(Mail("Annie", "ann@example.org", CodeFor(200, 3), 30)));
  // The third mail has Ann's address and Annie's name, so all three become one player: 3 codes,
  // with name and score from the mail with 400.
  EXPECT_EQ(Rows(table), (std::vector<Shown>{{1, "Annie", 400, 3}}));
}

TEST(ScoreTable, EntriesThatDoNotCountAreLeftOutWithTheReason) {
  ScoreTable table;
  const std::string code = CodeFor(460, 7);
  ASSERT_FALSE(table.add(Mail("Ann", "ann@example.org", code, 10)));
  std::string broken = CodeFor(460, 8);
  broken[3] = broken[3] == 'A' ? 'B' : 'A';

  Submission noCode = Mail("Dee", "dee@example.org", "");
  // Mail has set an empty string; reset makes the code absent, as for a mail in which none was
  // found.
  noCode.code.reset();
  EXPECT_THAT(table.add(noCode), Optional(std::string("no score code")));
  EXPECT_THAT(table.add(Mail("Dee", "dee@example.org", broken)), Optional(HasSubstr(": not valid: ")));
  EXPECT_THAT(table.add(Mail("Dee", "dee@example.org", CodeFor(461))),
              Optional(HasSubstr("valid code, but not a score the game can make (score 461)")));
  EXPECT_THAT(table.add(Mail("Dee", "dee@example.org", CodeFor(-460))), Optional(HasSubstr("not a score the game")));
  std::string lower = code;
  // This works because a code is made of capital letters only.
  for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
  // Letter case and a leading space do not make a new code: it is recognised as Ann's and reported
  // in its usual capitals.
  EXPECT_THAT(table.add(Mail("Eve", "eve@example.org", " " + lower)), Optional(code + ": sent before, by Ann"));
  EXPECT_EQ(Rows(table), (std::vector<Shown>{{1, "Ann", 460, 1}}));
}

TEST(ScoreTable, AMailWithoutADateRanksAfterADatedOneOfTheSameScore) {
  ScoreTable table;
  ASSERT_FALSE(table.add(Mail("Undated", "u@example.org", CodeFor(50, 1))));
  ASSERT_FALSE(table.add(Mail("Dated", "d@example.org", CodeFor(50, 2), 99)));
  ASSERT_FALSE(table.add(Mail("Zed", "", CodeFor(50, 3))));
  // The date settles only the order among equal scores; all three keep rank 1.
  EXPECT_EQ(Rows(table), (std::vector<Shown>{{1, "Dated", 50, 1}, {1, "Undated", 50, 1}, {1, "Zed", 50, 1}}));
}

// A copied code belongs to the mail with the earliest date, whatever the order they are read
// in; as early mails go by the order read, and a mail without a date comes after every dated one.
TEST(ScoreTable, ACopiedCodeGoesToTheEarliestMail) {
  const std::string code = CodeFor(300, 11);
  struct Sent {
    std::string name;
    std::int64_t time;  // 0: no date
  };
  struct Case {
    std::string what;
    std::vector<Sent> mails;  // in the order read
    std::string credited;
    std::vector<std::string> leftOut;  // in the order the report names them
  };
  const Case cases[] = {
      {"the earlier read first", {{"Ann", 10}, {"Bob", 20}}, "Ann", {"Bob"}},
      {"the earlier read last", {{"Bob", 20}, {"Ann", 10}}, "Ann", {"Bob"}},
      {"the earliest read in the middle", {{"Bob", 20}, {"Ann", 10}, {"Cy", 30}}, "Ann", {"Bob", "Cy"}},
      {"as early: the first read", {{"Bob", 10}, {"Ann", 10}}, "Bob", {"Ann"}},
      {"no date comes last", {{"Bob", 0}, {"Ann", 99}}, "Ann", {"Bob"}},
      {"no date, read first", {{"Ann", 99}, {"Bob", 0}}, "Ann", {"Bob"}},
      {"two without a date: the first read", {{"Bob", 0}, {"Ann", 0}}, "Bob", {"Ann"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreTable table;
    std::vector<std::string> leftOut;
    // "earlier" is the mail read earlier, which has just lost the code to the one being added.
    const ScoreTable::LeaveOut leaveOut = [&leftOut, &code](const Submission& earlier, const std::string& reason) {
      EXPECT_THAT(reason, ::testing::StartsWith(code + ": sent before, by "));
      leftOut.push_back(earlier.name);
    };
    for (const Sent& sent : c.mails) {
      // Losers arrive in two ways: the callback names one already in the table, the return value
      // the one being added. With Bob at 20, Ann at 10 and Cy at 30, adding Ann reports Bob
      // through the callback, then Cy's own add returns a reason, which gives Bob, Cy.
      if (table.add(Mail(sent.name, sent.name + "@example.org", code, sent.time), leaveOut)) {
        leftOut.push_back(sent.name);
      }
    }
    EXPECT_EQ(Rows(table), (std::vector<Shown>{{1, c.credited, 300, 1}}));
    EXPECT_EQ(leftOut, c.leftOut);
  }
}

// The mail that loses its code to an earlier one counts for nothing: not for its sender's best
// score, nor to join players.
TEST(ScoreTable, AMailThatLosesItsCodeCountsForNothing) {
  ScoreTable table;
  const std::string copied = CodeFor(400, 12);
  std::vector<std::string> reasons;
  const ScoreTable::LeaveOut leaveOut = [&reasons](const Submission& earlier, const std::string& reason) {
    reasons.push_back(earlier.name + ": " + reason);
  };
  ASSERT_FALSE(table.add(Mail("Bob", "bob@example.org", CodeFor(100, 13), 5), leaveOut));
  // Bob's name with Ann's address: while this mail counts, it ties that address to Bob and gives
  // him 400.
  ASSERT_FALSE(table.add(Mail("Bob", "ann@example.org", copied, 30), leaveOut));
  ASSERT_FALSE(table.add(Mail("Ann", "ann@example.org", copied, 20), leaveOut));
  EXPECT_EQ(reasons, (std::vector<std::string>{"Bob: " + copied + ": sent before, by Ann"}));
  // Once Ann's mail of time 20 takes the code, Bob falls back to his 100 and the tie is gone;
  // otherwise both would share one row.
  EXPECT_EQ(Rows(table), (std::vector<Shown>{{1, "Ann", 400, 1}, {2, "Bob", 100, 1}}));
}

}  // namespace
