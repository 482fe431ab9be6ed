// The small web page that sends the browser on to an address after one second.
#include "gameover/redirectpage.h"

#include <array>

#include "game/gametexts.h"

namespace {

std::string Join(std::string_view first, std::string_view value, std::string_view second) {
  std::string line(first);
  line += value;
  line += second;
  return line;
}

}  // namespace

std::string RedirectPage(std::string_view address, std::string_view authorMail) {
  const std::array<std::string, 6> lines = {
      "<html><head><title>Teleporting to The Domain of The Crumbhand...</title>",
      ShortString(Join("<META HTTP-EQUIV=\"Refresh\" CONTENT=\"1; URL='", address, "'\">")),
      "</head><body bgcolor=black text=YELLOW link=RED>",
      "<P><font size=5 face=arial>Teleporting you to SPLATTO HOME.</font></p>",
      ShortString(Join("If nothing happens then click <a href=\"", address, "\">HERE.</a><br>")),
      Join("E-Mail The Crumbhand <a href=\"mailto:", authorMail, "\">HERE!</a></body></html>"),
  };
  std::string page;
  // Line ends are added after the cut, so even a line shortened to 255 characters keeps its CR LF.
  for (const std::string& line : lines) {
    page += line;
    page += "\r\n";
  }
  return page;
}
