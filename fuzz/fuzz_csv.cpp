// Reads any text as a CSV table, checks that writing the rows back with every
// cell quoted reads the same rows again, and formats every cell as a
// composite-format pattern (translation texts are such patterns).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/CompositeFormat.h"
#include "platform/csv/CsvReader.h"

using namespace zelto;

namespace {

std::string Quote(const std::string& cell) {
    std::string out = "\"";
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::CsvTable table = platform::CsvReader::ParseTable(text);

    std::string written;
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) written += (i ? "," : "") + Quote(row[i]);
        written += "\r\n";
    }
    const platform::CsvTable again = platform::CsvReader::ParseTable(written);
    if (again.rows != table.rows || !again.error.empty()) std::abort();

    const FormatArgs args = {42, -3.75, "text", std::int64_t{-9223372036854775807LL - 1}, 1e300};
    for (const auto& row : table.rows)
        for (const auto& cell : row) (void)CompositeFormat::Format(cell, args);
    return 0;
}
