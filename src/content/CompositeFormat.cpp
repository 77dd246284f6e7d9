/*
 * Expands patterns with numbered items such as "{0,5:00}" into text. Format parses the pattern and
 * sends each item's argument through FormatValue, which returns text as it is and gives numbers
 * either a one-letter standard format or a custom format of digit placeholders. The formats that
 * round work on Decimal, a string of digits, so integers and doubles share one rounding rule. A
 * malformed pattern, an index without an argument or an unsupported format makes the whole result
 * nullopt, never partial text.
 */
#include "content/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zelto::inline content {

namespace {

// Limits that keep a hostile pattern from asking for huge outputs.
constexpr int kMaxPrecision = 99;
constexpr int kMaxAlignment = 9999;
constexpr std::size_t kMaxIndex = 1000000;

// An exact decimal: sign, integer digits (no leading zeros, "" for zero) and
// fraction digits.
struct Decimal {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;

    bool IsZero() const {
        for (char c : intDigits)
            if (c != '0') return false;
        for (char c : fracDigits)
            if (c != '0') return false;
        return true;
    }

    // Zero becomes an empty string, so code that prints intDigits has to supply the "0" itself
    // where one is wanted.
    void StripLeadingZeros() {
        std::size_t k = 0;
        while (k < intDigits.size() && intDigits[k] == '0') ++k;
        intDigits.erase(0, k);
    }

    // Multiplies by 10^k.
    void ShiftLeft(int k) {
        // Each step moves the point one digit: 0.125 shifted by 2 goes from "" and "125" to "12"
        // and "5". When the fraction runs out, zeros are appended.
        for (int i = 0; i < k; ++i) {
            if (fracDigits.empty()) {
                intDigits.push_back('0');
            } else {
                intDigits.push_back(fracDigits.front());
                fracDigits.erase(0, 1);
            }
        }
        // Digits taken from the fraction may be zeros: 0.05 shifted by 1 leaves "0" in front,
        // which has to become "".
        StripLeadingZeros();
    }

    // Divides by 10^k.
    void ShiftRight(int k) {
        // The reverse walk: 5 shifted by 3 gives the fractions "5", "05" and then "005", with no
        // integer digits left.
        for (int i = 0; i < k; ++i) {
            if (intDigits.empty()) {
                fracDigits.insert(fracDigits.begin(), '0');
            } else {
                fracDigits.insert(fracDigits.begin(), intDigits.back());
                intDigits.pop_back();
            }
        }
    }

    // Rounds to `decimals` fraction digits, halves away from zero.
    void Round(int decimals) {
        // `decimals` must not be negative, as the cast would turn it into a huge size. Afterwards
        // fracDigits holds exactly that many digits, which the callers rely on.
        const auto d = static_cast<std::size_t>(decimals);
        if (fracDigits.size() <= d) {
            fracDigits.append(d - fracDigits.size(), '0');
            return;
        }
        // The first dropped digit alone decides. The sign is stored apart, so rounding the
        // magnitude up moves the value away from zero.
        const bool up = fracDigits[d] >= '5';
        fracDigits.resize(d);
        if (!up) return;
        // The carry runs over both parts as one string. The digits 9.995 at two places become
        // "999", turn into "000" and gain a leading 1; "1000" is then split into "10" and "00".
        std::string all = intDigits + fracDigits;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++all[static_cast<std::size_t>(i)];
        } else {
            all.insert(all.begin(), '1');
        }
        intDigits = all.substr(0, all.size() - d);
        fracDigits = all.substr(all.size() - d);
        StripLeadingZeros();
    }
};

Decimal FromInteger(std::int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negates in unsigned arithmetic, because the smallest 64-bit integer has no positive signed
    // counterpart and negating it directly would overflow.
    const std::uint64_t magnitude = d.negative ? (~static_cast<std::uint64_t>(v) + 1u) : static_cast<std::uint64_t>(v);
    d.intDigits = std::to_string(magnitude);
    d.StripLeadingZeros();
    return d;
}

