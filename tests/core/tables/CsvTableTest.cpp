/*
 * Tests CsvTable. Read detects the encoding, separator and decimal-comma flag, splits quoted
 * fields, skips blank rows while keeping the file's row numbers, and refuses an open quote or
 * empty input. Write, WriteTabSeparated and WriteHtmlTable produce CSV, clipboard text and HTML
 * from a TTable. The helper Read expects success and can pass the detected format back, and Texts
 * turns a row into its cell texts for comparison.
 */
#include "tables/CsvTable.h"

#include <gtest/gtest.h>

using namespace dravent;

namespace {

std::vector<std::string> Texts(const std::vector<TTableCell>& Row) {
    std::vector<std::string> Out;
    for (const TTableCell& C : Row)
        Out.push_back(C.Text);
    return Out;
}

TTable Read(const std::string& Bytes, CsvTable::TCsvFormat* Format = nullptr) {
    TTable T;
    CsvTable::TCsvFormat F;
    EXPECT_TRUE(CsvTable::Read(Bytes, T, F).Ok) << Bytes;
    if (Format != nullptr)
        *Format = F;
    return T;
}

} // namespace

TEST(CsvTable, ReadsEncodingsSeparatorsAndQuoting) {
    struct TCase {
        std::string Bytes;
        char Separator;
        std::vector<std::string> Header, Row;
    } Cases[] = {
        {"\xEF\xBB\xBF"
         "Name,Motor Power\r\nP\xC3\xA9"
         "1,20\r\n",
         ',',
         {"Name", "Motor Power"},
         {"P\xC3\xA9"
          "1",
          "20"}},
        // Windows-1252: "é" is byte 233, "€" byte 128.
        {"Name;Cost\nP\xE9"
         "1;\x80"
         "5\n",
         ';',
         {"Name", "Cost"},
         {"P\xC3\xA9"
          "1",
          "\xE2\x82\xAC"
          "5"}},
        {"Name\tA,B\tC\n\"x\ty\"\t1,5\tz\n", '\t', {"Name", "A,B", "C"}, {"x\ty", "1,5", "z"}},
        // RFC 4180: quotes doubled, separators and line breaks inside quotes, last line open.
        {"A,B\n\"say \"\"hi\"\", ok\",\"two\r\nlines\"",
         ',',
         {"A", "B"},
         {"say \"hi\", ok", "two\r\nlines"}},
        // The header's separator decides even when a later line has more of another.
        {"A;B\n1,5;2,5\n", ';', {"A", "B"}, {"1,5", "2,5"}},
    };
    // Every case has exactly one data row. The decimal-comma flag is expected to be set exactly
    // when the separator is ';'.
    for (const TCase& C : Cases) {
        CsvTable::TCsvFormat F;
        const TTable T = Read(C.Bytes, &F);
        EXPECT_EQ(F.Separator, C.Separator) << C.Bytes;
        EXPECT_EQ(F.DecimalComma, C.Separator == ';');
        EXPECT_EQ(T.Header, C.Header) << C.Bytes;
        ASSERT_EQ(T.Rows.size(), 1u) << C.Bytes;
        EXPECT_EQ(Texts(T.Rows[0]), C.Row) << C.Bytes;
    }
}

TEST(CsvTable, SkipsBlankRowsAndKeepsTheUsersRowNumbers) {
    const TTable T = Read("A,B\n\n1,2\n,\n\"x\ny\",3\n;;\n");
    ASSERT_EQ(T.Rows.size(), 3u);
    EXPECT_EQ(T.RowNumbers, (std::vector<int>{3, 5, 7}));
}

TEST(CsvTable, RefusesAnOpenQuoteAndAnEmptyFile) {
    TTable T;
    CsvTable::TCsvFormat F;
    const TTableReadResult Open = CsvTable::Read("A,B\n1,\"never closed\n2,3\n", T, F);
    EXPECT_FALSE(Open.Ok);
    EXPECT_NE(Open.Error.find("line 2"), std::string::npos) << Open.Error;
    // None of these inputs has any content. Cells of only spaces count as empty too, as " , "
    // shows.
    for (const char* Empty : {"", "\xEF\xBB\xBF", "\r\n\r\n", " , \n"}) {
        const TTableReadResult R = CsvTable::Read(Empty, T, F);
        EXPECT_FALSE(R.Ok) << Empty;
        EXPECT_NE(R.Error.find("empty"), std::string::npos) << R.Error;
    }
}

