/*
 * Measures text in canvas units and draws the same lines with glyphs sized for the target. The
 * settings are plain public fields, so nothing announces a change: EnsureLayout and Preferred
 * compare a fresh Key with their cached one on each query and lay out again when it differs.
 * DrawGraphic starts from the measured layout, rebuilds the string with its wraps as real line
 * breaks, and lays that out at the pixel size. Character indices, counted without tags, tie the
 * measured and the drawn layout together.
 */
#include "engine/ui/Label.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RendererComponent.h"
#include "engine/text/RichText.h"
#include "engine/text/TextMesh.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

// Rounds to the nearest whole size and keeps it in range: 28.4 gives 28 and 0.2 gives 1. The
// result is at least 1, which DrawGraphic relies on when it divides by sizeUsed_.
int WholeSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), kMinSize, kMaxSize);
}

// The colour glyphs without a colour tag are laid out with; drawing gives
// them the label's colour of the moment, so a colour change needs no new
// layout. A tag of exactly this colour would be invisible anyway.
constexpr Rgba8 kBaseColour(1, 2, 3, 0);

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0;
}

// The share of the spare room that goes before the text: a 120-unit line centred in 200 starts at
// 80 * 0.5 = 40. When the text is larger than its room the spare is negative, and centred text
// sticks out equally on both sides.
float AlignFactor(TextAlign a) {
    return a == TextAlign::Left ? 0.0f : (a == TextAlign::Center ? 0.5f : 1.0f);
}
float AlignFactor(VerticalAlign a) {
    return a == VerticalAlign::Top ? 0.0f : (a == VerticalAlign::Middle ? 0.5f : 1.0f);
}

}  // namespace

// A wrapWidth of 0 lays out without wrapping. Any label setting read here must also be in Key, or
// changing it would leave the old layout in use.
TextStyle Label::Style(int size, float wrapWidth) const {
    TextStyle s;
    s.family = font;
    s.size = size;
    s.bold = bold;
    s.color = kBaseColour;
    s.maxWidth = wrapWidth;
    s.align = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.rightToLeft = isRightToLeftText;
    return s;
}

// Gathers what the measured layout depends on. Vertical alignment, colours, glow and
// maxVisibleCharacters are left out because they are applied later, so changing them costs no new
// layout.
Label::Key Label::CurrentKey() const {
    Key k;
    k.text = text_;
    k.font = font;
    k.size = WholeSize(fontSize);
    k.bold = bold;
    k.alignment = alignment;
    k.wrap = enableWordWrapping;
    k.autoSize = enableAutoSizing;
    k.sizeMin = WholeSize(fontSizeMin);
    // Keeps the auto-size range from being empty: a minimum of 30 with a maximum of 20 gives 30
    // for both.
    k.sizeMax = std::max(k.sizeMin, WholeSize(fontSizeMax));
    k.richText = richText;
    k.rightToLeft = isRightToLeftText;
    k.lineSpacing = lineSpacing;
    const Rect r = GetPixelAdjustedRect();
    k.width = r.width;
    k.height = r.height;
    return k;
}

