// The redirect page's bytes: six fixed lines around the address and the author's mail.
#include "gameover/redirectpage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& page) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(page.substr(start, end - start));
  EXPECT_EQ(start, page.size()) << "the page ends in CR LF";
  return lines;
}

struct PageCase {
  const char* address;
  const char* bytes;
};

// The page holds exactly the six lines, each ended by CR LF, for a web and a bare mail address.
TEST(RedirectPage, HoldsTheSixLinesExactly) {
  const PageCase cases[] = {
      {"http://splatto.example.com/",
       "<html><head><title>Teleporting to The Domain of The Crumbhand...</title>\r\n"
       "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"1; URL='http://splatto.example.com/'\">\r\n"
       "</head><body bgcolor=black text=YELLOW link=RED>\r\n"
       "<P><font size=5 face=arial>Teleporting you to SPLATTO HOME.</font></p>\r\n"
       "If nothing happens then click <a href=\"http://splatto.example.com/\">HERE.</a><br>\r\n"
       "E-Mail The Crumbhand <a href=\"mailto:author@example.org\">HERE!</a></body></html>\r\n"},
      {"crumbhand@example.com",
       "<html><head><title>Teleporting to The Domain of The Crumbhand...</title>\r\n"
       "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"1; URL='crumbhand@example.com'\">\r\n"
       "</head><body bgcolor=black text=YELLOW link=RED>\r\n"
       "<P><font size=5 face=arial>Teleporting you to SPLATTO HOME.</font></p>\r\n"
       "If nothing happens then click <a href=\"crumbhand@example.com\">HERE.</a><br>\r\n"
       "E-Mail The Crumbhand <a href=\"mailto:author@example.org\">HERE!</a></body></html>\r\n"},
  };
  for (const PageCase& c : cases) EXPECT_EQ(RedirectPage(c.address, "author@example.org"), c.bytes) << c.address;
}

// Lines 2 and 5 are short strings: a long address cuts them after 255 characters, the rest stays whole.
TEST(RedirectPage, CutsTheAddressLinesAt255Characters) {
  const std::string address = "http://example.com/" + std::string(300, 'a');
  const std::string mail = "m" + std::string(300, 'b') + "@example.org";
  const std::vector<std::string> lines = Lines(RedirectPage(address, mail));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], ("<META HTTP-EQUIV=\"Refresh\" CONTENT=\"1; URL='" + address).substr(0, 255));
  EXPECT_EQ(lines[4], ("If nothing happens then click <a href=\"" + address).substr(0, 255));
  EXPECT_EQ(lines[5], "E-Mail The Crumbhand <a href=\"mailto:" + mail + "\">HERE!</a></body></html>");
}

}  // namespace
