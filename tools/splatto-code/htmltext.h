// The text a reader sees in an HTML mail, for mails that carry no plain-text part.
#pragma once

#include <string>
#include <string_view>

// The page's text in UTF-8, with a line break for every block (paragraph, division, line
// break, table row, list item, heading); scripts, styles and the head are left out and
// character references are resolved. Read by libxml2's forgiving HTML parser.
std::string HtmlToText(std::string_view html);
