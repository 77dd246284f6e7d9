/*
 * Covers JsonUtil::TryParse, which runs a caller's reader on a JSON value or on text and turns a
 * failure into one logged error and an empty result. The result goes into an optional or a
 * unique_ptr, and both are exercised. Two failures are told apart: text that is not valid JSON
 * never reaches the reader, while valid JSON of the wrong shape does, and the reader's exception
 * is then caught. LogCapture collects the messages so their wording can be compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/TestSupport.h"
#include "utility/io/JsonUtil.h"

using CorvitLib::JsonUtil;
using engine::LogLevel;
using engine::json::Json;

namespace jsonutiltest {

// Lives in a named namespace because the tests compare the logged type name,
// "jsonutiltest::Entry", literally.
struct Entry {
    std::string id;
    int size = 0;
};

// A reader in the style of the content readers: throws on anything it cannot use.
Entry ReadEntry(const Json& j) {
    if (!j.is_object()) throw std::runtime_error("no object");
    return Entry{j.at("id").get<std::string>(), j.at("size").get<int>()};
}

}  // namespace jsonutiltest

namespace {

using jsonutiltest::Entry;
using jsonutiltest::ReadEntry;

TEST(JsonUtil, ParsesObjectsAndTexts) {
    std::optional<Entry> out;
    EXPECT_TRUE(JsonUtil::TryParse(ReadEntry, Json{{"id", "p1"}, {"size", 3}}, out));
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->id, "p1");

    // Cleared so that the checks below cannot pass on the value left by the first parse.
    out.reset();
    EXPECT_TRUE(JsonUtil::TryParse(ReadEntry, std::string(R"({"id": "p2", "size": 4})"), out));
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->size, 4);

    std::unique_ptr<Entry> owned;
    EXPECT_TRUE(JsonUtil::TryParse([](const Json& j) { return std::make_unique<Entry>(ReadEntry(j)); },
                                   R"({"id": "p3", "size": 5})", owned));
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->id, "p3");
}

TEST(JsonUtil, FailingParseIsALoggedErrorAndNoValue) {
    testsupport::LogCapture log;
    // Starts with a value to prove that a failure clears the result instead of leaving old data.
    std::optional<Entry> out = Entry{"stale", 1};
    EXPECT_FALSE(JsonUtil::TryParse(ReadEntry, Json{{"id", "p1"}}, out));
    EXPECT_FALSE(out.has_value());
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Records()[0].text.starts_with("Could not parse type jsonutiltest::Entry. "))
        << log.Records()[0].text;

    std::unique_ptr<Entry> owned = std::make_unique<Entry>();
    // An int is not a std::exception, so catching only that type would let this one escape.
    EXPECT_FALSE(JsonUtil::TryParse([](const Json&) -> std::unique_ptr<Entry> { throw 42; }, Json::object(), owned));
    EXPECT_EQ(owned, nullptr);
}

TEST(JsonUtil, TextThatIsNotAnObjectReachesParseAsNull) {
    for (const char* text : {"[1, 2]", "\"p1\"", "null", "7"}) {
        testsupport::LogCapture log;
        bool sawNull = false;
        std::optional<Entry> out = Entry{};
        const auto parse = [&sawNull](const Json& j) {
            // Recorded before ReadEntry, which throws "no object" on null.
            sawNull = j.is_null();
            return ReadEntry(j);
        };
        EXPECT_FALSE(JsonUtil::TryParse(parse, text, out)) << text;
        EXPECT_TRUE(sawNull) << text;
        EXPECT_FALSE(out.has_value());
        EXPECT_EQ(log.Count(LogLevel::Error, "Could not parse type jsonutiltest::Entry. no object"), 1) << text;
    }
}

TEST(JsonUtil, BadTextLogsTheTypeAndOnlyTheStartOfTheText) {
    std::string text = R"({"id": "p1", "puzzles": [)";
    // The marker sits behind 5000 spaces, so finding it in the log would mean that the whole text
    // had been copied there.
    text += std::string(5000, ' ') + "\"TAIL_MARKER\"";  // truncated: no closing brackets
    testsupport::LogCapture log;
    bool called = false;
    std::optional<Entry> out = Entry{};
    EXPECT_FALSE(JsonUtil::TryParse(
        [&called](const Json& j) {
            called = true;
            return ReadEntry(j);
        },
        text, out));
    EXPECT_FALSE(called);
    EXPECT_FALSE(out.has_value());
    ASSERT_EQ(log.Records().size(), 1u);
    const std::string& line = log.Records()[0].text;
    EXPECT_TRUE(line.starts_with("Could not parse text jsonutiltest::Entry. ")) << line;
    EXPECT_NE(line.find(R"({"id": "p1")"), std::string::npos) << line;
    EXPECT_EQ(line.find("TAIL_MARKER"), std::string::npos);
    EXPECT_LT(line.size(), 600u);
}

}  // namespace
