#include "ui/kit/RightToLeftFixer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

namespace zelto::inline ui {

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAnyDigit(char32_t c) {
    return IsDigit(c) || (c >= U'\u06F0' && c <= U'\u06F9');
}

bool IsTag(const std::u32string& unit) {
    return unit.size() > 2 && unit.front() == U'<' && unit.back() == U'>';
}

// "b" of "<b>", "</b>" and "color" of "<color=#fff>".
std::u32string TagName(const std::u32string& tag) {
    const std::size_t from = tag[1] == U'/' ? 2 : 1;
    const std::size_t to = tag.find_first_of(U"=> ", from);
    return tag.substr(from, to - from);
}

// Right-to-left runs turn their tags around: an opening tag ends up to the
// right of its text and its closing tag to the left. Walking left to right,
// a closing tag met before its opening one swaps texts with it.
void SwapTurnedTags(std::vector<std::u32string>& units) {
    std::vector<std::u32string> open;
    std::vector<std::pair<std::size_t, std::u32string>> turned;  // closing tags met first
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!IsTag(units[i])) continue;
        const std::u32string name = TagName(units[i]);
        if (units[i][1] == U'/') {
            if (!open.empty() && open.back() == name) {
                open.pop_back();
            } else {
                turned.emplace_back(i, name);
            }
        } else if (!turned.empty() && turned.back().second == name) {
            units[turned.back().first] = units[i];
            units[i] = U"</" + name + U">";
            turned.pop_back();
        } else {
            open.push_back(name);
        }
    }
}

// One line in visual order, left to right, as units: characters, and tags
// kept whole. A tag stays beside the character it stood before (after, at
// the line's end), on that character's reading side.
std::vector<std::u32string> VisualLine(std::u32string_view line, bool fixTags, bool preserveNumbers, bool farsi) {
    std::u32string plain;
    std::vector<std::vector<std::u32string>> tagsBefore(1);  // tagsBefore[i]: tags in front of plain[i]
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (fixTags && line[i] == U'<') {
            const std::size_t close = line.find(U'>', i);
            if (close != std::u32string_view::npos) {
                tagsBefore.back().emplace_back(line.substr(i, close - i + 1));
                i = close;
                continue;
            }
        }
        char32_t c = line[i];
        if (farsi && IsDigit(c)) c = U'\u06F0' + (c - U'0');
        plain.push_back(c);
        tagsBefore.emplace_back();
    }
    std::vector<std::u32string> units;
    if (plain.empty()) {
        for (auto& tag : tagsBefore.back()) units.push_back(std::move(tag));
        return units;
    }

    const engine::BidiParagraph paragraph = engine::Bidi::Analyse(plain, engine::TextDirection::Auto);
    std::vector<int> order = engine::Bidi::VisualOrder(paragraph, 0, static_cast<int>(plain.size()));
    if (!preserveNumbers) {
        // Turn each run of digits inside the visual order, so the digits
        // follow the direction of the letters around them.
        for (std::size_t i = 0; i < order.size();) {
            std::size_t j = i;
            while (j < order.size() && IsAnyDigit(plain[static_cast<std::size_t>(order[j])])) ++j;
            if (j - i > 1) std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
            i = j == i ? i + 1 : j;
        }
    }
    const std::size_t n = plain.size();
    std::vector<std::vector<std::u32string>> left(n), right(n);
    std::vector<std::size_t> position(n);
    for (std::size_t v = 0; v < n; ++v) position[static_cast<std::size_t>(order[v])] = v;
    auto odd = [&](std::size_t k) { return (paragraph.levels[k] & 1) != 0; };
    for (std::size_t k = 0; k <= n; ++k) {
        auto& tags = tagsBefore[k];
        if (tags.empty()) continue;
        const std::size_t at = k < n ? k : n - 1;
        // Before a character: on its reading start side; at the end: on the
        // last character's reading end side.
        const bool onRight = k < n ? odd(at) : !odd(at);
        auto& side = onRight ? right[position[at]] : left[position[at]];
        if (odd(at)) std::reverse(tags.begin(), tags.end());
        side.insert(odd(at) == onRight ? side.begin() : side.end(), tags.begin(), tags.end());
    }
    for (std::size_t v = 0; v < n; ++v) {
        for (auto& tag : left[v]) units.push_back(std::move(tag));
        units.emplace_back(1, paragraph.shaped[static_cast<std::size_t>(order[v])]);
        for (auto& tag : right[v]) units.push_back(std::move(tag));
    }
    SwapTurnedTags(units);
    return units;
}

}  // namespace

std::u32string RightToLeftFixer::Reverse(const std::u32string& text, bool keepTags) {
    std::u32string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        const std::size_t stop = end == std::u32string::npos ? text.size() : end;
        std::vector<std::u32string> units;
        for (std::size_t i = start; i < stop; ++i) {
            if (keepTags && text[i] == U'<') {
                const std::size_t close = text.find(U'>', i);
                if (close != std::u32string::npos && close < stop) {
                    units.push_back(text.substr(i, close - i + 1));
                    i = close;
                    continue;
                }
            }
            units.emplace_back(1, text[i]);
        }
        std::reverse(units.begin(), units.end());
        if (keepTags) SwapTurnedTags(units);
        for (const auto& unit : units) out += unit;
        if (end == std::u32string::npos) break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return out;
}

bool RightToLeftFixer::IsRightToLeft(const std::string& text) {
    const std::u32string chars = engine::DecodeUtf8(text);
    for (char32_t c : chars) {
        const char32_t one[1] = {c};
        if (engine::Bidi::IsRightToLeft(std::u32string_view(one, 1))) return true;
    }
    return false;
}

std::string RightToLeftFixer::Fix(const std::string& text, bool fixTags, bool preserveNumbers, bool farsi) {
    const std::u32string chars = engine::DecodeUtf8(text);
    std::u32string visual;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = chars.find(U'\n', start);
        const std::u32string_view line =
            std::u32string_view(chars).substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        for (const auto& unit : VisualLine(line, fixTags, preserveNumbers, farsi)) visual += unit;
        if (end == std::u32string::npos) break;
        visual.push_back(U'\n');
        start = end + 1;
    }
    return engine::EncodeUtf8(visual);
}

}  // namespace zelto::inline ui
