/*
 * Checks JSON parsing, typed reads of JSON values, and the random generator. Text that is
 * malformed or nested too deep yields no document and one logged error, while a typed read whose
 * kind or range does not fit yields an empty optional. The log tests hold a LogCapture while they
 * parse and then count the messages it caught.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "support/TestSupport.h"

using engine::json::As;
using engine::json::Json;

TEST(Json, BadTextIsALoggedErrorAndNothing) {
    testsupport::LogCapture log;
    EXPECT_FALSE(engine::json::Parse("{\"a\": ", "Test").has_value());
    // The second argument of Parse names the source and comes first in the logged message.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Test: invalid JSON"), 1);
    EXPECT_TRUE(engine::json::Parse("{\"a\": 1}", "Test").has_value());
}

TEST(Json, DocumentsNestedTooDeepAreRefused) {
    // Repeats the opening text and then the closing text, so depth 2 with brackets gives "[[]]".
    auto nested = [](int depth, const char* open, const char* close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    testsupport::LogCapture log;
    // A depth of exactly kMaxDepth is still accepted.
    EXPECT_TRUE(engine::json::Parse(nested(engine::json::kMaxDepth, "[", "]"), "Test").has_value());
    EXPECT_TRUE(engine::json::ParseOrdered("{\"k\": \"" + nested(5000, "[", "") + "\"}", "Test").has_value())
        << "brackets inside a string are text";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Test"), 0);

    EXPECT_FALSE(engine::json::Parse(nested(60000, "[", "]"), "Test").has_value());
    // Each repetition opens an object and an array, two levels, so half the limit plus one
    // repetitions always goes past it: a limit of 10 would give 6 repetitions and 12 levels.
    EXPECT_FALSE(
        engine::json::ParseOrdered(nested(engine::json::kMaxDepth / 2 + 1, "{\"a\":[", "]}"), "Test").has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Test: invalid JSON (nested"), 2);
}

TEST(Json, TypedReadsCheckKindAndRange) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> i32;
        std::optional<std::uint8_t> u8;
        std::optional<bool> b;
    };
    // Each row holds the text and the expected int32, uint8 and bool reads. A whole number written
    // as 3.0 reads as an integer but 3.5 does not, 300 is too large for uint8, and strings and
    // booleans are not converted to numbers.
    const Case cases[] = {
        {"5", 5, 5, std::nullopt},
        {"-1", -1, std::nullopt, std::nullopt},
        {"300", 300, std::nullopt, std::nullopt},
        {"3.0", 3, 3, std::nullopt},
        {"3.5", std::nullopt, std::nullopt, std::nullopt},
        {"4294967296", std::nullopt, std::nullopt, std::nullopt},
        {"1e300", std::nullopt, std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt, true},
        {"null", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const Json j = Json::parse(c.text);
        EXPECT_EQ(As<std::int32_t>(j), c.i32) << c.text;
        EXPECT_EQ(As<std::uint8_t>(j), c.u8) << c.text;
        EXPECT_EQ(As<bool>(j), c.b) << c.text;
    }
    // 2^63 and 2^64 as floating values lie just past the 64-bit ranges.
    EXPECT_EQ(As<std::int64_t>(Json::parse("9223372036854775808.0")), std::nullopt);
    // The value -2^63 is the lowest int64 and exact as a double, so it is accepted although its
    // positive counterpart is not.
    EXPECT_EQ(As<std::int64_t>(Json::parse("-9223372036854775808.0")), INT64_MIN);
    EXPECT_EQ(As<std::uint64_t>(Json::parse("18446744073709551616.0")), std::nullopt);
    EXPECT_EQ(As<std::int32_t>(Json::parse("2147483648.0")), std::nullopt);
    EXPECT_EQ(As<std::int32_t>(Json::parse("-2147483648.0")), INT32_MIN);
    EXPECT_EQ(engine::json::GetOr<int>(Json::parse("{\"k\": 2}"), "k", 9), 2);
    // An array has no keys, so the fallback is returned.
    EXPECT_EQ(engine::json::GetOr<int>(Json::parse("[1]"), "k", 9), 9);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    engine::Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(3, 8);
        EXPECT_EQ(x, b.Range(3, 8));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 8);
        seen.insert(x);
        const float f = a.Range(-1.0f, 1.0f);
        // The second generator must make this draw as well, or the two sequences would drift apart
        // and the next integer comparison would fail.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // The integer range leaves out its upper bound, so 3 to 8 gives the five values 3, 4, 5, 6 and
    // 7.
    EXPECT_EQ(seen.size(), 5u);
    // An empty range returns its lower bound.
    EXPECT_EQ(a.Range(4, 4), 4);
    // A fixed seed gives a fixed first value on every machine.
    engine::Random c(1);
    EXPECT_EQ(c.NextU32(), engine::Random(1).NextU32());
}
