// The table command on inputs written here: who gets a copied code by the mails' dates, what a
// Maildir holds besides mails, and a mail far larger than anything a player sends.
#include <glib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "programrun.h"
#include "testcodes.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

constexpr std::size_t kHeadBytes = 256 * 1024;  // what is read of one mail

// A mail as a mail program writes it; no Date: field when `date` is empty.
std::string Mail(const std::string& from, const std::string& date, const std::string& id, const std::string& body) {
  std::string mail = "From: " + from + "\n";
  if (!date.empty()) mail += "Date: " + date + "\n";
  return mail + "Message-ID: <" + id + ">\nContent-Type: text/plain; charset=utf-8\n\n" + body + "\n";
}

class TableRun : public ::testing::Test {
 protected:
  void SetUp() override {
    gchar* made = g_dir_make_tmp("splatto-tablerun-XXXXXX", nullptr);
    ASSERT_NE(made, nullptr);
    folder_ = made;
    g_free(made);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::string> table(const std::vector<fs::path>& inputs) const {
    std::vector<std::string> args = {SPLATTO_CODE_PROGRAM, "table", "--format", "csv"};
    for (const fs::path& input : inputs) args.push_back(input.string());
    return args;
  }

  fs::path folder_;
};

// A copied code belongs to the mail with the earliest Date:, in whichever input it is; as early
// mails go by the order of the inputs, and a mail without a date or a list line comes last.
TEST_F(TableRun, ACopiedCodeGoesToTheMailWithTheEarliestDate) {
  const std::string x = CodeFor(300, 21), y = CodeFor(200, 22);
  const fs::path mbox = folder_ / "box.mbox";
  WriteAll(mbox, "From larry@example.org Mon Dec 21 10:00:00 2026\n" +
                     Mail("Late Larry <larry@example.org>", "Tue, 22 Dec 2026 10:00:00 +0000", "m1@x", x) +
                     "\nFrom nora@example.org Mon Dec 21 10:00:00 2026\n" +
                     Mail("No Date Nora <nora@example.org>", "", "m2@x", x) +
                     "\nFrom tom@example.org Mon Dec 21 10:00:00 2026\n" +
                     Mail("Tie Tom <tom@example.org>", "Sun, 20 Dec 2026 10:00:00 +0100", "m3@x", y));
  const fs::path eml = folder_ / "eve.eml";
  WriteAll(eml, Mail("Early Eve <eve@example.org>", "Mon, 21 Dec 2026 08:00:00 +0000", "m4@x", x));
  const fs::path list = folder_ / "list.txt";
  WriteAll(list, "Tina\t" + y + "\n");
  const fs::path maildir = folder_ / "Maildir";
  for (const char* part : {"cur", "new", "tmp"}) fs::create_directories(maildir / part);
  WriteAll(maildir / "new" / "1.host", Mail("Tie Tia <tia@example.org>", "Sun, 20 Dec 2026 09:00:00 +0000", "m5@x", y));

  const ProgramRun run = RunProgram(table({mbox, eml, list, maildir}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "rank,name,score,date,codes\r\n"
            "1,\"Early Eve\",300,\"2026-12-21 08:00\",1\r\n"
            "2,\"Tie Tom\",200,\"2026-12-20 09:00\",1\r\n");
  const std::string box = mbox.string();
  EXPECT_EQ(run.err, box + ", mail 2: " + x + ": sent before, by Late Larry; from No Date Nora <nora@example.org>, " +
                         "Message-ID <m2@x>\n" + box + ", mail 1: " + x +
                         ": sent before, by Early Eve; from Late Larry <larry@example.org>, " +
                         "2026-12-22 10:00, Message-ID <m1@x>\n" + list.string() + ", line 1: " + y +
                         ": sent before, by Tie Tom; from Tina\n" + (maildir / "new" / "1.host").string() + ": " + y +
                         ": sent before, by Tie Tom; from Tie Tia " +
                         "<tia@example.org>, 2026-12-20 09:00, Message-ID <m5@x>\n" +
                         "splatto-code: 6 entries read, 4 left out, 2 players in the table\n");
}

// A named pipe, a folder, a link to nothing and a socket in a Maildir are no mails: each gets a
// line and the mails around them count.
TEST_F(TableRun, WhatAMaildirHoldsBesidesMailsIsSkippedWithALine) {
  const fs::path maildir = folder_ / "Maildir";
  for (const char* part : {"cur", "new", "tmp"}) fs::create_directories(maildir / part);
  const std::string code = CodeFor(120, 23);
  WriteAll(maildir / "cur" / "5.host", Mail("Ann <ann@example.org>", "Mon, 21 Dec 2026 08:00:00 +0000", "a@x", code));
  ASSERT_EQ(::mkfifo((maildir / "new" / "1.fifo").c_str(), 0600), 0);
  fs::create_directories(maildir / "cur" / "2.folder");
  fs::create_symlink(folder_ / "nowhere", maildir / "cur" / "3.link");
  const std::string socketPath = (maildir / "cur" / "4.socket").string();
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  const ProgramRun run = RunProgram(table({maildir}));
  ::close(listener);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "rank,name,score,date,codes\r\n1,\"Ann\",120,\"2026-12-21 08:00\",1\r\n");
  const fs::path cur = maildir / "cur";
  EXPECT_EQ(run.err, (maildir / "new" / "1.fifo").string() + ": a named pipe, not a mail; skipped\n" +
                         (cur / "2.folder").string() + ": a folder, not a mail; skipped\n" + (cur / "3.link").string() +
                         ": a link that leads nowhere; skipped\n" + (cur / "4.socket").string() +
                         ": a socket, not a mail; skipped\n" +
                         "splatto-code: 1 entry read, 0 left out, 1 player in the table\n");
}

// The peak memory in KiB of a run, its output and report going to files, or -1. A child's peak
// counts the memory of the process that starts it up to its exec, so a small Python starts it,
// not this test with everything it has made before.
long PeakKiBOf(const std::vector<std::string>& args, int& status) {
  constexpr const char* kMeasure =
      "import os, sys\n"
      "pid = os.fork()\n"
      "if pid == 0:\n"
      "    os.execv(sys.argv[1], sys.argv[1:])\n"
      "_, wait, usage = os.wait4(pid, 0)\n"
      "print(usage.ru_maxrss)\n"
      "sys.exit(os.waitstatus_to_exitcode(wait))\n";
  std::vector<std::string> measured = {"python3", "-c", kMeasure};
  measured.insert(measured.end(), args.begin(), args.end());
  const ProgramRun run = RunProgram(measured);
  status = run.status;
  return run.out.empty() ? -1 : std::stol(run.out);
}

// A mail of 512 MiB (a code, then a hole of zeros) is read in small memory, and the report says
// how much of it was read.
TEST_F(TableRun, AHugeMailIsReadInBoundedMemory) {
  constexpr off_t kMailBytes = off_t{512} << 20;
  constexpr long kMostKiB = 100 * 1024;
  const std::string code = CodeFor(240, 24);
  const fs::path eml = folder_ / "huge.eml";
  WriteAll(eml, Mail("Big Ben <ben@example.org>", "Mon, 21 Dec 2026 08:00:00 +0000", "big@x", "Name: Ben\n" + code));
  ASSERT_EQ(::truncate(eml.c_str(), kMailBytes), 0);
  const fs::path output = folder_ / "table.csv", report = folder_ / "report.txt";
  std::vector<std::string> args = table({eml});
  args.insert(args.begin() + 2, {"--output", output.string(), "--report", report.string()});

  gchar* python = g_find_program_in_path("python3");
  if (python == nullptr) GTEST_SKIP() << "python3 is not installed (scripts/bootstrap installs it)";
  g_free(python);
  int status = -1;
  const long peakKiB = PeakKiBOf(args, status);
  ASSERT_EQ(status, 0) << ReadAll(report);
  EXPECT_GT(peakKiB, 0);
  EXPECT_LT(peakKiB, kMostKiB);
  EXPECT_EQ(ReadAll(output), "rank,name,score,date,codes\r\n1,\"Ben\",240,\"2026-12-21 08:00\",1\r\n");
  EXPECT_THAT(ReadAll(report), HasSubstr(eml.string() + ": only the first " + std::to_string(kHeadBytes) + " of its " +
                                         std::to_string(kMailBytes) +
                                         " bytes read; from Ben <ben@example.org>, "
                                         "2026-12-21 08:00, Message-ID <big@x>\n"));
}

// The head of a long mail may end inside a character of its text; its UTF-8 stays UTF-8 (read
// as Windows-1252 instead, "Jörg" would become "JÃ¶rg"), whichever byte of the character the
// head ends after.
TEST_F(TableRun, AHeadThatEndsInsideACharacterKeepsTheTextsCharset) {
  const std::string code = CodeFor(160, 25);
  for (const std::string padding : {"", "x", "xx"}) {
    SCOPED_TRACE("padding " + std::to_string(padding.size()));
    std::string longText;
    while (longText.size() < kHeadBytes) longText += "\xe2\x82\xac";  // the euro sign, three bytes
    const fs::path eml = folder_ / "long.eml";
    WriteAll(eml, Mail("J <j" + padding + "@example.org>", "Mon, 21 Dec 2026 08:00:00 +0000", "l@x",
                       "Name: J\xc3\xb6rg\n" + code + "\n" + longText));
    const ProgramRun run = RunProgram(table({eml}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "rank,name,score,date,codes\r\n1,\"J\xc3\xb6rg\",160,\"2026-12-21 08:00\",1\r\n");
    EXPECT_THAT(run.err, HasSubstr(": only the first " + std::to_string(kHeadBytes) + " of its "));
  }
}

// Of a list line only its first kilobytes are read; the lines after a long one keep their numbers.
TEST_F(TableRun, AListLineLongerThanAnyEntryIsCutAndTheNextLinesCount) {
  const fs::path list = folder_ / "list.txt";
  WriteAll(list, "Ann\t" + CodeFor(100, 26) + "\n" + std::string(3 << 20, 'x') + "\t" + CodeFor(300, 27) + "\nBob\t" +
                     CodeFor(200, 28) + "\n");
  const ProgramRun run = RunProgram(table({list}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "rank,name,score,date,codes\r\n1,\"Bob\",200,\"\",1\r\n2,\"Ann\",100,\"\",1\r\n");
  EXPECT_THAT(run.err, HasSubstr(list.string() + ", line 2: no score code; from " + std::string(64, 'x') + "\n"));
  EXPECT_THAT(run.err, HasSubstr("3 entries read, 1 left out, 2 players in the table"));
}

}  // namespace
