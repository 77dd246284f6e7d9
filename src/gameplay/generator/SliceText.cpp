/*
 * Converts between UTF-8 and code points with ICU, so that lengths and punctuation tests work on
 * code points and not on bytes. Malformed input is never an error: it turns into U+FFFD in both
 * directions.
 */
#include "gameplay/generator/SliceText.h"

#include <algorithm>
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace SliceText {

std::u32string ToCodePoints(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        // The macro moves i past the sequence it reads, by at least one byte even when that is
        // malformed, so the loop ends. A negative c marks malformed input.
        U8_NEXT(s, i, length, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
        char buffer[U8_MAX_LENGTH];
        std::int32_t n = 0;
        UBool error = false;
        U8_APPEND(reinterpret_cast<std::uint8_t*>(buffer), n, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
        if (error) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(buffer, static_cast<std::size_t>(n));
        }
    }
    return out;
}

std::size_t Length(std::string_view utf8) {
    // A letter followed by a separate combining accent counts as two.
    return ToCodePoints(utf8).size();
}

bool IsPunctuation(char32_t c) {
    // Symbols such as "+" and "$" are not punctuation to ICU.
    return u_ispunct(static_cast<UChar32>(c));
}

std::u32string WithoutPunctuation(std::u32string_view text) {
    std::u32string out;
    for (char32_t c : text) {
        if (!IsPunctuation(c)) out.push_back(c);
    }
    return out;
}

std::size_t CountNonPunctuation(std::u32string_view text) {
    // For "DON'T" this gives 4.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char32_t c) { return !IsPunctuation(c); }));
}

}  // namespace SliceText