// `extraDigits` fraction digits beyond those that will be kept, so that the
// rounding decision sees the value's own digits.
Decimal FromDouble(double v, int keepDigits) {
    Decimal d;
    d.negative = std::signbit(v);
    const double magnitude = std::fabs(v);
    // Callers filter out NaN and infinity first. A finite double has at most 309 integer digits,
    // so the buffer always holds the whole text and the conversion cannot run out of room.
    std::string buffer(400 + static_cast<std::size_t>(keepDigits) + 24, '\0');
    // The digits are those of the stored binary value: 2.675 is held as 2.67499..., so two places
    // give 2.67.
    auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed,
                             keepDigits + 24);
    std::string text(buffer.data(), res.ptr);
    const auto dot = text.find('.');
    d.intDigits = text.substr(0, dot);
    if (dot != std::string::npos) d.fracDigits = text.substr(dot + 1);
    d.StripLeadingZeros();
    return d;
}

std::string Group(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        // A comma follows a digit when a nonzero multiple of three digits is still to come:
        // "1234567" breaks after the 1 and the 4.
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

std::string SpecialDouble(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";  // the infinity sign
}

// Standard formats: one letter and an optional precision.
std::optional<std::string> FormatStandard(const FormatArg& arg, char letter, int precision) {
    const bool isInt = arg.kind() == FormatArg::Kind::Integer;
    const char upper = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
    if (!isInt) {
        const double v = arg.real();
        if (!std::isfinite(v)) {
            // These two letters take integers only, so a non-finite real fails here just as a
            // finite one does below.
            if (upper == 'D' || upper == 'X') return std::nullopt;
            return SpecialDouble(v);
        }
    }
    switch (upper) {
        case 'G': {
            if (precision >= 0) return std::nullopt;
            if (isInt) return std::to_string(arg.integer());
            const double v = arg.real();
            char buf[64];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double, so 0.1 stays "0.1".
            auto res = std::to_chars(buf, buf + sizeof(buf), v);
            std::string text(buf, res.ptr);
            for (char& c : text)
                if (c == 'e') c = 'E';
            if (text == "-0") text = "0";
            return text;
        }
        case 'D': {
            if (!isInt) return std::nullopt;
            Decimal d = FromInteger(arg.integer());
            std::string digits = d.intDigits.empty() ? "0" : d.intDigits;
            // Precision is a minimum count of digits that leaves out the sign: -5 with D3 gives
            // "-005".
            if (precision > 0 && digits.size() < static_cast<std::size_t>(precision))
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return (d.negative ? "-" : "") + digits;
        }
        case 'X': {
            if (!isInt) return std::nullopt;
            // A negative integer shows its 64-bit two's complement, so -1 with "x" gives sixteen
            // f's. The case of the letter sets the case of the digits.
            const auto bits = static_cast<std::uint64_t>(arg.integer());
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof(buf), bits, 16);
            std::string digits(buf, res.ptr);
            if (letter == 'X')
                for (char& c : digits)
                    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
            if (precision > 0 && digits.size() < static_cast<std::size_t>(precision))
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return digits;
        }
        case 'N':
        case 'F': {
            const int decimals = precision >= 0 ? precision : 2;
            Decimal d = isInt ? FromInteger(arg.integer()) : FromDouble(arg.real(), decimals);
            d.Round(decimals);
            std::string digits = d.intDigits.empty() ? "0" : d.intDigits;
            // The sign is decided after rounding, so -0.004 at two places prints "0.00" and not
            // "-0.00".
            std::string out = d.negative && !d.IsZero() ? "-" : "";
            out += upper == 'N' ? Group(digits) : digits;
            if (decimals > 0) out += "." + d.fracDigits;
            return out;
        }
        default:
            return std::nullopt;
    }
}

