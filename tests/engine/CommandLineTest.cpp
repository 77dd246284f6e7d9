/*
 * Checks how launch arguments turn into options and which argument lists are refused. Both tests
 * go through Parse, which puts a program name in front of the flags, as in a real argument vector.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/CommandLine.h"

using engine::LaunchOptions;
using engine::ParseCommandLine;

namespace {
bool Parse(std::vector<const char*> args, LaunchOptions& out, std::string& error) {
    // The list is taken by value, so this insert leaves the const table in the second test
    // unchanged.
    args.insert(args.begin(), "zelto");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), out, error);
}
}  // namespace

TEST(CommandLine, ReadsEveryFlag) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--data-dir", "/tmp/d", "--after", "6.5", "--screenshot", "s.png",
                       "--input-script", "in.json", "--dump-tree", "tree.json"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    ASSERT_TRUE(o.afterSeconds.has_value());
    EXPECT_FLOAT_EQ(*o.afterSeconds, 6.5f);
    EXPECT_EQ(o.RendererFlags(), (std::vector<std::string>{"--screenshot", "--input-script", "--dump-tree"}));

    // The same options object is parsed into again: headless was true and must fall back to false.
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.afterSeconds.has_value());
    EXPECT_TRUE(o.RendererFlags().empty());
}

TEST(CommandLine, RejectsBadInput) {
    // For --after: no value, not a number, negative, infinite, trailing text. Then a missing and
    // an empty directory, and an unknown flag.
    const std::vector<std::vector<const char*>> bad = {
        {"--after"},       {"--after", "soon"}, {"--after", "-1"},  {"--after", "inf"},
        {"--after", "3s"}, {"--data-dir"},      {"--data-dir", ""}, {"--fullscreen"},
    };
    for (const auto& args : bad) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
