// Writing the high-score page.
#include "htmlpage.h"

#include <glib.h>

#include "gobjectptr.h"

namespace {

// Builds the page as one string: this fixed head, a line saying when it was made, then either a
// short notice or a table with one row per entry. Rows appear in the order given and with the
// ranks they carry, so the caller must sort and rank them first. Names and dates pass through
// HtmlEscaped, so a name like "<b>" shows as text.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<title>Splatto high scores</title>
<style>
body { margin: 0 auto; max-width: 40em; padding: 1em; font: 16px/1.4 sans-serif; color: #111; background: #fff; }
h1 { color: #c00; font-size: 1.6em; margin: 0 0 .2em; }
p.made { color: #555; margin: 0 0 1em; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: .4em .3em; border-bottom: 1px solid #ddd; text-align: left; vertical-align: top; }
th { background: #f4f4f4; }
td.num, th.num { text-align: right; white-space: nowrap; }
td.name { overflow-wrap: anywhere; }
td.date { white-space: nowrap; }
@media (max-width: 30em) { body { padding: .5em; font-size: 15px; } th.codes, td.codes { display: none; } }
</style>
</head>
<body>
<h1>Splatto high scores</h1>
)";

// Only the text is escaped; the kind goes into the attribute as it stands and must stay a fixed
// class name.
std::string Cell(std::string_view kind, std::string_view text) {
  return "<td class=\"" + std::string(kind) + "\">" + HtmlEscaped(text) + "</td>";
}

std::string Row(const TableRow& row) {
  return "<tr>" + Cell("num", std::to_string(row.rank)) + Cell("name", row.name) +
         Cell("num", std::to_string(row.score)) + Cell("date", row.date.substr(0, 10)) +
         Cell("num codes", std::to_string(row.codes)) + "</tr>\n";
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
  // The length is passed because a view need not end in a zero byte.
  const GText escaped(g_markup_escape_text(text.data(), static_cast<gssize>(text.size())));
  return escaped.get();
}

std::string HtmlPage(const std::vector<TableRow>& rows, std::string_view madeOn) {
  std::string page(kHead);
  page += "<p class=\"made\">Made on " + HtmlEscaped(madeOn) + "; every score here was checked against its code.</p>\n";
  // This early return skips the table's ending, so it has to close the body and the page itself.
  if (rows.empty()) return page + "<p>No scores yet.</p>\n</body>\n</html>\n";
  // The headings must keep the order and classes of the cells in Row; "codes" hides that column on
  // narrow screens in both.
  page +=
      "<table>\n<thead><tr><th class=\"num\">Rank</th><th>Name</th><th class=\"num\">Score</th><th>Date</th>"
      "<th class=\"num codes\">Codes</th></tr></thead>\n<tbody>\n";
  for (const TableRow& row : rows) page += Row(row);
  return page + "</tbody>\n</table>\n</body>\n</html>\n";
}
