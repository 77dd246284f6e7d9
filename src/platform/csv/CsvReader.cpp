#include "platform/csv/CsvReader.h"

namespace platform {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

CsvTable CsvReader::ParseTable(std::string_view text, CsvQuotes quotes) {
    CsvTable table;
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());

    CsvRow row;
    std::string cell;
    bool cellQuoted = false;  // the current cell began with a quote
    int line = 1;
    int quoteLine = 0;

    auto endCell = [&]() {
        row.push_back(std::move(cell));
        cell.clear();
        cellQuoted = false;
    };
    auto endRow = [&]() {
        endCell();
        table.rows.push_back(std::move(row));
        row.clear();
    };

    const std::size_t n = text.size();
    std::size_t i = 0;
    bool atCellStart = true;
    bool pending = false;  // something was read since the last row end
    while (i < n) {
        const char c = text[i];
        if (atCellStart && c == '"' && quotes == CsvQuotes::Quoted) {
            // Quoted cell: read up to the closing quote.
            cellQuoted = true;
            quoteLine = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const char q = text[i];
                if (q == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        cell.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (q == '\n' || (q == '\r' && !(i + 1 < n && text[i + 1] == '\n'))) ++line;
                cell.push_back(q);
                ++i;
            }
            if (!closed && table.error.empty()) {
                table.error = "unterminated quoted cell starting on line " + std::to_string(quoteLine);
            }
            atCellStart = false;
            pending = true;
            continue;
        }
        if (c == ',') {
            endCell();
            atCellStart = true;
            pending = true;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            ++i;
            ++line;
            if (!row.empty() || !cell.empty() || cellQuoted) {
                endRow();
            } else {
                // Blank line: nothing read since the last row end.
                cell.clear();
            }
            atCellStart = true;
            pending = false;
            continue;
        }
        // Characters after a closing quote, or a quote inside an unquoted
        // cell, are kept as they stand.
        cell.push_back(c);
        atCellStart = false;
        pending = true;
        ++i;
    }
    if (pending || !row.empty()) endRow();
    return table;
}

}  // namespace platform
