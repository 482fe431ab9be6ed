// Text, CSV and JSON forms of the table; the HTML page has a file of its own.
#include "tableformats.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>

#include "htmlpage.h"
#include "mailtext.h"

namespace {

// Pads to the width in terminal columns, so that wide characters and combining marks keep the
// columns in line.
std::string Padded(std::string_view text, std::size_t width, bool right) {
  // Text wider than the column is kept whole; the comparison also keeps the unsigned subtraction
  // from wrapping round.
  const std::size_t count = DisplayWidth(text);
  const std::string fill(width > count ? width - count : 0, ' ');
  return right ? fill + std::string(text) : std::string(text) + fill;
}

std::string TextTable(const std::vector<TableRow>& rows, std::string_view madeOn) {
  // 4 is the width of the heading Name, which sets the column when the names are shorter.
  std::size_t nameWidth = 4;
  for (const TableRow& row : rows) nameWidth = std::max(nameWidth, DisplayWidth(row.name));
  std::string text = "Splatto high scores, made on " + std::string(madeOn) + "\n\n";
  text += Padded("Rank", 4, true) + "  " + Padded("Name", nameWidth, false) + "  " + Padded("Score", 10, true) + "  " +
          Padded("Date", 16, false) + "  Codes\n";
  for (const TableRow& row : rows) {
    // The widths follow the longest values: 10 holds the largest 32-bit score, 2147483647, and 16
    // holds YYYY-MM-DD HH:MM, left as blanks for an entry without a date; 5 is the width of the
    // heading Codes.
    text += Padded(std::to_string(row.rank), 4, true) + "  " + Padded(row.name, nameWidth, false) + "  " +
            Padded(std::to_string(row.score), 10, true) + "  " + Padded(row.date, 16, false) + "  " +
            Padded(std::to_string(row.codes), 5, true) + "\n";
  }
  return text;
}

std::string CsvTable(const std::vector<TableRow>& rows) {
  std::string text = "rank,name,score,date,codes\r\n";
  for (const TableRow& row : rows) {
    text += std::to_string(row.rank) + ',' + CsvField(row.name) + ',' + std::to_string(row.score) + ',' +
            CsvField(row.date) + ',' + std::to_string(row.codes) + "\r\n";
  }
  return text;
}

std::string JsonTable(const std::vector<TableRow>& rows, std::string_view madeOn) {
  std::string text = "{\"made\": " + JsonString(madeOn) + ", \"players\": [";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TableRow& row = rows[i];
    // The separator goes before a row rather than after it, so the last row has no trailing comma,
    // which JSON does not allow.
    text += std::string(i == 0 ? "\n" : ",\n") + "  {\"rank\": " + std::to_string(row.rank) +
            ", \"name\": " + JsonString(row.name) + ", \"score\": " + std::to_string(row.score) +
            ", \"date\": " + JsonString(row.date) + ", \"codes\": " + std::to_string(row.codes) + "}";
  }
  return text + (rows.empty() ? "]}\n" : "\n]}\n");
}

void AppendUnit(std::string& text, unsigned unit) {
  char escaped[16];
  // Callers pass at most 0xFFFF, so six characters and the closing NUL fit; 0x3C comes out with
  // the digits 003c.
  std::snprintf(escaped, sizeof escaped, "\\u%04x", unit);
  text += escaped;
}

}  // namespace

// Names match in lower case only; a new one must also go into the message in TakeOption and the
// option's help.
std::optional<TableFormat> ParseTableFormat(std::string_view name) {
  if (name == "text") return TableFormat::Text;
  if (name == "csv") return TableFormat::Csv;
  if (name == "html") return TableFormat::Html;
  if (name == "json") return TableFormat::Json;
  return std::nullopt;
}

std::string FormatTable(TableFormat format, const std::vector<TableRow>& rows, std::string_view madeOn) {
  switch (format) {
    case TableFormat::Text:
      return TextTable(rows, madeOn);
    case TableFormat::Csv:
      return CsvTable(rows);
    case TableFormat::Html:
      return HtmlPage(rows, madeOn);
    case TableFormat::Json:
      return JsonTable(rows, madeOn);
  }
  // Reached only for a value outside the enumerators.
  return {};
}

std::string CsvField(std::string_view text) {
  std::string field = "\"";
  // The apostrophe goes inside the quotes and depends on the first character alone: =1+2 becomes
  // "'=1+2", while 1+2 gets none.
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) field += '\'';
  for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
  return field + '"';
}

// < > & are escaped too, so that the text is safe inside a page's script; characters beyond the
// Basic Multilingual Plane become UTF-16 surrogate pairs, as JSON writes them.
std::string JsonString(std::string_view text) {
  // g_utf8_get_char needs valid UTF-8, so the text goes through AsUtf8 before the walk.
  const std::string valid = AsUtf8(text);
  std::string literal = "\"";
  for (const gchar* at = valid.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F && c != '<' && c != '>' && c != '&') {
      literal += static_cast<char>(c);
    } else if (c < 0x10000) {
      AppendUnit(literal, c);
    } else {
      // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D and its lower ten,
      // 0x200, give 0xDE00.
      AppendUnit(literal, 0xD800 + ((c - 0x10000) >> 10));
      AppendUnit(literal, 0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return literal + '"';
}
