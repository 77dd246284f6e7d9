#pragma once
// The CSV table reader of the content files: cells separated by ",", rows ended
// by CR, LF or CR LF. A cell may be enclosed in double quotes; inside them
// commas and line breaks belong to the text and two double quotes stand for
// one. A UTF-8 byte-order mark at the start is skipped. Text is kept as bytes
// (UTF-8 passes through untouched: every delimiter is ASCII).

#include <string>
#include <string_view>
#include <vector>

struct CsvTable {
    std::vector<std::vector<std::string>> rows;
    // Empty when the text was well formed; otherwise what was wrong (the rows
    // read are kept, the broken cell holds what was read of it).
    std::string error;
};

class CsvTableReader {
public:
    // Blank lines (no cell at all) are skipped; a final line break ends the
    // last row and adds no empty one.
    static CsvTable Parse(std::string_view text);
};
