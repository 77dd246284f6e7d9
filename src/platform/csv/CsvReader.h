#pragma once
// The CSV table reader: comma-separated cells, rows ending at a line break
// (carriage return, line feed, or both together). A cell may be enclosed in
// double quotes, inside which commas and line breaks belong to the text and two
// double quotes stand for one. A leading UTF-8 byte-order mark is dropped, a
// line break at the very end does not start another row, and blank lines (no
// cell at all) are skipped. Text is kept as bytes: UTF-8 passes through, every
// delimiter is ASCII.
//
// Malformed text is read leniently, never rejected: characters after a closing
// quote, or a quote inside an unquoted cell, are kept as they stand, and a
// quote that never closes runs to the end of the text (ParseTable says so).

#include <string>
#include <string_view>
#include <vector>

namespace platform {

using CsvRow = std::vector<std::string>;
using CsvRows = std::vector<CsvRow>;

struct CsvTable {
    CsvRows rows;
    // Empty when the text was well formed; otherwise what was wrong (the rows
    // read are kept, the broken cell holds what was read of it).
    std::string error;
};

// Whether a double quote opens a quoted cell (Quoted, the default) or is an
// ordinary character (Plain: every comma and line break then separates).
enum class CsvQuotes { Quoted, Plain };

class CsvReader {
public:
    static CsvTable ParseTable(std::string_view text, CsvQuotes quotes = CsvQuotes::Quoted);
    static CsvRows Parse(std::string_view text, CsvQuotes quotes = CsvQuotes::Quoted) {
        return ParseTable(text, quotes).rows;
    }
};

}  // namespace platform
