#include "platform/csv/CsvReader.h"

namespace platform {

CsvRows CsvReader::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    CsvRows rows;
    if (text.empty()) return rows;

    CsvRow row;
    std::string cell;
    bool quoted = false;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto endRow = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        rows.push_back(std::move(row));
        row.clear();
    };
    while (i < n) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < n && text[i + 1] == '"') {
                    cell += '"';
                    i += 2;
                    continue;
                }
                quoted = false;
            } else {
                cell += c;
            }
            ++i;
            continue;
        }
        if (c == '"' && cell.empty()) {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\r' || c == '\n') {
            endRow();
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            if (i + 1 == n) return rows;  // a final line break ends the table
        } else {
            cell += c;
        }
        ++i;
    }
    endRow();
    return rows;
}

}  // namespace platform
