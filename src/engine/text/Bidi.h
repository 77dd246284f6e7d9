#pragma once
// Right-to-left text through fribidi: the direction of a paragraph, Arabic
// joining forms and mirrored brackets, and the reordering of each line from
// logical (stored) order to visual (drawn, left to right) order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextDirection { Auto, LeftToRight, RightToLeft };

// One paragraph analysed for drawing. `shaped` has the paragraph's length:
// code points in logical order, Arabic letters replaced by their joining
// forms and brackets of right-to-left runs mirrored.
struct BidiParagraph {
    std::u32string shaped;
    std::vector<std::uint8_t> levels;  // embedding level per code point (odd: right-to-left)
    std::vector<std::uint32_t> types;  // fribidi character types
    bool rightToLeft = false;          // the paragraph's resolved direction
};

class Bidi {
public:
    // True when the text's first strongly directional character is
    // right-to-left (Hebrew, Arabic and the like).
    static bool IsRightToLeft(std::u32string_view text);
    // Analyses one paragraph (no line breaks inside). Auto takes the
    // direction of its first strong character, left-to-right without one.
    static BidiParagraph Analyse(std::u32string_view paragraph, TextDirection direction = TextDirection::Auto);
    // The logical indices of the line [start, end) of an analysed paragraph
    // in visual order, leftmost first.
    static std::vector<int> VisualOrder(const BidiParagraph& paragraph, int start, int end);
    // A whole single-line text shaped and in visual order.
    static std::u32string LogicalToVisual(std::u32string_view text, TextDirection direction = TextDirection::Auto);
};

}  // namespace engine
