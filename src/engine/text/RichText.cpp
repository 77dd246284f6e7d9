/*
 * Recognises one markup tag at a given position and returns its kind, value and closing index,
 * keeping no state between calls. The text between the brackets is lowercased and compared with
 * the fixed tags, then with the two that carry a value. Pairing opening with closing tags is left
 * to the caller.
 */
#include "engine/text/RichText.h"

#include <string>

namespace engine {

namespace {

// The longest tag looked at, from its '<' to its '>'.
constexpr std::size_t kMaxTagLength = 40;

// One non-ASCII character empties the whole result, so such a body matches no tag.
std::string AsciiLower(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c > 0x7F) return {};
        out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    return out;
}

std::string Unquoted(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// The N of a "size=N" body, or 0 when it is not a size the layout accepts.
int SizeValue(const std::string& body) {
    const std::string v = Unquoted(body.substr(5));
    // The limit of three characters keeps n from overflowing: "007" gives 7, while "999" fails the
    // range check at the end.
    if (v.empty() || v.size() > 3) return 0;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return (n >= 1 && n <= 512) ? n : 0;
}

}  // namespace

std::optional<RichTextTag> ReadRichTextTag(std::u32string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != U'<') return std::nullopt;
    const std::size_t close = text.find(U'>', at + 1);
    // The distance counts one bracket, so a body holds at most 39 characters.
    if (close == std::u32string_view::npos || close - at > kMaxTagLength) return std::nullopt;
    const std::string body = AsciiLower(text.substr(at + 1, close - at - 1));
    RichTextTag tag;
    tag.end = close;
    using Kind = RichTextTag::Kind;
    if (body == "b") {
        tag.kind = Kind::Bold;
    } else if (body == "/b") {
        tag.kind = Kind::EndBold;
    } else if (body == "/color") {
        tag.kind = Kind::EndColour;
    } else if (body == "/size") {
        tag.kind = Kind::EndSize;
    } else if (body.rfind("color=", 0) == 0) {
        const auto colour = Rgba8::Parse(Unquoted(body.substr(6)));
        // A colour that does not parse leaves the whole tag as plain text.
        if (!colour) return std::nullopt;
        tag.kind = Kind::Colour;
        tag.colour = *colour;
    } else if (body.rfind("size=", 0) == 0) {
        tag.size = SizeValue(body);
        if (tag.size == 0) return std::nullopt;
        tag.kind = Kind::Size;
    } else {
        return std::nullopt;
    }
    return tag;
}

}  // namespace engine
