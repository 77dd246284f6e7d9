#pragma once
// Text in the UI: laid out in its rectangle with the engine's text layout
// (fonts, wrapping, alignment, right-to-left paragraphs, and the rich-text
// subset <b>, <color=#RRGGBB[AA]> and <size=N>, N in canvas units).
//
// Sizes are canvas units: `fontSize` is the em height and is used in whole
// units. Lines wrap at the rectangle's width when `enableWordWrapping` is on
// (otherwise only at '\n'), the block of lines is aligned in the rectangle
// horizontally and vertically, and text that does not fit is drawn beyond
// it rather than cut. With `enableAutoSizing` the label uses the largest
// whole size from fontSizeMin to fontSizeMax at which the text fits its
// rectangle (the smallest when none fits).
//
// Measuring always answers in canvas units at the canvas's own scale, so it
// gives the same lines whatever the screen's resolution; the label draws
// those same lines with glyphs rendered at the size they have on the target,
// so it stays crisp when scaled.
//
// `isRightToLeftText` says the string holds right-to-left text already in
// reverse (visual) order, as the translated labels prepare it; without it,
// right-to-left paragraphs in logical order are reordered by the layout.

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

// As a layout element it asks for its text's preferred size (no minimum, no
// flexible size, priority 0); a new text or rectangle marks its layout.
class Label : public Graphic, public ILayoutElement {
public:
    FontFamily font;  // empty: DejaVu Sans
    float fontSize = 28.0f;
    bool bold = false;
    TextAlign alignment = TextAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Top;
    bool enableWordWrapping = true;
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    bool richText = true;
    bool isRightToLeftText = false;
    // Characters (tags not counted) from this index on are not drawn;
    // negative: all are.
    int maxVisibleCharacters = -1;
    float lineSpacing = 1.0f;
    // A glow of `glowColor` on the glyphs: `glowInner` (0 to 1) tints the
    // glyphs themselves towards it, `glowOuter` (0 to 1) draws a halo of it
    // around them. Both 0 (the default) draw no glow.
    Color glowColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float glowInner = 0.0f;
    float glowOuter = 0.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    // --- measuring (canvas units) -----------------------------------------
    // The size the text is laid out at: fontSize, or auto-size's choice.
    float fontSizeUsed() const;
    // The width of the text on one line per paragraph, and the height of the
    // text wrapped at the rectangle's width, at fontSize (fontSizeMax when
    // auto-sizing). 0 for an empty text.
    float GetPreferredWidth() const;
    float GetPreferredHeight() const;
    Vector2 GetPreferredValues() const { return Preferred(); }
    // The text's characters, tags not counted.
    int characterCount() const;
    // Lines as laid out in the rectangle; 0 for an empty text.
    int lineCount() const;
    // Words (runs of characters between blanks) on a line; 0 for a line
    // that does not exist.
    int GetLineWordCount(int line) const;
    std::vector<int> GetWordsPerLine() const;
    // The world corners of a character's box: its glyph's left and right
    // edges, its line's top and bottom. False for blanks, line breaks and
    // indices outside the text.
    bool GetCharacterWorldBounds(int index, Vector3& topLeft, Vector3& bottomRight) const;
    // The layout in the rectangle: pixels of it are canvas units from the
    // top-left of the block of lines. Its glyph colours are not the drawn
    // ones (the label's colour is applied when it draws).
    const TextLayout& layout() const;
    // Lays the text out again now, even when nothing seems to have changed.
    void ForceMeshUpdate();

    void DrawGraphic(const UIDrawContext& context) override;

    // --- layout element ---------------------------------------------------
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return GetPreferredWidth(); }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return GetPreferredHeight(); }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }
    // Marks the layout this label is part of (after changing font settings).
    void SetLayoutDirty();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    void OnRectTransformDimensionsChange() override;

private:
    struct Key {
        std::string text;
        FontFamily font;
        int size = 0;
        bool bold = false;
        TextAlign alignment = TextAlign::Left;
        bool wrap = true;
        bool autoSize = false;
        int sizeMin = 0;
        int sizeMax = 0;
        bool richText = true;
        bool rightToLeft = false;
        float lineSpacing = 1.0f;
        float width = 0;
        float height = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    Key CurrentKey() const;
    TextStyle Style(int size, float wrapWidth) const;
    void EnsureLayout() const;
    Vector2 Preferred() const;
    // The block of lines' top-left corner in local space.
    Vector2 BlockOrigin() const;

    std::string text_;
    mutable bool valid_ = false;
    mutable Key key_;
    mutable TextLayout layout_;
    mutable int sizeUsed_ = 0;
    mutable std::u32string chars_;               // the characters, tags removed
    mutable std::vector<std::size_t> rawIndex_;  // each character's index in the decoded text
    mutable std::vector<std::pair<std::size_t, std::pair<std::size_t, int>>> sizeTags_;  // start, (end, N)
    mutable bool scanMatches_ = true;
    mutable bool preferredValid_ = false;
    mutable Key preferredKey_;
    mutable Vector2 preferred_;
    // The last layout drawn, by the string and pixel size it was made for.
    std::u32string drawString_;
    int drawSize_ = 0;
    mutable bool drawValid_ = false;
    bool warnedFallback_ = false;
    TextLayout drawLayout_;
};

}  // namespace engine::ui