void Label::EnsureLayout() const {
    Key k = CurrentKey();
    if (valid_ && k == key_) return;
    key_ = std::move(k);
    valid_ = true;
    // The draw cache checks just its string and pixel size. Turning bold on can leave both
    // unchanged, so a new key has to drop that cache as well.
    drawValid_ = false;

    // The characters as the layout counts them, and where each stands in
    // the decoded text; size tags are noted so drawing can scale them.
    const std::u32string decoded = DecodeUtf8(key_.text);
    chars_.clear();
    rawIndex_.clear();
    sizeTags_.clear();
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (key_.richText) {
            if (const std::optional<RichTextTag> tag = ReadRichTextTag(decoded, i)) {
                // Records where the tag starts, the index just after it and its size, so
                // DrawGraphic can jump over the original tag and write a scaled one.
                if (tag->kind == RichTextTag::Kind::Size) sizeTags_.push_back({i, {tag->end + 1, tag->size}});
                // Stops on the tag's last character; the loop's own increment then steps past it.
                i = tag->end;
                continue;
            }
        }
        chars_.push_back(decoded[i]);
        rawIndex_.push_back(i);
    }

    // A rectangle without width turns wrapping off.
    const float wrap = key_.wrap && key_.width > 0 ? key_.width : 0.0f;
    auto fits = [&](const TextLayout& l) { return l.width <= key_.width + 0.01f && l.height <= key_.height + 0.01f; };
    int size = key_.size;
    if (key_.autoSize) {
        // Also the final size when the rectangle has no area to fit into.
        size = key_.sizeMax;
        if (key_.width > 0 && key_.height > 0) {
            // Fitting only gets harder as the text grows: the largest size
            // that fits lies where fitting turns into not fitting.
            int lo = key_.sizeMin, hi = key_.sizeMax;
            if (!fits(LayoutText(decoded, Style(lo, wrap)))) {
                size = lo;
            } else {
                // Binary search in which lo is always a size known to fit. From 18 to 72 the first
                // try is 45; if it fits, the next is 59. That takes at most six layouts here,
                // beyond the one for the minimum.
                while (lo < hi) {
                    // Rounds up so that the range shrinks on every pass. With 18 and 19 left it
                    // tries 19; rounding down would try 18, find that it fits and loop forever.
                    const int mid = lo + (hi - lo + 1) / 2;
                    if (fits(LayoutText(decoded, Style(mid, wrap))))
                        lo = mid;
                    else
                        hi = mid - 1;
                }
                size = lo;
            }
        }
    }
    sizeUsed_ = size;
    layout_ = LayoutText(decoded, Style(size, wrap));
    // Word counts and drawing use chars_ indices on the layout's lines, which works only if both
    // count characters alike. When they don't, DrawGraphic falls back to the measured layout.
    scanMatches_ = layout_.characterCount == static_cast<int>(chars_.size());
    if (!scanMatches_) {
        Log::Warning("Label::Layout() " + name() + ": the text's characters could not be matched to its layout");
    }
}

// The reference is to the label's cache, so a later relayout changes what it shows.
const TextLayout& Label::layout() const {
    EnsureLayout();
    return layout_;
}

// Both caches are dropped, but only the layout is rebuilt here; the preferred size waits until it
// is next asked for.
void Label::ForceMeshUpdate() {
    valid_ = false;
    preferredValid_ = false;
    EnsureLayout();
}

float Label::fontSizeUsed() const {
    EnsureLayout();
    return static_cast<float>(sizeUsed_);
}

int Label::characterCount() const {
    EnsureLayout();
    return static_cast<int>(chars_.size());
}

int Label::lineCount() const {
    EnsureLayout();
    // Tests the characters rather than the lines, so a text made up only of tags also counts 0.
    return chars_.empty() ? 0 : static_cast<int>(layout_.lines.size());
}

int Label::GetLineWordCount(int line) const {
    EnsureLayout();
    if (chars_.empty() || line < 0 || line >= static_cast<int>(layout_.lines.size())) return 0;
    const TextLine& l = layout_.lines[static_cast<std::size_t>(line)];
    int words = 0;
    bool inWord = false;
    // The second bound keeps the index inside chars_ when the layout counts more characters than
    // the scan did.
    for (int i = l.firstCharacter; i < l.endCharacter && i < static_cast<int>(chars_.size()); ++i) {
        const char32_t c = chars_[static_cast<std::size_t>(i)];
        const bool blank = IsBlank(c) || c == U'\n' || c == U'\r';
        // Counts the step from blank to non-blank, so several blanks in a row separate words just
        // once.
        if (!blank && !inWord) ++words;
        inWord = !blank;
    }
    return words;
}

std::vector<int> Label::GetWordsPerLine() const {
    std::vector<int> out;
    const int n = lineCount();
    for (int i = 0; i < n; ++i) out.push_back(GetLineWordCount(i));
    return out;
}

float Label::GetPreferredWidth() const {
    return Preferred().x;
}

float Label::GetPreferredHeight() const {
    return Preferred().y;
}

// Width is measured unwrapped but height at the rectangle's present width, so the height is
// meaningful only once the width is settled. The key holds the rectangle, so a resize measures
// again.
Vector2 Label::Preferred() const {
    Key k = CurrentKey();
    if (preferredValid_ && k == preferredKey_) return preferred_;
    preferredKey_ = std::move(k);
    preferredValid_ = true;
    // Reset before the empty-text return, so a label whose text was cleared reports 0 and not its
    // former size.
    preferred_ = Vector2();
    if (preferredKey_.text.empty()) return preferred_;
    const int size = preferredKey_.autoSize ? preferredKey_.sizeMax : preferredKey_.size;
    const TextLayout oneLine = LayoutText(preferredKey_.text, Style(size, 0.0f));
    preferred_.x = oneLine.width;
    if (preferredKey_.wrap && preferredKey_.width > 0) {
        preferred_.y = LayoutText(preferredKey_.text, Style(size, preferredKey_.width)).height;
    } else {
        preferred_.y = oneLine.height;
    }
    return preferred_;
}

