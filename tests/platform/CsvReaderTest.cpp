/*
 * Checks how CSV text is split into rows and cells. A table of cases gives each text with the
 * exact rows it must produce and no error, covering line endings, quoting, blank lines and bytes
 * passed through. A separate test covers a quote that is not closed, where the rows read so far
 * come back together with an error.
 */
#include <gtest/gtest.h>

#include "platform/csv/CsvReader.h"

namespace {

using platform::CsvReader;
using platform::CsvTable;

using Rows = std::vector<std::vector<std::string>>;

struct CsvCase {
    const char* name;
    std::string text;
    Rows rows;
};

class CsvCases : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvCases, ReadsRowsAndCells) {
    const auto& c = GetParam();
    const CsvTable table = CsvReader::ParseTable(c.text);
    EXPECT_EQ(table.rows, c.rows);
    EXPECT_EQ(table.error, "");
}

// The lambda turns each case's name into part of the test name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvCases,
    ::testing::Values(
        CsvCase{"plain", "a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        CsvCase{"no_final_break", "a,b\nc", {{"a", "b"}, {"c"}}},
        CsvCase{"crlf_and_cr", "a\r\nb\rc\n", {{"a"}, {"b"}, {"c"}}},
        CsvCase{"empty_cells", ",a,,\n", {{"", "a", "", ""}}},
        CsvCase{"quoted_comma", "k,\"x, y\",z\n", {{"k", "x, y", "z"}}},
        CsvCase{"doubled_quotes", "\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},
        CsvCase{"quoted_line_breaks", "k,\"one\r\ntwo\nthree\"\nnext\n", {{"k", "one\r\ntwo\nthree"}, {"next"}}},
        CsvCase{"quote_inside_unquoted_cell", "it's 5\" tall,b\n", {{"it's 5\" tall", "b"}}},
        CsvCase{"byte_order_mark", "\xEF\xBB\xBFid,en\nk,v\n", {{"id", "en"}, {"k", "v"}}},
        CsvCase{"blank_lines_skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        CsvCase{"quoted_empty_line_kept", "\"\"\nb\n", {{""}, {"b"}}},
        CsvCase{"utf8_passes_through", "clé,\"日本, 語\"\n", {{"clé", "日本, 語"}}}, CsvCase{"empty_text", "", {}},
        CsvCase{"spaces_are_kept", " a , b ", {{" a ", " b "}}},
        CsvCase{"text_after_a_closing_quote", "\"ab\"cd,e", {{"abcd", "e"}}},
        CsvCase{"backslash_n_is_left_for_the_caller", "k,a\\nb", {{"k", "a\\nb"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, UnterminatedQuoteKeepsWhatWasReadAndSaysWhere) {
    const CsvTable table = CsvReader::ParseTable("a,b\nc,\"never\nclosed");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"c", "never\nclosed"}));
    EXPECT_NE(table.error.find("line 2"), std::string::npos) << table.error;
}

}  // namespace
