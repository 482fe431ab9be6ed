// Mails written to break the table: never a crash, never a control character or markup from a
// mail on the page, and the entry found where a reader would find it.
#include <glib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "entry.h"
#include "htmlpage.h"
#include "mailreader.h"
#include "testcodes.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs a list of malformed and misleading mails through ReadMailBytes and then HtmlPage, with one
// loop making the same checks on each submission. A case gives the code and, where it is fixed,
// the name that must come out. The loop also checks what has to hold whatever the mail says: a
// name of limited length, fields free of control characters, and a page without script or image
// tags. A new case therefore needs only an entry in Mails.
const std::string kCode = CodeFor(100);

struct HostileMail {
  std::string what;
  std::string bytes;
  std::optional<std::string> name;  // nothing: any clean name will do
  // Nothing here means that no code may be found; such a mail may also give no submission at all.
  std::optional<std::string> code;
};

// Depth 2 gives the parts --b0 and --b1, each announcing the next boundary, and then the code; no
// boundary is ever closed.
std::string Nested(int depth) {
  std::string body;
  for (int i = 0; i < depth; ++i)
    body += "--b" + std::to_string(i) + "\nContent-Type: multipart/mixed; boundary=b" + std::to_string(i + 1) + "\n\n";
  return "From: Deep <deep@example.org>\nContent-Type: multipart/mixed; boundary=b0\n\n" + body + kCode + "\n";
}

std::vector<HostileMail> Mails() {
  // Starts with a line break so that it can follow a From line or a boundary line directly, and
  // ends with the blank line that closes the header.
  const std::string plain = "\nContent-Type: text/plain; charset=utf-8\n\n";
  // Where the code sits in an attachment, an attached mail, a script or an HTML comment, the case
  // expects none although the bytes hold it. The case with NUL bytes gives its length, 28, because
  // a plain literal would end at the first NUL. 1 << 20 makes 1048576 characters.
  return {
      {"script and quotes in the name", "From: \"<script>alert('x')</script> \\\"Q\\\"\" <a@example.org>\n\n" + kCode,
       "<script>alert('x')</script> \"Q\"", kCode},
      {"markup and quotes in a name line", "From: a@example.org\n\nName: <img src=x onerror=alert(1)>\"'\n" + kCode,
       "<img src=x onerror=alert(1)>\"'", kCode},
      {"a 1 MB subject", "From: Big <big@example.org>\nSubject: " + std::string(1 << 20, 'A') + "\n\n" + kCode, "Big",
       kCode},
      {"a 1 MB name", "From: \"" + std::string(1 << 20, 'N') + "\" <n@example.org>\n\n" + kCode,
       std::string(kMaxNameCharacters, 'N'), kCode},
      {"terminal escapes in an encoded name", "From: =?UTF-8?Q?Evil=1B=5B2J=07Eve?= <e@example.org>\n\n" + kCode,
       "Evil[2JEve", kCode},
      {"raw Latin-1 in the header", "From: J\xf6rg <j@example.org>\n\n" + kCode, "Jörg", kCode},
      {"an encoded word in an unknown charset", "From: =?x-bogus?Q?J=F6rg?= <j@example.org>\n\n" + kCode, std::nullopt,
       kCode},
      {"Latin-1 body labelled UTF-8", "From: j@example.org" + plain + "Name: J\xf6rg\n" + kCode, "Jörg", kCode},
      {"an unknown body charset", "From: U <u@example.org>\nContent-Type: text/plain; charset=x-unknown-42\n\n" + kCode,
       "U", kCode},
      {"broken base64", "From: B <b@example.org>\nContent-Transfer-Encoding: base64\n\n!!!*** not base64 ***", "B",
       std::nullopt},
      {"broken quoted-printable",
       "From: Q <q@example.org>\nContent-Transfer-Encoding: quoted-printable\n\n=ZZ=4" + kCode + "=\n", "Q",
       std::nullopt},
      {"a multipart without a boundary",
       "From: M <m@example.org>\nContent-Type: multipart/mixed\n\n--x\n\n" + kCode + "\n", "M", std::nullopt},
      {"a multipart that never ends",
       "From: M <m@example.org>\nContent-Type: multipart/mixed; boundary=x\n\n--x" + plain + kCode + "\n--x" + plain,
       "M", kCode},
      {"multiparts nested 2000 deep", Nested(2000), "Deep", std::nullopt},
      {"the code only in an attachment",
       "From: A <a@example.org>\nContent-Type: multipart/mixed; boundary=x\n\n--x" + plain +
           "see the file\n--x\nContent-Type: text/plain\nContent-Disposition: attachment; filename=c.txt\n\n" + kCode +
           "\n--x--\n",
       "A", std::nullopt},
      {"the code only in an attached mail",
       "From: F <f@example.org>\nContent-Type: multipart/mixed; boundary=x\n\n--x" + plain +
           "forwarded\n--x\nContent-Type: message/rfc822\n\nFrom: other@example.org\n\n" + kCode + "\n--x--\n",
       "F", std::nullopt},
      {"HTML with the code inside a script and a comment",
       "From: H <h@example.org>\nContent-Type: text/html\n\n<script>" + kCode + "</script><!-- " + kCode +
           " --><p>none</p>",
       "H", std::nullopt},
      {"NUL bytes in the body", std::string("From: Z <z@example.org>\n\n\0\0\n", 28) + kCode, "Z", kCode},
      {"a name of Hangul fillers", "From: =?UTF-8?Q?=E3=85=A4=E3=85=A4?= <zed@example.org>\n\n" + kCode, "zed", kCode},
      {"a name of lone combining marks", "From: =?UTF-8?Q?=CC=81_=CD=A3?= <zed@example.org>\n\n" + kCode, "zed", kCode},
      {"a name line of Braille blanks", "From: zed@example.org\n\nName: \xe2\xa0\x80\xe2\xa0\x80\n" + kCode, "zed",
       kCode},
      {"no header at all", kCode + "\n", std::nullopt, std::nullopt},
      {"nothing", "", std::nullopt, std::nullopt},
  };
}