// Reads key_ and layout_ as they stand, so EnsureLayout must have run first. A wrapped block is as
// wide as the rectangle and starts at its left edge, its lines being aligned inside it.
// Vertically, a block 40 high in the middle of 100 starts 60 * 0.5 = 30 below the top.
Vector2 Label::BlockOrigin() const {
    const Rect r = GetPixelAdjustedRect();
    const float block = (key_.wrap && key_.width > 0) ? key_.width : layout_.width;
    return Vector2(r.xMin() + (r.width - block) * AlignFactor(alignment),
                   r.yMax() - (r.height - layout_.height) * AlignFactor(verticalAlignment));
}

bool Label::GetCharacterWorldBounds(int index, Vector3& topLeft, Vector3& bottomRight) const {
    EnsureLayout();
    if (index < 0 || index >= layout_.characterCount) return false;
    const PlacedGlyph* glyph = nullptr;
    // Takes the first glyph of the character; one without a glyph, such as a blank, ends in false.
    for (const PlacedGlyph& g : layout_.glyphs) {
        if (g.characterIndex == index) {
            glyph = &g;
            break;
        }
    }
    if (glyph == nullptr) return false;
    const TextLine* line = nullptr;
    for (const TextLine& l : layout_.lines) {
        if (index >= l.firstCharacter && index < l.endCharacter) {
            line = &l;
            break;
        }
    }
    if (line == nullptr) return false;
    const Vector2 o = BlockOrigin();
    // Layout distances run down from the block's top while local y runs up, hence the
    // subtractions.
    topLeft = transform()->TransformPoint(Vector3(o.x + glyph->x, o.y - line->top, 0));
    bottomRight =
        transform()->TransformPoint(Vector3(o.x + glyph->x + glyph->width, o.y - line->top - line->height, 0));
    return true;
}

void Label::OnPopulateMesh(VertexHelper& vh) {
    // Glyphs live on the fonts' atlas pages; DrawGraphic draws them.
    vh.Clear();
}

