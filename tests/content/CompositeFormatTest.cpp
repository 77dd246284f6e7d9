/*
 * Runs a table of patterns with numbered items through CompositeFormat::Format and compares the
 * text. One parameterised test body serves two suites, one for patterns that give text and one
 * mainly for patterns that must give no result. The cases fix the details of rounding, grouping,
 * padding and escaped braces.
 */
#include "content/CompositeFormat.h"

#include <gtest/gtest.h>

using namespace zelto;

namespace {

struct FormatCase {
    const char* pattern;
    FormatArgs args;
    // Empty when formatting must fail, for example on a missing argument, an open brace, D2 with a
    // fraction or an excessive width. A text argument ignores its numeric format, so "text" with
    // 00 stays "text".
    std::optional<std::string> expected;
};

class FormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCases, Formats) {
    const auto& c = GetParam();
    // Compares optionals, so an empty string would not pass for a failure.
    EXPECT_EQ(CompositeFormat::Format(c.pattern, c.args), c.expected) << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Items, FormatCases,
    ::testing::Values(FormatCase{"{0} and {1}", {"cats", 2}, "cats and 2"}, FormatCase{"{1}{0}{1}", {"a", "b"}, "bab"},
                      FormatCase{"no items", {}, "no items"}, FormatCase{"{{0}} {{{0}}}", {7}, "{0} {7}"},
                      FormatCase{"month_{0:00}", {3}, "month_03"}, FormatCase{"month_{0:00}", {12}, "month_12"},
                      FormatCase{"{0:00}/{1:00}/{2:0000}", {5, 3, 2024}, "05/03/2024"},
                      FormatCase{"{0:00}", {-7}, "-07"}, FormatCase{"{0:N0}", {1234567}, "1,234,567"},
                      FormatCase{"{0:N0}", {-1234}, "-1,234"}, FormatCase{"{0:N2}", {1234.5}, "1,234.50"},
                      FormatCase{"{0:N0}", {999.5}, "1,000"}, FormatCase{"{0:F1}", {2.25}, "2.3"},
                      FormatCase{"{0:F0}", {2.5}, "3"}, FormatCase{"{0:F0}", {-0.4}, "0"},
                      FormatCase{"{0:D4}", {42}, "0042"}, FormatCase{"{0:X}", {255}, "FF"},
                      FormatCase{"{0:#,##0}", {1234567}, "1,234,567"}, FormatCase{"{0:0.0#}", {3.14159}, "3.14"},
                      FormatCase{"{0:0.0#}", {3}, "3.0"}, FormatCase{"{0:#.##}", {0.5}, ".5"},
                      FormatCase{"{0:0%}", {0.25}, "25%"}, FormatCase{"{0:00-00}", {1234}, "12-34"},
                      FormatCase{"{0:'#'0}", {5}, "#5"}, FormatCase{"{0}", {1.5}, "1.5"},
                      FormatCase{"{0}", {std::int64_t{-9223372036854775807LL - 1}}, "-9223372036854775808"},
                      FormatCase{"[{0,5}]", {42}, "[   42]"}, FormatCase{"[{0,-4}]", {"ab"}, "[ab  ]"},
                      FormatCase{"[{0,3}]", {"é"}, "[  é]"}, FormatCase{"{0:00}", {"text"}, "text"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A pattern that does not fit its arguments gives no text, never a partial one.
INSTANTIATE_TEST_SUITE_P(
    Failures, FormatCases,
    ::testing::Values(FormatCase{"{1}", {"only one"}, std::nullopt}, FormatCase{"{0}", {}, std::nullopt},
                      FormatCase{"open {0", {1}, std::nullopt}, FormatCase{"close }", {}, std::nullopt},
                      FormatCase{"{x}", {1}, std::nullopt}, FormatCase{"{}", {1}, std::nullopt},
                      FormatCase{"{0:D2}", {1.5}, std::nullopt}, FormatCase{"{0:Q}", {1}, std::nullopt},
                      FormatCase{"{0:F1000}", {1}, std::nullopt}, FormatCase{"{0,99999999}", {1}, std::nullopt},
                      FormatCase{"{99999999999}", {1}, std::nullopt}, FormatCase{"{0:%s%n}", {"x"}, "x"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
