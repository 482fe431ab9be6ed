// What the game and its tools say about themselves, as GNU programs do: the end of --help with
// where to report bugs and the home page, and --version with the copyright and the licence.
#pragma once

#include <string>
#include <string_view>

// The lines that end every --help: the address for bug reports and the game's home page.
std::string HelpFooter();

// The whole answer to --version of `program`: its name and version, the copyright line and the licence.
std::string VersionText(std::string_view program);
