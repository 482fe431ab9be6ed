// The table command on mail as mail programs send it, built here with GMime: encoded names,
// quoted-printable and base64, multipart and HTML-only mail, in an mbox, a Maildir and an .eml.
// Checks the ranking, the entries left out with what the keeper needs to answer, the escaping,
// and that the page opens in a real browser.
#include <glib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "mailmaker.h"
#include "programrun.h"
#include "testcodes.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Every test here runs the table command as a child process on the same twelve mails: ten in an
// mbox, one in a Maildir and one in an .eml. SetUp makes a fresh temporary folder and writes the
// inputs into it, table() builds the arguments, and RunProgram gives back the exit code, output
// and report to compare. The players' codes are members, so a test can name in its expected text
// the very code a mail carried. What a test writes, the browser's profile included, goes into that
// folder, which TearDown deletes.
class Mailboxes : public ::testing::Test {
 protected:
  void SetUp() override {
    // GLib fills in the X's and returns a string the caller must free, so it is copied into
    // folder_ before g_free. On failure it is null and the assertion ends SetUp before the inputs
    // are written.
    gchar* made = g_dir_make_tmp("splatto-table-XXXXXX", nullptr);
    ASSERT_NE(made, nullptr);
    folder_ = made;
    g_free(made);
    writeInputs();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The codes the players send; each score's code is drawn from its own seed.
  const std::string jorg120_ = CodeFor(120, 1), ann80_ = CodeFor(80, 2), bob150_ = CodeFor(150, 3);
  // 121 gets a code with matching check letters, yet it is a score the game cannot make, so it
  // reaches the report and not the table.
  const std::string mallory90_ = CodeFor(90, 4), jorg160_ = CodeFor(160, 5), odd121_ = CodeFor(121, 6);
  const std::string al100_ = CodeFor(100, 8), dana70_ = CodeFor(70, 9), eve110_ = CodeFor(110, 10);
  // Seed 7's code with one letter changed, set in writeInputs.
  std::string broken_;
  std::filesystem::path folder_, mbox_, maildir_, eml_;

  // The inputs come last and "table" is the second element, so a test can insert options at
  // begin() + 2 or append another input at the end.
  std::vector<std::string> table(const std::string& format) const {
    return {SPLATTO_CODE_PROGRAM, "table", "--format", format, mbox_.string(), maildir_.string(), eml_.string()};
  }

 private:
  void writeInputs() {
    // This starts GMime and has to come before the first TextPart or MakeMail.
    MailParserOptions();
    broken_ = CodeFor(70, 7);
    // Swapping A for B, and any other letter for A, always changes the code; writing a fixed A
    // would leave it valid whenever the letter was an A already.
    broken_[3] = broken_[3] == 'A' ? 'B' : 'A';
    std::vector<MailPtr> mails;
    // The place in this list is the number in the report: the sixth mail pushed is "mail 6" there,
    // so a mail added in between shifts the expected texts.
    mails.push_back(MakeMail("Jörg Müller", "jorg@example.org", 20, 9, "m1@example.org",
                             TextPart("plain", "Hallo,\nhier ist mein Code:\n" + jorg120_ + "\n\nGrüße\n")));
    // The Name: line in the body wins over the sender's name: the table shows "Annie B", not
    // "Ann".
    mails.push_back(MakeMail("Ann", "ann@example.org", 20, 10, "m2@example.org",
                             TextPart("plain", "Name: Annie B\n" + ann80_ + "\n", GMIME_CONTENT_ENCODING_BASE64)));
    // The code stands in both alternatives but counts once, so Bob's row shows 1 code. The body
    // line "From Bob" would look like the start of a mail if MboxBytes did not escape it.
    mails.push_back(MakeMail("Bob", "bob@example.org", 21, 8, "m3@example.org",
                             Multipart("alternative", {TextPart("plain", "Code " + bob150_ + "\nFrom Bob\n"),
                                                       TextPart("html", "<p>Code <b>" + bob150_ + "</b></p>")})));
    // The code has to come out of HTML alone; the capitals inside the script element must not be
    // taken for it. The sender's name is markup, for the tests of the page.
    mails.push_back(MakeMail("<script>alert('x')</script>", "mallory@example.org", 21, 9, "m4@example.org",
                             TextPart("html",
                                      "<html><head><style>p{}</style></head><body><script>ABCDEFGHABCD</script>"
                                      "<p>My code:</p><p>" +
                                          mallory90_ + "</p></body></html>",
                                      GMIME_CONTENT_ENCODING_BASE64)));
    // The same player as the first mail, with name and address in other letter case. Its 160 beats
    // 120, so the one row takes this mail's name, score and date, and counts 2 codes.
    mails.push_back(MakeMail("JÖRG MÜLLER", "Jorg@Example.org", 22, 12, "m5@example.org",
                             TextPart("plain", jorg160_ + "\n", GMIME_CONTENT_ENCODING_BASE64)));
    // Bob's code again, sent a day after his, so this mail is the one left out.
    mails.push_back(MakeMail("Copy Cat", "cat@example.org", 22, 13, "m6@example.org", TextPart("plain", bob150_)));
    mails.push_back(MakeMail("Odd Todd", "todd@example.org", 22, 14, "m7@example.org", TextPart("plain", odd121_)));
    mails.push_back(MakeMail("Typo Tim", "tim@example.org", 23, 8, "m8@example.org", TextPart("plain", broken_)));
    // The code is only in the attached file, which is not searched: the report says "no score
    // code".
    mails.push_back(MakeMail("Attached Al", "al@example.org", 23, 9, "m9@example.org",
                             Multipart("mixed", {TextPart("plain", "My code is attached.\n"),
                                                 Attachment(TextPart("plain", al100_), "code.txt")})));
    mails.push_back(
        MakeMail("Quiet Quinn", "quinn@example.org", 23, 10, "m10@example.org", TextPart("plain", "Great game!\n")));
    mbox_ = folder_ / "scores.mbox";
    WriteAll(mbox_, MboxBytes(mails));

    maildir_ = folder_ / "Maildir";
    for (const char* part : {"cur", "new", "tmp"}) std::filesystem::create_directories(maildir_ / part);
    // The mail made here lives until the end of the full statement, so the raw pointer from get()
    // stays valid while MailBytes reads it.
    WriteAll(
        maildir_ / "new" / "1798200000.1.host",
        MailBytes(MakeMail("Dana", "dana@example.org", 24, 7, "m11@example.org", TextPart("plain", dana70_)).get()));
    eml_ = folder_ / "eve.eml";
    WriteAll(eml_, MailBytes(MakeMail("Eve", "eve@example.org", 24, 8, "m12@example.org",
                                      TextPart("plain", eve110_, GMIME_CONTENT_ENCODING_BASE64))
                                 .get()));
  }
};

TEST_F(Mailboxes, RanksTheBestValidScoreOfEachPlayer) {
  const ProgramRun run = RunProgram(table("csv"));
  ASSERT_EQ(run.status, 0) << run.err;
  // Of the twelve mails five are left out and two belong to one player, which leaves 12 - 5 - 1 =
  // 6 rows.
  EXPECT_EQ(run.out,
            "rank,name,score,date,codes\r\n"
            "1,\"JÖRG MÜLLER\",160,\"2026-12-22 12:00\",2\r\n"
            "2,\"Bob\",150,\"2026-12-21 08:00\",1\r\n"
            "3,\"Eve\",110,\"2026-12-24 08:00\",1\r\n"
            "4,\"<script>alert('x')</script>\",90,\"2026-12-21 09:00\",1\r\n"
            "5,\"Annie B\",80,\"2026-12-20 10:00\",1\r\n"
            "6,\"Dana\",70,\"2026-12-24 07:00\",1\r\n");
}

// Without --report the lines about left-out mails go to standard error, apart from the table on
// standard output.
TEST_F(Mailboxes, ReportsWhatIsLeftOutWithTheSenderDateAndMessageId) {
  const ProgramRun run = RunProgram(table("text"));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string box = mbox_.string();
  EXPECT_THAT(run.err, HasSubstr(box + ", mail 6: " + bob150_ +
                                 ": sent before, by Bob; from Copy Cat <cat@example.org>, 2026-12-22 13:00, "
                                 "Message-ID <m6@example.org>\n"));
  EXPECT_THAT(run.err, HasSubstr(box + ", mail 7: " + odd121_ +
                                 ": valid code, but not a score the game can make (score 121); from Odd Todd "
                                 "<todd@example.org>, 2026-12-22 14:00, Message-ID <m7@example.org>\n"));
  EXPECT_THAT(run.err, HasSubstr(box + ", mail 8: " + broken_ +
                                 ": not valid: the check letters do not match; from "
                                 "Typo Tim <tim@example.org>, 2026-12-23 08:00, Message-ID <m8@example.org>\n"));
  EXPECT_THAT(run.err, HasSubstr(box + ", mail 9: no score code; from Attached Al <al@example.org>, "
                                       "2026-12-23 09:00, Message-ID <m9@example.org>\n"));
  EXPECT_THAT(run.err, HasSubstr(box + ", mail 10: no score code; from Quiet Quinn"));
  EXPECT_THAT(run.err, HasSubstr("12 entries read, 5 left out, 6 players in the table\n"));
}

TEST_F(Mailboxes, ThePageEscapesWhatTheMailsSayAndReplacesTheOutputWhole) {
  const std::filesystem::path page = folder_ / "scores.html";
  WriteAll(page, "the old table");
  std::vector<std::string> args = table("html");
  // The options go in right after "table", ahead of --format and the inputs.
  args.insert(args.begin() + 2, {"--output", page.string(), "--report", (folder_ / "report.txt").string()});
  const ProgramRun run = RunProgram(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  const std::string html = ReadAll(page);
  EXPECT_THAT(html, HasSubstr("<td class=\"name\">&lt;script&gt;alert(&apos;x&apos;)&lt;/script&gt;</td>"));
  // The tag is searched for without its closing bracket, so one with attributes would be found
  // too.
  EXPECT_THAT(html, Not(HasSubstr("<script")));
  EXPECT_THAT(ReadAll(folder_ / "report.txt"), HasSubstr("5 left out"));

  // An input that cannot be read leaves the old page as it was.
  args.push_back((folder_ / "missing.mbox").string());
  // The three good inputs come before the missing one, so the run has mails to show and must still
  // write no table.
  const ProgramRun failed = RunProgram(args);
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.err, HasSubstr("missing.mbox: No such file or directory; no table written"));
  EXPECT_EQ(ReadAll(page), html);
}

// Chromium refuses to run as root unless its sandbox is switched off.
std::vector<std::string> ChromiumArguments(const std::string& chromium, const std::filesystem::path& profile) {
  // timeout ends a browser that hangs after 60 seconds with a nonzero status, which fails the test
  // instead of blocking it. The profile is a folder of the test's own, so no user's profile is
  // touched.
  std::vector<std::string> args = {"timeout",
                                   "60",
                                   chromium,
                                   "--headless",
                                   "--disable-gpu",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--no-proxy-server",
                                   "--user-data-dir=" + profile.string()};
  if (::geteuid() == 0) args.push_back("--no-sandbox");
  return args;
}

// The page opens in headless Chromium; a mail's script tags arrive as text, never as elements.
TEST_F(Mailboxes, ThePageOpensInChromiumWithTheNamesAsText) {
  gchar* chromium = g_find_program_in_path("chromium");
  if (chromium == nullptr) GTEST_SKIP() << "chromium is not installed (scripts/bootstrap installs it)";
  const std::string browser = chromium;
  g_free(chromium);
  const std::filesystem::path page = folder_ / "scores.html";
  std::vector<std::string> args = table("html");
  args.insert(args.begin() + 2, {"--output", page.string()});
  ASSERT_EQ(RunProgram(args).status, 0);

  std::vector<std::string> dump = ChromiumArguments(browser, folder_ / "profile");
  // Chromium prints the document as it stands after parsing, written out again as HTML.
  dump.push_back("--dump-dom");
  dump.push_back("file://" + page.string());
  const ProgramRun run = RunProgram(dump);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("<h1>Splatto high scores</h1>"));
  EXPECT_THAT(run.out, HasSubstr("JÖRG MÜLLER"));
  // The page holds &apos;, but a browser writing out text escapes only characters such as &, < and
  // >, so the apostrophes come back plain.
  EXPECT_THAT(run.out, HasSubstr("&lt;script&gt;alert('x')&lt;/script&gt;"));
  EXPECT_THAT(run.out, Not(HasSubstr("<script")));
}

}  // namespace