// Custom formats of "0", "#", ".", ",", "%", quoted literals and "\" escapes.
std::optional<std::string> FormatCustom(const FormatArg& arg, std::string_view format) {
    // One piece of the parsed format. Literals stay in sequence with the digit placeholders, so
    // text between digits keeps its place in the output.
    struct Token {
        enum Kind { Literal, Digit } kind;
        std::string text;   // Literal
        bool zero = false;  // Digit: "0" (true) or "#"
    };
    std::vector<Token> intPart, fracPart;
    bool seenPoint = false, grouping = false;
    int scale = 0;  // powers of ten applied to the value
    int pendingCommas = 0;
    bool anyDigitBefore = false;

    auto addLiteral = [&](std::string text) {
        auto& part = seenPoint ? fracPart : intPart;
        if (!part.empty() && part.back().kind == Token::Literal) {
            part.back().text += text;
        } else {
            part.push_back({Token::Literal, std::move(text), false});
        }
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '0' || c == '#') {
            // A comma groups only if a digit placeholder follows it, as in "#,##0". Commas that
            // end the integer part each divide by a thousand instead: "0,," shifts 2500000 to 2.5
            // and prints "3".
            if (pendingCommas > 0 && !seenPoint) grouping = true;
            pendingCommas = 0;
            (seenPoint ? fracPart : intPart).push_back({Token::Digit, {}, c == '0'});
            anyDigitBefore = true;
        } else if (c == '.' && !seenPoint) {
            scale -= 3 * pendingCommas;
            pendingCommas = 0;
            seenPoint = true;
        } else if (c == ',' && !seenPoint) {
            if (anyDigitBefore) ++pendingCommas;
        } else if (c == '%') {
            scale += 2;
            addLiteral("%");
        } else if (c == '\\') {
            // The escaped character is consumed here, so it is never read as a placeholder. A
            // backslash at the very end adds nothing.
            if (i + 1 < format.size()) addLiteral(std::string(1, format[++i]));
        } else if (c == '\'' || c == '"') {
            const auto close = format.find(c, i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            addLiteral(std::string(format.substr(i + 1, close - i - 1)));
            i = close;
        } else {
            addLiteral(std::string(1, c));
        }
    }
    if (!seenPoint) scale -= 3 * pendingCommas;

    int minInt = 0, intPlaces = 0;
    bool seenZero = false;
    for (const auto& t : intPart) {
        if (t.kind != Token::Digit) continue;
        ++intPlaces;
        if (t.zero) seenZero = true;
        // Every place from the first "0" on is mandatory, even a "#": "0##" demands three digits,
        // "#0" only one.
        if (seenZero) ++minInt;
    }
    int maxFrac = 0, minFrac = 0;
    for (const auto& t : fracPart) {
        if (t.kind != Token::Digit) continue;
        ++maxFrac;
        // The last "0" sets the minimum, so "0.#0" always shows two fraction digits.
        if (t.zero) minFrac = maxFrac;
    }
    if (maxFrac > kMaxPrecision) return std::nullopt;

    Decimal d;
    if (arg.kind() == FormatArg::Kind::Integer) {
        d = FromInteger(arg.integer());
    } else {
        const double v = arg.real();
        if (!std::isfinite(v)) return SpecialDouble(v);
        d = FromDouble(v, maxFrac + (scale < 0 ? -scale : 0));
    }
    // Scaling has to precede rounding, because the placeholders describe the scaled value: 0.125
    // with "0%" becomes 12.5 and prints "13%", while rounding first would leave 0.
    if (scale > 0) d.ShiftLeft(scale);
    if (scale < 0) d.ShiftRight(-scale);
    d.Round(maxFrac);
    while (static_cast<int>(d.fracDigits.size()) > minFrac && d.fracDigits.back() == '0') d.fracDigits.pop_back();
    std::string digits = d.intDigits;
    // A zero value has no digits at this point, so "0" pads it to "0" and "#" prints nothing.
    if (static_cast<int>(digits.size()) < minInt)
        digits.insert(0, static_cast<std::size_t>(minInt) - digits.size(), '0');

    std::string out = d.negative && !d.IsZero() ? "-" : "";
    // Integer digits fill the placeholders from the right; extra leading
    // digits go where the first placeholder stands.
    const int len = static_cast<int>(digits.size());
    int place = 0;
    auto emitDigit = [&](int index) {
        out.push_back(digits[static_cast<std::size_t>(index)]);
        const int left = len - 1 - index;
        if (grouping && left > 0 && left % 3 == 0) out.push_back(',');
    };
    for (const auto& t : intPart) {
        if (t.kind == Token::Literal) {
            out += t.text;
            continue;
        }
        // The digit that lines up with this placeholder. For 1234 with "0-00" the first index is
        // 1, so the first place emits "12" and the result is "12-34". A negative index means the
        // number has too few digits to reach this place.
        const int index = len - intPlaces + place;
        if (place == 0) {
            for (int k = 0; k <= index; ++k) emitDigit(k);
        } else if (index >= 0) {
            emitDigit(index);
        }
        ++place;
    }
    // Without integer placeholders the integer digits still appear, after any leading literals:
    // 12.5 with ".0" gives "12.5", and 0.5 gives ".5".
    if (intPlaces == 0 && maxFrac > 0) out += digits;
    bool pointDone = false;
    int fracIndex = 0;
    for (const auto& t : fracPart) {
        if (t.kind == Token::Literal) {
            out += t.text;
            continue;
        }
        // The point is written only together with a fraction digit, so 3 with "0.##" gives "3" and
        // not "3.".
        if (fracIndex < static_cast<int>(d.fracDigits.size())) {
            if (!pointDone) {
                out.push_back('.');
                pointDone = true;
            }
            out.push_back(d.fracDigits[static_cast<std::size_t>(fracIndex)]);
        }
        ++fracIndex;
    }
    return out;
}

