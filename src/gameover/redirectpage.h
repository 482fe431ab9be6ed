// The small web page that sends the browser on to an address after one second.
#pragma once

#include <string>
#include <string_view>

// The page's name in the temporary folder; it is left there for the browser.
inline constexpr std::string_view kRedirectPageName = "~piesite.htm";

// The six lines of the page as single-byte characters, each ended by CR LF. The address
// goes into lines 2 and 5, which are short strings and so cut after 255 characters;
// line 6 offers the author's mail address.
std::string RedirectPage(std::string_view address, std::string_view authorMail);