TEST(CsvTable, WritesBomQuotesDecimalsAndDisarmsFormulas) {
    TTable T;
    T.Header = {"Name", "Value"};
    T.Rows = {{TTableCell::OfText("=1+2"), TTableCell::OfNumber(-0.25, "-0.25")},
              {TTableCell::OfText("a, \"b\""), TTableCell::OfNumber(3, "3")},
              {TTableCell::OfText("@x"), TTableCell::OfText("+y")},
              {TTableCell::OfText("-z"), TTableCell{}}};
    // Write puts the same three leading bytes before the header and ends each line with CR LF.
    // Text cells starting with =, @, + or - get a leading apostrophe so that a spreadsheet does
    // not read them as formulas, but the number -0.25 keeps its sign bare. A cell holding the
    // separator or a quote is quoted, with its quotes doubled, and an empty cell writes nothing.
    EXPECT_EQ(CsvTable::Write(T, false), "\xEF\xBB\xBF"
                                         "Name,Value\r\n'=1+2,-0.25\r\n\"a, \"\"b\"\"\",3\r\n"
                                         "'@x,'+y\r\n'-z,\r\n");
    // With the flag set, ';' separates the cells and numbers get a decimal comma: -0.25 becomes
    // -0,25.
    EXPECT_EQ(CsvTable::Write(T, true), "\xEF\xBB\xBF"
                                        "Name;Value\r\n'=1+2;-0,25\r\n\"a, \"\"b\"\"\";3\r\n"
                                        "'@x;'+y\r\n'-z;\r\n");
    // What was written reads back as it was meant.
    const TTable Back = Read(CsvTable::Write(T, true));
    ASSERT_EQ(Back.Rows.size(), 4u);
    // UnprotectedText removes the apostrophe that Write put before "=1+2". "'plain" keeps its
    // apostrophe because no formula character follows it.
    EXPECT_EQ(CsvTable::UnprotectedText(Back.Rows[0][0].Text), "=1+2");
    EXPECT_EQ(CsvTable::UnprotectedText(Back.Rows[1][0].Text), "a, \"b\"");
    EXPECT_EQ(CsvTable::UnprotectedText("'plain"), "'plain");
}

TEST(CsvTable, ClipboardTextAndHtmlKeepTheColumns) {
    TTable T;
    T.Name = "Results <1>";
    T.Header = {"Name", "Saved (kWh)", "Note"};
    T.Rows = {{TTableCell::OfText("Fan \"A\" & <B>"), TTableCell::OfNumber(1234.5, "1234.5"),
               TTableCell::OfText("two\r\nlines\tand a tab")},
              // A short row is filled with empty cells up to the header's width.
              {TTableCell::OfText("=Pump's"), TTableCell::OfNumber(-3, "-3")}};
    // Tab-separated text is not quoted: each CR, LF and tab inside a cell becomes a space, which
    // is why "two\r\nlines" gives two spaces. A short row is not padded here, and "=Pump's" gets
    // no apostrophe.
    EXPECT_EQ(CsvTable::WriteTabSeparated(T), "Name\tSaved (kWh)\tNote\r\n"
                                              "Fan \"A\" & <B>\t1234.5\ttwo  lines and a tab\r\n"
                                              "=Pump's\t-3\r\n");
    // In HTML the title and every cell are escaped, and number cells are right-aligned. A line
    // break becomes <br> while a tab stays, and the short row is padded with an empty td.
    const std::string Html = CsvTable::WriteHtmlTable(T);
    EXPECT_NE(Html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(Html.find("<title>Results &lt;1&gt;</title>"), std::string::npos);
    EXPECT_NE(Html.find("<thead><tr><th>Name</th><th>Saved (kWh)</th><th>Note</th></tr></thead>"),
              std::string::npos);
    EXPECT_NE(Html.find("<tr><td>Fan &quot;A&quot; &amp; &lt;B&gt;</td><td align=\"right\">1234.5"
                        "</td><td>two<br>lines\tand a tab</td></tr>"),
              std::string::npos);
    EXPECT_NE(Html.find("<tr><td>=Pump&#39;s</td><td align=\"right\">-3</td><td></td></tr>"),
              std::string::npos);
    // No markup of a cell gets through unescaped.
    EXPECT_EQ(Html.find("<B>"), std::string::npos);
}
