#pragma once
// Code-point helpers of the phrase slicer over the phrase text helpers: a tile
// holds one code point, so lengths and cuts count code points, and
// punctuation is any character of the Unicode punctuation categories.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "gameplay/model/ZLXText.h"

namespace zelto::inline gameplay {

namespace SliceText {

using ZLXText::IsPunctuation;
using ZLXText::ToCodePoints;
using ZLXText::ToUtf8;

inline std::size_t Length(std::string_view utf8) {
    return ZLXText::CodePointCount(utf8);
}

// The text without its punctuation characters.
inline std::u32string WithoutPunctuation(std::u32string_view text) {
    std::u32string out;
    for (char32_t c : text) {
        if (!IsPunctuation(c)) out.push_back(c);
    }
    return out;
}

// The number of characters that are not punctuation.
inline std::size_t CountNonPunctuation(std::u32string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char32_t c) { return !IsPunctuation(c); }));
}

}  // namespace SliceText

}  // namespace zelto::inline gameplay
