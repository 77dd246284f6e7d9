/*
 * Turns comma-separated text into a table of cleaned cells, maps header texts to columns, reads
 * percentages and finds text assets under the resources folder. The record templates in the header
 * chain these: load the text, parse it, look up the header, then pass each later row to the
 * caller's parser.
 */
#include "utility/io/CorvitCSV.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/csv/CsvReader.h"
#include "platform/storage/Storage.h"
#include "utility/io/FileTools.h"

namespace CorvitLib {
using IO::FileTools;

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the caller's text, so it must not outlive that text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view TrimQuotes(std::string_view s) {
    while (!s.empty() && s.front() == '"') s.remove_prefix(1);
    while (!s.empty() && s.back() == '"') s.remove_suffix(1);
    return s;
}

}  // namespace

CorvitCSV::Table CorvitCSV::Parse(std::string_view text) {
    Table table;
    // A line holding only a tab is skipped below, but a line of just "," has two cells and stays
    // as a row of empty texts.
    for (platform::CsvRow& cells : platform::CsvReader::Parse(text, platform::CsvQuotes::Plain)) {
        // A line of white space alone is no row.
        if (cells.size() == 1 && Trim(cells.front()).empty()) continue;
        Row row;
        row.reserve(cells.size());
        // White space goes first so that outer quotes are exposed; spaces inside the quotes
        // survive. A cell of ' " a " ' becomes ' a ' with its inner spaces.
        for (const std::string& cell : cells) row.emplace_back(TrimQuotes(Trim(cell)));
        table.push_back(std::move(row));
    }
    return table;
}

std::optional<CorvitCSV::HeaderLookup> CorvitCSV::GetHeaderLookup(const Table& table) {
    if (table.empty()) {
        engine::Log::Error("CorvitCSV::GetHeaderLookup() the table has no header row");
        return std::nullopt;
    }
    HeaderLookup lookup;
    const Row& header = table.front();
    for (std::size_t i = 0; i < header.size(); ++i) lookup[header[i]] = static_cast<int>(i);
    return lookup;
}

std::optional<float> CorvitCSV::ParsePercent(std::string_view value) {
    std::string_view number = Trim(value);
    // The second trim lets "12.5 %" through: the sign is cut, then the space before it.
    if (!number.empty() && number.back() == '%') number = Trim(number.substr(0, number.size() - 1));
    // std::from_chars does not accept a leading plus sign.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    float parsed = 0.0f;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // Parsing must reach the last character, so "12abc" is refused instead of read as 12. The
    // finite test turns away "inf" and "nan", which from_chars accepts.
    if (number.empty() || ec != std::errc() || end != number.data() + number.size() || !std::isfinite(parsed)) {
        engine::Log::Error("CorvitCSV::ParsePercent() not a percentage: " + std::string(value.substr(0, 40)));
        return std::nullopt;
    }
    return parsed / 100.0f;
}

std::optional<std::string> CorvitCSV::LoadTextAsset(const std::string& assetPath) {
    const std::string root = platform::Storage::ResourcesPath().string();
    // Checked once up front, so a refused path logs a single error instead of one per extension.
    if (!FileTools::ResolveUnder(root, assetPath)) return std::nullopt;  // refusal logged
    // The bare name wins over ".csv", and ".csv" over ".txt". A file that exists but cannot be
    // read falls through to the next.
    for (const char* extension : {"", ".csv", ".txt"}) {
        const auto path = FileTools::ResolveUnder(root, assetPath + extension);
        if (path && FileTools::Exists(*path)) {
            if (auto text = FileTools::ReadText(*path)) return text;
        }
    }
    engine::Log::Error("CorvitCSV::DeserializeFromTextAsset() no text asset " + assetPath);
    return std::nullopt;
}

// row is the table index: the header is 0 and the first record 1. Dropped blank lines are not
// counted, so it can differ from the line number in the text.
void CorvitCSV::LogRowError(std::size_t row, const std::string& failure) {
    engine::Log::Error("CorvitCSV::Deserialize() row " + std::to_string(row) + ": " + failure);
}

}  // namespace CorvitLib
