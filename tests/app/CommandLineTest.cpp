/*
 * Feeds argument lists to the command line parser and checks the options or the error that come
 * back. Parse puts a program name in front, as in a real argv, so the tests list only the flags.
 * One test covers good input and the defaults, the other a table of lists that must fail.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CommandLine.h"

using zelto::LaunchOptions;
using zelto::ParseCommandLine;

namespace {
bool Parse(std::vector<const char*> args, LaunchOptions& out, std::string& error) {
    args.insert(args.begin(), "zelto");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), out, error);
}
}  // namespace

TEST(CommandLine, ReadsEveryFlag) {
    LaunchOptions o;
    std::string error;
    // The seed is 2^64 - 1, the largest a 64-bit unsigned number holds.
    ASSERT_TRUE(Parse(
        {"--headless", "--data-dir", "/tmp/d", "--after", "6.5", "--screenshot", "s.png", "--input-script", "in.json",
         "--dump-tree", "tree.json", "--seed", "18446744073709551615", "--puzzle", "classic_1:2", "--simulated-clock"},
        o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    ASSERT_TRUE(o.afterSeconds.has_value());
    EXPECT_FLOAT_EQ(*o.afterSeconds, 6.5f);
    EXPECT_EQ(o.RendererFlags(), (std::vector<std::string>{"--screenshot", "--input-script", "--dump-tree"}));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.puzzle, "classic_1:2");
    EXPECT_TRUE(o.simulatedClock);

    // The same object is parsed into again, so values of the first run must be cleared.
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.afterSeconds.has_value());
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.simulatedClock);
    EXPECT_TRUE(o.RendererFlags().empty());
}

TEST(CommandLine, RejectsBadInput) {
    // The last seed is one above the largest that fits.
    const std::vector<std::vector<const char*>> bad = {
        {"--after"},       {"--after", "soon"}, {"--after", "-1"},  {"--after", "inf"},
        {"--after", "3s"}, {"--data-dir"},      {"--data-dir", ""}, {"--fullscreen"},
        {"--seed"},        {"--seed", "-1"},    {"--seed", "0x10"}, {"--seed", "18446744073709551616"},
    };
    for (const auto& args : bad) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
