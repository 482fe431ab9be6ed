// The high-score page: one self-contained HTML file (no script, no font or style from
// elsewhere, which its Content-Security-Policy also forbids), ranked, readable on a phone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scoretable.h"

std::string HtmlPage(const std::vector<TableRow>& rows, std::string_view madeOn);

// Text for HTML content or an attribute value: & < > " ' as character references.
std::string HtmlEscaped(std::string_view text);
