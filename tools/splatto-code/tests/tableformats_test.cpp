// The table's four forms: what a player's name can and cannot do in each.
#include "tableformats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "htmlpage.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// These tests call the formatting functions directly on rows written by hand and compare the text.
// The rows shared by the HTML, CSV and JSON tests carry names that are hard to show: markup with
// quotes, umlauts with an ampersand, and a spreadsheet formula without a date. The day the table
// was made is passed in, so the output does not depend on the clock and can be compared whole.
const std::vector<TableRow> kRows = {
    {1, "<script>alert(\"x\")</script>", 1200, "2026-12-20 10:00", 2},
    {2, "Jörg 'Ö' & Co", 800, "2026-12-21 11:30", 1},
    {2, "=HYPERLINK(\"http://evil\")", 800, "", 1},
};

TEST(TableFormats, TheHtmlPageEscapesEverythingFromAMailAndLoadsNothing) {
  const std::string page = FormatTable(TableFormat::Html, kRows, "2026-12-24");
  EXPECT_THAT(page, HasSubstr("<td class=\"name\">&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</td>"));
  EXPECT_THAT(page, HasSubstr("<td class=\"name\">Jörg &apos;Ö&apos; &amp; Co</td>"));
  EXPECT_THAT(page, HasSubstr("Made on 2026-12-24"));
  EXPECT_THAT(page, HasSubstr("name=\"viewport\""));
  // This policy makes a browser refuse whatever the page might try to load; the checks below see
  // that the page does not ask for anything either.
  EXPECT_THAT(page, HasSubstr("default-src 'none'"));
  EXPECT_THAT(page, Not(HasSubstr("<script")));
  EXPECT_THAT(page, Not(HasSubstr("src=")));
  EXPECT_THAT(page, Not(HasSubstr("href")));
  EXPECT_THAT(page, Not(HasSubstr("url(")));
  EXPECT_THAT(page, Not(HasSubstr("@import")));
  EXPECT_THAT(FormatTable(TableFormat::Html, {}, "2026-12-24"), HasSubstr("No scores yet."));
}

TEST(TableFormats, CsvQuotesEveryTextFieldAndDisarmsFormulas) {
  // A quote inside a field is doubled, and a name that starts like a formula gets an apostrophe in
  // front, so a spreadsheet takes it as text.
  EXPECT_EQ(FormatTable(TableFormat::Csv, kRows, "2026-12-24"),
            "rank,name,score,date,codes\r\n"
            "1,\"<script>alert(\"\"x\"\")</script>\",1200,\"2026-12-20 10:00\",2\r\n"
            "2,\"Jörg 'Ö' & Co\",800,\"2026-12-21 11:30\",1\r\n"
            "2,\"'=HYPERLINK(\"\"http://evil\"\")\",800,\"\",1\r\n");
  for (const std::string lead : {"+", "-", "@", "\t"}) EXPECT_EQ(CsvField(lead + "1"), "\"'" + lead + "1\"");
}

TEST(TableFormats, JsonEscapesToPrintableAscii) {
  EXPECT_EQ(JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\u000a\\u0001\"");
  EXPECT_EQ(JsonString("Ö😀"), "\"\\u00d6\\ud83d\\ude00\"");
  // With the angle brackets escaped, the JSON could not end a script element it was placed in.
  EXPECT_EQ(JsonString("</script>"), "\"\\u003c/script\\u003e\"");
  EXPECT_THAT(FormatTable(TableFormat::Json, kRows, "2026-12-24"),
              HasSubstr("{\"rank\": 2, \"name\": \"J\\u00f6rg '\\u00d6' \\u0026 Co\", \"score\": 800, "
                        "\"date\": \"2026-12-21 11:30\", \"codes\": 1}"));
  EXPECT_EQ(FormatTable(TableFormat::Json, {}, "2026-12-24"), "{\"made\": \"2026-12-24\", \"players\": []}\n");
}

TEST(TableFormats, TextColumnsLineUpByCharacters) {
  const std::vector<TableRow> rows = {{1, "Jörg", 1200, "2026-12-20 10:00", 2}, {2, "Jane", 80, "", 1}};
  // "Jörg" is five bytes but four characters; padding by bytes would shift its score one column to
  // the left.
  EXPECT_EQ(FormatTable(TableFormat::Text, rows, "2026-12-24"),
            "Splatto high scores, made on 2026-12-24\n\n"
            "Rank  Name       Score  Date              Codes\n"
            "   1  Jörg        1200  2026-12-20 10:00      2\n"
            "   2  Jane          80                        1\n");
}

// East Asian wide characters take two columns, combining marks none: a terminal shows every
// column of these rows in line.
TEST(TableFormats, TextColumnsLineUpForWideCharactersAndCombiningMarks) {
  const std::vector<TableRow> rows = {
      {1, "山田太郎", 480, "2026-12-20 10:00", 12},
      {2, "Zoe\u0301 Ame\u0301lie", 300, "2026-12-21 11:30", 1},
      {3, "ＦＵＬＬ", 200, "", 3},
      {4, "Plain name", 100, "2026-12-22 09:15", 1},
  };
  // The four characters of the first name fill 8 columns and get 2 more spaces than "Plain name"
  // with its 10. The second name has 12 code points, but its two combining accents take no column,
  // so it also counts as 10.
  EXPECT_EQ(FormatTable(TableFormat::Text, rows, "2026-12-24"),
            "Splatto high scores, made on 2026-12-24\n\n"
            "Rank  Name             Score  Date              Codes\n"
            "   1  山田太郎           480  2026-12-20 10:00     12\n"
            "   2  Zoe\u0301 Ame\u0301lie         300  2026-12-21 11:30      1\n"
            "   3  ＦＵＬＬ           200                        3\n"
            "   4  Plain name         100  2026-12-22 09:15      1\n");
}

TEST(TableFormats, NamedFormats) {
  EXPECT_EQ(ParseTableFormat("html"), TableFormat::Html);
  EXPECT_EQ(ParseTableFormat("csv"), TableFormat::Csv);
  // Names match only in lower case; anything else gives no format rather than a default.
  EXPECT_FALSE(ParseTableFormat("HTML"));
  EXPECT_FALSE(ParseTableFormat(""));
}

}  // namespace
