#pragma once
// The rich-text markup the text layout accepts: <b> </b>, <color=#RRGGBB[AA]>
// (or a colour name) </color>, <size=N> (1..512) </size>, case-insensitive,
// values optionally quoted. Anything else is shown as it stands.

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/render/Rgba8.h"

namespace engine {

struct RichTextTag {
    enum class Kind { Bold, EndBold, Colour, EndColour, Size, EndSize };
    Kind kind = Kind::Bold;
    Rgba8 colour;         // of a Colour tag
    int size = 0;         // of a Size tag
    std::size_t end = 0;  // the index of the tag's closing '>'
};

// The tag that opens at text[at] (a '<'), when it is markup; none otherwise.
std::optional<RichTextTag> ReadRichTextTag(std::u32string_view text, std::size_t at);

}  // namespace engine
