#pragma once
// Simple comma-separated text, read by platform::CsvReader with quotes as
// ordinary characters: lines split at every carriage return and line feed
// (blank lines dropped), cells split at every comma, each cell trimmed of
// white space and then of '"' at both ends. For quoted cells with commas or
// line breaks use platform::CsvReader itself.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace CorvitLib {

class CorvitCSV {
public:
    using Row = std::vector<std::string>;
    using Table = std::vector<Row>;
    // Header text to its 0-based column.
    using HeaderLookup = std::unordered_map<std::string, int>;

    static Table Parse(std::string_view text);

    // Each cell of row 0 mapped to its index, the last index winning for a
    // repeated text. Nothing (error logged) for a table without rows.
    static std::optional<HeaderLookup> GetHeaderLookup(const Table& table);

    // "12.5%" as 0.125. A text without the percent sign is read as the number
    // itself ("50" gives 0.5). Nothing (error logged) when it is not a number.
    static std::optional<float> ParsePercent(std::string_view value);

    // One record per row after the header: a default-made T handed to
    // parser(T& item, const Row& row, const HeaderLookup& lookup), kept when the
    // parser answers true. A parser that throws skips its row (error logged).
    template <typename T, typename Parser>
    static std::vector<T> Deserialize(Parser&& parser, std::string_view text) {
        std::vector<T> items;
        const Table table = Parse(text);
        const auto lookup = GetHeaderLookup(table);
        if (!lookup) return items;
        for (std::size_t r = 1; r < table.size(); ++r) {
            T item{};
            try {
                if (parser(item, table[r], *lookup)) items.push_back(std::move(item));
            } catch (const std::exception& e) {
                LogRowError(r, e.what());
            }
        }
        return items;
    }

    // The same over a text asset of the built-in resources ("Data/items" finds
    // "Data/items", "Data/items.csv" or "Data/items.txt"); empty (error logged)
    // when there is no such asset.
    template <typename T, typename Parser>
    static std::vector<T> DeserializeFromTextAsset(Parser&& parser, const std::string& assetPath) {
        const auto text = LoadTextAsset(assetPath);
        if (!text) return {};
        return Deserialize<T>(std::forward<Parser>(parser), *text);
    }

    // The text of a resources text asset (see above), or nothing (error logged).
    static std::optional<std::string> LoadTextAsset(const std::string& assetPath);

private:
    static void LogRowError(std::size_t row, const std::string& failure);
};

}  // namespace CorvitLib
