/*
 * Checks a CSV reader that turns text into rows of cells, maps header names to columns and builds
 * typed items through a caller's row function. ReadPrize is that function here; the Deserialize
 * tests pass it in and see which rows it accepts, refuses or cannot read. Bad input is expected to
 * give an empty result and a logged error, so several tests capture the log as well. The last test
 * reads through the storage's content path, which it sets and then restores.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/storage/Storage.h"
#include "support/TestSupport.h"
#include "utility/io/CorvitCSV.h"

using CorvitLib::CorvitCSV;

namespace {

struct Prize {
    std::string id;
    float chance = 0.0f;
};

// Returning false leaves the row out without an error. The columns are found by header name, so
// their order in the text does not matter.
bool ReadPrize(Prize& item, const CorvitCSV::Row& row, const CorvitCSV::HeaderLookup& lookup) {
    item.id = row.at(lookup.at("id"));
    if (item.id.empty() || item.id[0] == '#') return false;
    // A chance that cannot be parsed becomes 0 and the row is still kept.
    item.chance = CorvitCSV::ParsePercent(row.at(lookup.at("chance"))).value_or(0.0f);
    return true;
}

TEST(CorvitCSV, SplitsLinesAndCellsWithoutQuoting) {
    EXPECT_EQ(CorvitCSV::Parse("a, b ,\"c\""), (CorvitCSV::Table{{"a", "b", "c"}}));
    // Lines that are empty or hold only spaces give no row, and a short row such as "z" is not
    // padded to the header's width.
    EXPECT_EQ(CorvitCSV::Parse("h1,h2\r\nx,y\r\n\r\n   \nz\n"), (CorvitCSV::Table{{"h1", "h2"}, {"x", "y"}, {"z"}}));
    // Quotes are not special: a quoted comma still splits, and only the ends lose their quotes.
    EXPECT_EQ(CorvitCSV::Parse("\"Hello, world\",\"\"x\"\""), (CorvitCSV::Table{{"Hello", "world", "x"}}));
    // The outer spaces go first and then the quotes, and spaces that were inside the quotes stay.
    // Empty cells are kept, including the one after the last comma.
    EXPECT_EQ(CorvitCSV::Parse(" \" a \" ,,"), (CorvitCSV::Table{{" a ", "", ""}}));
    EXPECT_TRUE(CorvitCSV::Parse("\r\n\n").empty());
}

TEST(CorvitCSV, HeaderLookupMapsNamesToColumns) {
    const auto lookup = CorvitCSV::GetHeaderLookup({{"id", "name", "id"}, {"1", "2", "3"}});
    ASSERT_TRUE(lookup.has_value());
    // When a header name repeats, the later column wins: "id" is at 0 and 2 and maps to 2.
    EXPECT_EQ(lookup->at("id"), 2);
    EXPECT_EQ(lookup->at("name"), 1);
    EXPECT_EQ(lookup->size(), 2u);

    testsupport::LogCapture log;
    EXPECT_FALSE(CorvitCSV::GetHeaderLookup({}).has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "CorvitCSV::GetHeaderLookup()"), 1);
}

TEST(CorvitCSV, ParsePercentReadsFractions) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The percent sign is optional, so "50" and "50%" both give 0.5. Text without a finite number
    // gives nothing and logs one error.
    const Case cases[] = {
        {"50%", 0.5f},      {"12.5%", 0.125f},      {"0%", 0.0f},          {"-20%", -0.2f},
        {" 75 % ", 0.75f},  {"+5%", 0.05f},         {"50", 0.5f},          {"%", std::nullopt},
        {"", std::nullopt}, {"abc%", std::nullopt}, {"5x%", std::nullopt}, {"inf%", std::nullopt},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        const auto value = CorvitCSV::ParsePercent(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value) {
            EXPECT_FLOAT_EQ(*value, *c.value) << c.text;
        } else {
            EXPECT_EQ(log.Errors(), 1) << c.text;
        }
    }
}

TEST(CorvitCSV, DeserializeKeepsAcceptedRowsInOrder) {
    const auto prizes = CorvitCSV::Deserialize<Prize>(ReadPrize, "chance,id\n10%,coins\n5%,#skip\n85%,hint\n");
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0].id, "coins");
    EXPECT_FLOAT_EQ(prizes[0].chance, 0.1f);
    EXPECT_EQ(prizes[1].id, "hint");

    EXPECT_TRUE(CorvitCSV::Deserialize<Prize>(ReadPrize, "chance,id\n").empty());

    testsupport::LogCapture log;
    EXPECT_TRUE(CorvitCSV::Deserialize<Prize>(ReadPrize, "").empty());
    // A row too short for the parser skips only that row.
    const auto partial = CorvitCSV::Deserialize<Prize>(ReadPrize, "chance,id\n1%\n2%,b\n");
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_EQ(partial[0].id, "b");
    // Rows are numbered with the header as row 0, so the short "1%" line is row 1.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "CorvitCSV::Deserialize() row 1"), 1);
}

TEST(CorvitCSV, TextAssetsComeFromTheResourcesOnly) {
    testsupport::TempDir content;
    testsupport::WriteFile(content / "resources/Data/prizes.csv", "id,chance\nstar,50%\n");
    testsupport::WriteFile(content / "outside.csv", "id,chance\nstolen,1%\n");
    platform::Storage::SetContentPath(content.Path());

    const auto prizes = CorvitCSV::DeserializeFromTextAsset<Prize>(ReadPrize, "Data/prizes");
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].id, "star");
    // The extension may be given or left out; both names reach the same file.
    EXPECT_EQ(CorvitCSV::DeserializeFromTextAsset<Prize>(ReadPrize, "Data/prizes.csv").size(), 1u);

    testsupport::LogCapture log;
    EXPECT_TRUE(CorvitCSV::DeserializeFromTextAsset<Prize>(ReadPrize, "Data/none").empty());
    // From the resources folder this would lead to outside.csv, which does exist, so the empty
    // result comes from refusing the path.
    EXPECT_TRUE(CorvitCSV::DeserializeFromTextAsset<Prize>(ReadPrize, "../outside").empty());
    EXPECT_EQ(log.Errors(), 2);
    // The content path is a shared setting, so it is put back before the temporary folder is
    // deleted.
    platform::Storage::ResetToDefaults();
}

}  // namespace