void ExpectShowable(const std::string& text, const std::string& what) {
  EXPECT_TRUE(g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) << what;
  for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    EXPECT_FALSE(g_unichar_iscntrl(g_utf8_get_char(at))) << what;
  }
  // The walk above ends at the first NUL byte, so a NUL is looked for separately over the whole
  // size.
  EXPECT_EQ(text.find('\0'), std::string::npos) << what;
}

TEST(HostileMail, EveryMailGivesACleanEntryOrNone) {
  for (const HostileMail& mail : Mails()) {
    const auto submission = ReadMailBytes(mail.bytes, "box, mail 1");
    // No submission is right only for a mail that expects no code; the remaining checks need a
    // submission, hence the continue.
    if (!submission) {
      EXPECT_FALSE(mail.code) << mail.what;
      continue;
    }
    // A case without a name accepts whatever name is found; the length and character checks below
    // still hold for it.
    if (mail.name) {
      EXPECT_EQ(submission->name, *mail.name) << mail.what;
    }
    EXPECT_EQ(submission->code, mail.code) << mail.what;
    // Counted in characters, not bytes: Jörg is 4 characters but 5 bytes in UTF-8.
    EXPECT_LE(g_utf8_strlen(submission->name.c_str(), -1), static_cast<glong>(kMaxNameCharacters)) << mail.what;
    for (const std::string* field : {&submission->name, &submission->address, &submission->messageId}) {
      ExpectShowable(*field, mail.what);
    }
    const std::string page = HtmlPage({{1, submission->name, 100, submission->date, 1}}, "2026-12-24");
    // Looks at the whole page, so HtmlPage itself must not write a script or img tag either.
    EXPECT_THAT(page, Not(HasSubstr("<script"))) << mail.what;
    EXPECT_THAT(page, Not(HasSubstr("<img"))) << mail.what;
  }
}

}  // namespace
