#pragma once
// Code-point helpers of the phrase slicer: a tile holds one code point, so
// lengths and cuts count code points, and punctuation is any character of the
// Unicode punctuation categories.

#include <string>
#include <string_view>

namespace SliceText {

std::u32string ToCodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view codePoints);
std::size_t Length(std::string_view utf8);
bool IsPunctuation(char32_t c);
// The text without its punctuation characters.
std::u32string WithoutPunctuation(std::u32string_view text);
// The number of characters that are not punctuation.
std::size_t CountNonPunctuation(std::u32string_view text);

}  // namespace SliceText
