#pragma once
// The CSV table reader: comma-separated cells, rows ending at a line break
// (carriage return, line feed, or both together). A cell may be enclosed in
// double quotes, inside which commas and line breaks belong to the text and two
// double quotes stand for one. A leading byte-order mark is dropped, and a line
// break at the very end does not start another row. Malformed text (a quote
// that never closes, text after a closing quote) is read leniently, never
// rejected.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

using CsvRow = std::vector<std::string>;
using CsvRows = std::vector<CsvRow>;

class CsvReader {
public:
    static CsvRows Parse(std::string_view text);
};

}  // namespace platform
