// The ranked table written out: aligned text, CSV, JSON, or the HTML page for the web site.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoretable.h"

enum class TableFormat { Text, Csv, Html, Json };

std::optional<TableFormat> ParseTableFormat(std::string_view name);

// The table in a format; madeOn ("YYYY-MM-DD") is the day the table was made.
std::string FormatTable(TableFormat format, const std::vector<TableRow>& rows, std::string_view madeOn);

// A CSV field (RFC 4180), with a leading apostrophe for text a spreadsheet would run as a formula.
std::string CsvField(std::string_view text);

// A JSON string literal; everything outside printable ASCII, and < > &, is written as \u escapes.
std::string JsonString(std::string_view text);