// Accepts one letter followed by nothing but digits: "F2" gives F and 2, and "G" gives a precision
// of -1 for none. Other formats, such as "0.0", go to FormatCustom. `letter` is set only on
// success.
bool IsStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty()) return false;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    precision = -1;
    if (format.size() > 1) {
        int p = 0;
        for (std::size_t i = 1; i < format.size(); ++i) {
            if (format[i] < '0' || format[i] > '9') return false;
            p = p * 10 + (format[i] - '0');
            // Clamping keeps p from overflowing on a long run of digits, yet leaves it far above
            // kMaxPrecision, so FormatValue still refuses it.
            if (p > 1000000) p = 1000000;
        }
        precision = p;
    }
    letter = c;
    return true;
}

}  // namespace

std::optional<std::string> CompositeFormat::FormatValue(const FormatArg& arg, std::string_view format) {
    // Text ignores its format, so even an unsupported one does not fail here.
    if (arg.kind() == FormatArg::Kind::Text) return arg.text();
    if (format.empty()) return FormatStandard(arg, 'G', -1);
    char letter = 0;
    int precision = -1;
    if (IsStandard(format, letter, precision)) {
        if (precision > kMaxPrecision) return std::nullopt;
        return FormatStandard(arg, letter, precision);
    }
    return FormatCustom(arg, format);
}

std::optional<std::string> CompositeFormat::Format(std::string_view pattern, const FormatArgs& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    const std::size_t n = pattern.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = pattern[i];
        // A closing brace outside an item must be doubled; a single one fails the whole pattern.
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // A format item: {index[,alignment][:format]}
        ++i;
        auto skipSpaces = [&]() {
            while (i < n && pattern[i] == ' ') ++i;
        };
        skipSpaces();
        if (i >= n || pattern[i] < '0' || pattern[i] > '9') return std::nullopt;
        std::size_t index = 0;
        while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(pattern[i] - '0');
            // Checked after each digit, so the index is stopped long before it could overflow.
            if (index > kMaxIndex) return std::nullopt;
            ++i;
        }
        skipSpaces();
        int alignment = 0;
        if (i < n && pattern[i] == ',') {
            ++i;
            skipSpaces();
            bool left = false;
            if (i < n && pattern[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || pattern[i] < '0' || pattern[i] > '9') return std::nullopt;
            while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
                alignment = alignment * 10 + (pattern[i] - '0');
                if (alignment > kMaxAlignment) return std::nullopt;
                ++i;
            }
            // A negative alignment pads on the right: "{0,-5}" puts the text first and the spaces
            // after it.
            if (left) alignment = -alignment;
            skipSpaces();
        }
        std::string_view format;
        if (i < n && pattern[i] == ':') {
            const std::size_t start = ++i;
            while (i < n && pattern[i] != '}') {
                // The format runs to the first closing brace, even inside quotes, so a custom
                // format cannot contain braces as literals.
                if (pattern[i] == '{') return std::nullopt;
                ++i;
            }
            format = pattern.substr(start, i - start);
        }
        if (i >= n || pattern[i] != '}') return std::nullopt;
        ++i;
        // Arguments may be repeated or left unused, but an index past the end fails.
        if (index >= args.size()) return std::nullopt;
        auto text = FormatValue(args[index], format);
        if (!text) return std::nullopt;
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // Pad by code points, so a text of accented letters lines up.
        std::size_t points = 0;
        for (unsigned char ch : *text)
            if ((ch & 0xC0) != 0x80) ++points;
        // The width is a minimum: longer text is kept whole, never cut.
        if (points < width) {
            const std::string pad(width - points, ' ');
            *text = alignment < 0 ? *text + pad : pad + *text;
        }
        out += *text;
    }
    return out;
}

}  // namespace zelto::inline content
