#include <gtest/gtest.h>

#include "platform/csv/CsvReader.h"

using platform::CsvReader;
using platform::CsvRows;

namespace {

TEST(CsvReader, ReadsQuotedCellsAndEveryLineBreak) {
    struct Case {
        const char* name;
        std::string text;
        CsvRows rows;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"one cell", "key", {{"key"}}},
        {"final break ends the table", "key,en\n", {{"key", "en"}}},
        {"LF, CRLF and CR", "a,b\nc,d\r\ne,f\rg,h", {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}},
        {"empty cells", ",x,,\n", {{"", "x", "", ""}}},
        {"blank line is an empty row", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"quoted comma", "id,\"Hello, world\"", {{"id", "Hello, world"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",\"\"", {{"say \"hi\"", ""}}},
        {"quoted line breaks",
         "k,\"line 1\r\nline 2\nline 3\"\nk2,x",
         {{"k", "line 1\r\nline 2\nline 3"}, {"k2", "x"}}},
        {"byte-order mark", "\xEF\xBB\xBFkey,en\nhello,Hello", {{"key", "en"}, {"hello", "Hello"}}},
        {"spaces are kept", " a , b ", {{" a ", " b "}}},
        {"quote inside a cell is literal", "a\"b,c", {{"a\"b", "c"}}},
        {"text after a closing quote", "\"ab\"cd,e", {{"abcd", "e"}}},
        {"quote never closes", "a,\"open, to the end\nstill", {{"a", "open, to the end\nstill"}}},
        {"backslash n is left for the caller", "k,a\\nb", {{"k", "a\\nb"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvReader::Parse(c.text), c.rows) << c.name;
}

}  // namespace
