/*
 * Converts between UTF-8 and code points, and classifies and upper-cases single code points
 * through ICU. Decoding relies on U8_NEXT, which moves forward even over malformed bytes, so the
 * loops end and each malformed sequence counts as one code point. Upper-casing and comparing whole
 * strings are built on these conversions and the single code point mapping.
 */
#include "gameplay/model/ZLXText.h"

#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace zelto::inline gameplay {

namespace ZLXText {

std::u32string ToCodePoints(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) out += ToUtf8(c);
    return out;
}

std::string ToUtf8(char32_t codePoint) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form and become U+FFFD.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = U'\uFFFD';
    char buffer[U8_MAX_LENGTH];
    std::int32_t n = 0;
    UBool error = false;
    U8_APPEND(reinterpret_cast<std::uint8_t*>(buffer), n, U8_MAX_LENGTH, static_cast<UChar32>(codePoint), error);
    if (error) return "\xEF\xBF\xBD";
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::size_t CodePointCount(std::string_view utf8) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t i = 0;
    std::size_t n = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        ++n;
    }
    return n;
}

char32_t FirstCodePoint(std::string_view utf8) {
    // U8_NEXT reads a byte without checking the length first, so an empty text must return before
    // it.
    if (utf8.empty()) return 0;
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

// Combining marks, Roman numeral signs and fraction characters fall to the default and do not
// count.
bool IsLetterOrDigit(char32_t c) {
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_DECIMAL_DIGIT_NUMBER:
            return true;
        default:
            return false;
    }
}

bool IsPunctuation(char32_t c) {
    // Symbols such as $ and + are not punctuation here.
    return u_ispunct(static_cast<UChar32>(c));
}

bool IsWhiteSpace(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

char32_t ToUpper(char32_t c) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

std::string ToUpper(std::string_view utf8) {
    std::u32string cps = ToCodePoints(utf8);
    // The one-to-one mapping leaves ß as it is: straße becomes STRAßE, still six code points.
    for (char32_t& c : cps) c = ToUpper(c);
    return ToUtf8(cps);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const std::u32string x = ToCodePoints(a);
    const std::u32string y = ToCodePoints(b);
    // The mapping keeps the count, so texts of different lengths cannot be equal; ß and ss differ.
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (ToUpper(x[i]) != ToUpper(y[i])) return false;
    }
    return true;
}

}  // namespace ZLXText

}  // namespace zelto::inline gameplay
