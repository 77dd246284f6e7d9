#pragma once
// Text of the phrase puzzle as Unicode code points: one tile holds one code
// point. Character classes and case mapping come from ICU, never from ASCII
// tests. Strings stay UTF-8 in the models; these helpers walk them by code
// point (malformed bytes read as U+FFFD).

#include <cstddef>
#include <string>
#include <string_view>

namespace zelto::inline gameplay {

namespace ZLXText {

std::u32string ToCodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(char32_t codePoint);
std::size_t CodePointCount(std::string_view utf8);
// The first code point of the text; U+FFFD for malformed bytes, 0 for an empty text.
char32_t FirstCodePoint(std::string_view utf8);

// Letters (every Unicode letter category) and decimal digits.
bool IsLetterOrDigit(char32_t c);
// The Unicode punctuation categories: connector, dash, open, close, initial
// quote, final quote and other punctuation.
bool IsPunctuation(char32_t c);
bool IsWhiteSpace(char32_t c);

// Simple (one code point to one code point) upper-case mapping, so a word keeps
// its number of tiles.
char32_t ToUpper(char32_t c);
std::string ToUpper(std::string_view utf8);
// Equal when both upper-case to the same code points.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace ZLXText

}  // namespace zelto::inline gameplay