// Works in three steps: rebuild the measured text with explicit breaks, lay it out at the target's
// pixel size, then place, colour and draw the glyphs. The measured layout decides the lines
// throughout, so a change of resolution cannot move a wrap.
void Label::DrawGraphic(const UIDrawContext& context) {
    EnsureLayout();
    if (chars_.empty() || maxVisibleCharacters == 0 || layout_.lines.empty()) return;
    const Color tintColour = EffectiveColor();
    const float alpha = std::clamp(tintColour.a, 0.0f, 1.0f) * std::clamp(context.alpha, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    const Matrix4x4 m = transform()->localToWorldMatrix();

    // Target pixels per local unit decide the glyphs' pixel size.
    const Vector2 p0 = context.ToTarget(m.MultiplyPoint3x4(Vector3(0, 0, 0)));
    // The scale is taken along the label's vertical axis, so it includes the transform and the
    // mapping to the target.
    const Vector2 p1 = context.ToTarget(m.MultiplyPoint3x4(Vector3(0, 1, 0)));
    const float scale = Vector2::Distance(p0, p1);
    // Written as a negated test so that a NaN scale also returns.
    if (!(scale > 1e-4f)) return;
    const int drawSize = WholeSize(static_cast<float>(sizeUsed_) * scale);
    // Uses the rounded size, not scale. Size 28 at scale 1.51 draws at 42, giving 1.5, and
    // dividing by that 1.5 later brings the glyphs back to exactly 28 units.
    const float ppu = static_cast<float>(drawSize) / static_cast<float>(sizeUsed_);  // layout pixels per local unit

    // The same lines as measured: a line break wherever the measured text
    // wrapped, size tags scaled with the text.
    std::vector<bool> breakBefore(chars_.size() + 1, false);
    for (std::size_t li = 1; li < layout_.lines.size(); ++li) {
        const int first = layout_.lines[li].firstCharacter;
        // A line that begins just where the one before it ended was wrapped and needs an added
        // break. Where the indices leave a gap, none is added and the characters in between are
        // copied as they are.
        if (first == layout_.lines[li - 1].endCharacter && first >= 0 && first <= static_cast<int>(chars_.size()))
            breakBefore[static_cast<std::size_t>(first)] = true;
    }
    const std::u32string decoded = DecodeUtf8(key_.text);
    std::u32string drawText;
    std::vector<int> drawToChar;  // the measured character of each drawn one; -1 for added breaks
    drawText.reserve(decoded.size() + 8);
    std::size_t nextChar = 0, nextTag = 0;
    // Walks the raw text, tags included. Size tags are rewritten, characters get an entry in
    // drawToChar, and other tags are copied without one, as they are not counted. In "<size=20>ab"
    // the walk jumps from 0 to 9, where "a" stands.
    for (std::size_t i = 0; i < decoded.size();) {
        if (nextTag < sizeTags_.size() && sizeTags_[nextTag].first == i) {
            // Tag sizes are canvas units and must grow with the text: at 1.5 pixels per unit, 20
            // becomes 30.
            const int scaled =
                std::clamp(static_cast<int>(std::lround(sizeTags_[nextTag].second.second * ppu)), 1, 512);
            for (char c : "<size=" + std::to_string(scaled) + ">") drawText.push_back(static_cast<char32_t>(c));
            i = sizeTags_[nextTag].second.first;
            ++nextTag;
            continue;
        }
        if (nextChar < rawIndex_.size() && rawIndex_[nextChar] == i) {
            if (breakBefore[nextChar]) {
                drawText.push_back(U'\n');
                drawToChar.push_back(-1);
            }
            drawToChar.push_back(static_cast<int>(nextChar));
            ++nextChar;
        }
        drawText.push_back(decoded[i]);
        ++i;
    }
    // Moving or recolouring the label leaves both string and size alone, so the last layout is
    // reused.
    if (!drawValid_ || drawSize != drawSize_ || drawText != drawString_) {
        // No wrapping and left alignment, because the breaks are already in the string and each
        // line is aligned below against the measured block.
        TextStyle style = Style(drawSize, 0.0f);
        style.align = TextAlign::Left;
        drawLayout_ = LayoutText(drawText, style);
        drawString_ = std::move(drawText);
        drawSize_ = drawSize;
        drawValid_ = true;
    }

    const float inner = std::clamp(glowInner, 0.0f, 1.0f);
    // Moves the label's colour towards the glow colour: a channel of 0.2 with a glow of 1 and
    // inner 0.5 becomes 0.6. Alpha stays at 1 because the label's own is passed to
    // BuildTextBatches.
    const Rgba8 base = Rgba8::FromFloats(tintColour.r + (glowColor.r - tintColour.r) * inner,
                                         tintColour.g + (glowColor.g - tintColour.g) * inner,
                                         tintColour.b + (glowColor.b - tintColour.b) * inner, 1.0f);
    const Vector2 origin = BlockOrigin();
    // In draw pixels, to match the line widths of drawLayout_.
    const float block = ((key_.wrap && key_.width > 0) ? key_.width : layout_.width) * ppu;
    TextLayout placed;
    // The last test also guards the lookup below: with equal counts, each character index of the
    // drawn layout has its entry in drawToChar.
    const bool sameLines = scanMatches_ && drawLayout_.lines.size() == layout_.lines.size() &&
                           drawLayout_.characterCount == static_cast<int>(drawToChar.size());
    float unitsPerPixel = 1.0f / ppu;
    if (sameLines) {
        placed.fonts = drawLayout_.fonts;
        placed.glyphs.reserve(drawLayout_.glyphs.size());
        // The line index follows the glyphs in both directions, so they need not come in line
        // order.
        std::size_t li = 0;
        for (const PlacedGlyph& g : drawLayout_.glyphs) {
            const int source = drawToChar[static_cast<std::size_t>(g.characterIndex)];
            // The limit is compared with the measured index, so added breaks do not use up visible
            // characters.
            if (source < 0 || (maxVisibleCharacters >= 0 && source >= maxVisibleCharacters)) continue;
            while (li + 1 < drawLayout_.lines.size() && g.characterIndex >= drawLayout_.lines[li].endCharacter) ++li;
            while (li > 0 && g.characterIndex < drawLayout_.lines[li].firstCharacter) --li;
            const TextLine& line = drawLayout_.lines[li];
            PlacedGlyph out = g;
            // Takes out the line's own offset and puts in the aligned one: a 200-pixel line
            // centred in a block of 300 starts at 50.
            out.x += (block - line.width) * AlignFactor(alignment) - line.x;
            // Glyphs coloured by a tag differ from kBaseColour and keep their colour.
            if (out.color == kBaseColour) out.color = base;
            placed.glyphs.push_back(out);
        }
    } else {
        // Should not happen with the layout's own rules; draw the measured
        // layout, scaled, rather than nothing.
        if (!warnedFallback_) {
            warnedFallback_ = true;
            Log::Warning("Label::DrawGraphic() " + name() + ": drawing the measured lines scaled");
        }
        placed = layout_;
        std::erase_if(placed.glyphs, [&](const PlacedGlyph& g) {
            return maxVisibleCharacters >= 0 && g.characterIndex >= maxVisibleCharacters;
        });
        for (PlacedGlyph& g : placed.glyphs)
            if (g.color == kBaseColour) g.color = base;
        // The measured layout is already in canvas units, so it needs no conversion.
        unitsPerPixel = 1.0f;
    }
    // Turns layout positions into target positions in place, so it must run once per set of
    // batches and after unitsPerPixel is settled.
    const auto toTarget = [&](std::vector<TextBatch>& batches) {
        for (TextBatch& b : batches) {
            for (RenderVertex& v : b.mesh.vertices) {
                const Vector3 local(origin.x + v.x * unitsPerPixel, origin.y - v.y * unitsPerPixel, 0);
                const Vector2 p = context.ToTarget(m.MultiplyPoint3x4(local));
                v.x = p.x;
                v.y = p.y;
            }
        }
    };
    const float outer = std::clamp(glowOuter, 0.0f, 1.0f);
    // Drawn before the glyphs so that they lie on top of their halo.
    if (outer > 0.0f) {
        // The halo: the glyphs in the glow colour, spread around their place
        // by about a tenth of the text size.
        TextLayout halo = placed;
        const Rgba8 glow = Rgba8::FromFloats(glowColor.r, glowColor.g, glowColor.b, 1.0f);
        // Overrides tag colours too, so the halo has a single colour.
        for (PlacedGlyph& g : halo.glyphs) g.color = glow;
        // This is the alpha of one copy, and eight overlapping copies are drawn. An opaque glow at
        // outer 0.5 on an opaque label gives 0.225.
        const float haloAlpha = std::clamp(glowColor.a, 0.0f, 1.0f) * outer * alpha * 0.45f;
        std::vector<TextBatch> glowBatches;
        BuildTextBatches(context.renderer, halo, 0, 0, 1.0f, Rgba8::White().WithAlpha(Rgba8::ToByte(haloAlpha)), -1,
                         glowBatches);
        toTarget(glowBatches);
        // In target pixels, since the shift is added after toTarget: text drawn at size 42 spreads
        // by 4.2.
        const float radius = 0.1f * static_cast<float>(drawSize);
        constexpr int kDirections = 8;
        for (int d = 0; d < kDirections; ++d) {
            const float angle = 6.2831853f * static_cast<float>(d) / kDirections;
            const float dx = std::cos(angle) * radius, dy = std::sin(angle) * radius;
            for (const TextBatch& b : glowBatches) {
                // A fresh copy for each direction, so the shifts do not add up.
                std::vector<RenderVertex> moved = b.mesh.vertices;
                for (RenderVertex& v : moved) {
                    v.x += dx;
                    v.y += dy;
                }
                context.Draw(b.texture, moved, b.mesh.indices);
            }
        }
    }
    std::vector<TextBatch> batches;
    BuildTextBatches(context.renderer, placed, 0, 0, 1.0f, Rgba8::White().WithAlpha(Rgba8::ToByte(alpha)), -1, batches);
    toTarget(batches);
    for (const TextBatch& b : batches) context.Draw(b.texture, b.mesh.vertices, b.mesh.indices);
}

void Label::SetText(std::string text) {
    // Setting the same text again costs no layout rebuild, so callers may do it every frame.
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Label::SetLayoutDirty() {
    // Tells the surrounding layout only; the label's own caches notice changes through their keys.
    // Without a RectTransform there is nothing to mark.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// Even when marking is skipped, the label wraps to its new size, because the key holds the
// rectangle's width and height.
void Label::OnRectTransformDimensionsChange() {
    // A width set by the layout itself needs no second pass.
    if (!LayoutRebuilder::isRebuilding()) SetLayoutDirty();
}

}  // namespace engine::ui
