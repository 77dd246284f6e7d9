/*
 * Turns logical text into what is drawn, using fribidi. Analyse() resolves embedding levels and
 * shapes a whole paragraph, and VisualOrder() then reorders one line of it at a time, so a
 * paragraph can be analysed once and broken into lines afterwards. LogicalToVisual() chains the
 * two for text that is a single line.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

std::vector<FriBidiChar> ToFribidi(std::u32string_view text) {
    return std::vector<FriBidiChar>(text.begin(), text.end());
}

}  // namespace

bool Bidi::IsRightToLeft(std::u32string_view text) {
    if (text.empty()) return false;
    const auto chars = ToFribidi(text);
    std::vector<FriBidiCharType> types(chars.size());
    fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(chars.size()), types.data());
    const FriBidiParType dir = fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
    return dir == FRIBIDI_PAR_RTL;
}

BidiParagraph Bidi::Analyse(std::u32string_view paragraph, TextDirection direction) {
    BidiParagraph out;
    const auto len = static_cast<FriBidiStrIndex>(paragraph.size());
    // Set before the empty check, so an empty paragraph still reports a requested right-to-left
    // direction; with Auto it stays left-to-right.
    out.rightToLeft = direction == TextDirection::RightToLeft;
    if (len == 0) return out;
    std::vector<FriBidiChar> chars = ToFribidi(paragraph);
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    fribidi_get_bidi_types(chars.data(), len, types.data());
    fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
    // ON is fribidi's neutral direction: it makes the call below look for the first strong
    // character and write the direction it finds back into base.
    FriBidiParType base = direction == TextDirection::RightToLeft   ? FRIBIDI_PAR_RTL
                          : direction == TextDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                    : FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()) == 0) {
        // Out of memory inside fribidi: draw in stored order.
        out.shaped.assign(paragraph);
        out.levels.assign(chars.size(), out.rightToLeft ? 1 : 0);
        out.types.assign(types.begin(), types.end());
        return out;
    }
    std::vector<FriBidiArabicProp> joining(chars.size());
    fribidi_get_joining_types(chars.data(), len, joining.data());
    // Joining needs the levels, and shaping needs the joined properties, so these calls must stay
    // in this order.
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES, levels.data(), len, joining.data(),
                  chars.data());
    // Shaping works in place and keeps one entry per input code point, so levels and types, taken
    // from the unshaped text, still match by index.
    out.shaped.assign(chars.begin(), chars.end());
    out.levels.assign(levels.begin(), levels.end());
    out.types.assign(types.begin(), types.end());
    out.rightToLeft = FRIBIDI_IS_RTL(base);
    return out;
}

// Returned indices count from the start of the paragraph, not of the line. For a line [3, 6) that
// is wholly right-to-left the result is 5, 4, 3. The range is clamped to the text, and an empty
// one gives an empty list.
std::vector<int> Bidi::VisualOrder(const BidiParagraph& p, int start, int end) {
    const int total = static_cast<int>(p.shaped.size());
    start = std::max(0, start);
    end = std::min(end, total);
    if (end <= start) return {};
    std::vector<FriBidiStrIndex> map(static_cast<std::size_t>(total));
    std::iota(map.begin(), map.end(), 0);
    // Working copies: fribidi changes the levels while reordering, for instance for spaces at the
    // line's end, and the paragraph must stay intact for its other lines.
    std::vector<FriBidiLevel> levels(p.levels.begin(), p.levels.end());
    std::vector<FriBidiCharType> types(p.types.begin(), p.types.end());
    const FriBidiLevel maxLevel =
        fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), end - start, start,
                             p.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR, levels.data(), nullptr, map.data());
    if (maxLevel == 0) std::iota(map.begin(), map.end(), 0);  // failed: stored order
    // Only the line's own slice of the map was reordered; the rest still holds the identity.
    return std::vector<int>(map.begin() + start, map.begin() + end);
}

std::u32string Bidi::LogicalToVisual(std::u32string_view text, TextDirection direction) {
    const BidiParagraph p = Analyse(text, direction);
    std::u32string out;
    out.reserve(p.shaped.size());
    for (int i : VisualOrder(p, 0, static_cast<int>(p.shaped.size())))
        out.push_back(p.shaped[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace engine
