// What the game and its tools say about themselves in --help and --version.
#include "app/programinfo.h"

#include "buildsettings.h"

std::string HelpFooter() {
  return std::string("\nReport bugs to: ") + settings::kAuthorMail + "\nSplatto home page: <" + settings::kWebAddress +
         ">\n";
}

std::string VersionText(std::string_view program) {
  return std::string(program) + " " + settings::kVersion + "\nCopyright (C) " + settings::kCopyright +
         "\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}
