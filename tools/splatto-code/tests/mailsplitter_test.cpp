// Cutting mail files into mails: where an mbox's mails start and end, also when a "From " line
// falls across the blocks the file is read in, and what of a mail is kept.
#include "mailsplitter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// The mails SplitMails hands on for the bytes, as they would be read from a file.
std::vector<MailHead> Split(const std::string& bytes, bool mbox, std::size_t cap = kMaxMailBytes) {
  FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return {};
  EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::fflush(file);
  const int fd = ::dup(::fileno(file));
  ::lseek(fd, 0, SEEK_SET);
  std::vector<MailHead> mails;
  EXPECT_TRUE(SplitMails(
      fd, mbox, [&mails](const MailHead& mail) { mails.push_back(mail); }, cap));
  ::close(fd);
  std::fclose(file);
  return mails;
}

std::vector<std::string> Bytes(const std::vector<MailHead>& mails) {
  std::vector<std::string> bytes;
  for (const MailHead& mail : mails) bytes.push_back(mail.bytes);
  return bytes;
}

TEST(MailSplitter, AnMboxSplitsAtEveryLineThatStartsWithFrom) {
  struct Case {
    std::string what;
    std::string mbox;
    std::vector<std::string> mails;
  };
  const Case cases[] = {
      {"two mails", "From a\nA: 1\n\nbody\nFrom b\nB: 2\n", {"A: 1\n\nbody\n", "B: 2\n"}},
      {"an escaped From stays in the body", "From a\nA: 1\n\n>From here\n", {"A: 1\n\n>From here\n"}},
      {"From in a line is no start",
       "From a\nA: 1\n\nsent From home\nFrom:x\nFromage\n",
       {"A: 1\n\nsent From home\nFrom:x\nFromage\n"}},
      {"bytes before the first From line are no mail", "junk\nFrom a\nA: 1\n", {"A: 1\n"}},
      {"a last line without its end", "From a\nA: 1\n\nFrom", {"A: 1\n\nFrom"}},
      {"an empty mail", "From a\nFrom b\nB: 2", {"", "B: 2"}},
      {"CRLF lines", "From a\r\nA: 1\r\n\r\nFrom b\r\nB: 2\r\n", {"A: 1\r\n\r\n", "B: 2\r\n"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bytes(Split(c.mbox, true)), c.mails) << c.what;
  }
}

// A "From " line, or a line that only starts like one, at every place across the end of the
// first block the file is read in.
TEST(MailSplitter, AFromLineAcrossTwoBlocksIsFound) {
  for (std::size_t before = kBlock - 7; before <= kBlock + 1; ++before) {
    const std::string first = "A: 1\n\n" + std::string(before - 6 - 7 - 1, 'x') + "\n";
    const std::string mbox = "From a\n" + first + "From b\nB: 2\n";
    ASSERT_EQ(mbox.find("From b"), before);
    EXPECT_EQ(Bytes(Split(mbox, true)), (std::vector<std::string>{first, "B: 2\n"})) << before;
    const std::string lookalike = "From a\n" + first + "Fromage\n";
    EXPECT_EQ(Bytes(Split(lookalike, true)), (std::vector<std::string>{first + "Fromage\n"})) << before;
  }
}

TEST(MailSplitter, AMessageFileIsOneMailWhateverItsLinesSay) {
  EXPECT_EQ(Bytes(Split("From a\nA: 1\n\nFrom b\n", false)), (std::vector<std::string>{"From a\nA: 1\n\nFrom b\n"}));
  EXPECT_EQ(Bytes(Split("", false)), (std::vector<std::string>{""}));
}

TEST(MailSplitter, KeepsTheHeadOfAMailAndCountsAllOfIt) {
  const std::string mbox = "From a\n" + std::string(3 * kBlock, 'y') + "\nFrom b\nB: 2\n";
  const std::vector<MailHead> mails = Split(mbox, true, 100);
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].bytes, std::string(100, 'y'));
  EXPECT_EQ(mails[0].size, 3 * kBlock + 1);
  EXPECT_EQ(mails[1].bytes, "B: 2\n");
  EXPECT_EQ(mails[1].size, 5u);
}

TEST(MailSplitter, TheHeadEndsBeforeTooManyPartLines) {
  std::string parts;
  for (std::size_t i = 0; i < kMaxDashLines + 5; ++i) parts += "--b\n\n";
  const std::vector<MailHead> mails = Split("A: 1\n\n" + parts, false);
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].bytes, "A: 1\n\n" + parts.substr(0, kMaxDashLines * 5));
  EXPECT_EQ(mails[0].size, 6 + parts.size());
}

// A folder opens, but reading it fails.
TEST(MailSplitter, AFailedReadIsReported) {
  const int fd = ::open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(SplitMails(fd, true, [](const MailHead&) {}));
  ::close(fd);
}

}  // namespace
