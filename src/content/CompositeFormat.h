#pragma once
// Composite formatting of texts that come from data files: "{0}", "{1,5}",
// "{0:00}", "{1:N0}", "{2:0000}", "{0:F1}", "{{" and "}}". Numbers are written
// the English (United States) way: "," groups thousands, "." marks decimals.
// The pattern is data, never a printf or fmt format: a pattern that asks for a
// missing argument or is malformed gives no result instead of undefined output.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zelto::inline content {

class FormatArg {
public:
    enum class Kind { Integer, Real, Text };

    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v) {
        if constexpr (std::is_unsigned_v<T>) {
            if (static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(INT64_MAX)) {
                kind_ = Kind::Real;
                real_ = static_cast<double>(v);
                return;
            }
        }
        integer_ = static_cast<std::int64_t>(v);
    }
    FormatArg(double v) : kind_(Kind::Real), real_(v) {}
    FormatArg(float v) : kind_(Kind::Real), real_(static_cast<double>(v)) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    FormatArg(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}

    Kind kind() const { return kind_; }
    std::int64_t integer() const { return integer_; }
    double real() const { return real_; }
    const std::string& text() const { return text_; }

private:
    Kind kind_ = Kind::Integer;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

using FormatArgs = std::vector<FormatArg>;

class CompositeFormat {
public:
    // The pattern with every format item replaced; nothing when an item names
    // an argument that was not given, a brace is unmatched or a format string
    // does not suit its argument (for example "D" of a fraction).
    static std::optional<std::string> Format(std::string_view pattern, const FormatArgs& args);

    // One value with one format string ("00", "N0", "F2", "#,##0.0", "X4" ...).
    static std::optional<std::string> FormatValue(const FormatArg& arg, std::string_view format);
};

}  // namespace zelto::inline content
