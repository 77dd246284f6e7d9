#pragma once
// Text in the world: laid out with the text engine at the size it has on the
// target, so letters stay crisp at any zoom, and placed on its object by a
// pivot of the text block. `fontSize` is the em height in world units.

#include <string>

#include "engine/render/RendererComponent.h"
#include "engine/text/TextLayout.h"

namespace engine {

class TextRenderer : public RendererComponent {
public:
    // Layout and measuring happen at this many text pixels per world unit
    // when no camera is involved.
    static constexpr float kMeasurePixelsPerUnit = 100.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize = 1.0f;
    bool bold = false;
    Color color = Color::black();
    float alpha = 1.0f;  // multiplies the colour's alpha
    TextAlign alignment = TextAlign::Center;
    float maxWidth = 0.0f;  // world units; 0: no wrapping
    float lineSpacing = 1.0f;
    bool richText = true;
    bool isRightToLeftText = false;       // see TextStyle::rightToLeft
    FontFamily family;                    // empty: DejaVu Sans
    Vector2 pivot = Vector2(0.5f, 0.5f);  // the block's point at the object's origin (0,0 bottom-left)
    int maxVisibleCharacters = -1;        // negative: all

    // The text block's size in world units.
    Vector2 GetPreferredSize() const;
    // The layout at `pixelsPerUnit` text pixels per world unit.
    TextLayout Layout(float pixelsPerUnit) const;

    void Draw(DrawContext& context) override;
    bool HasSomethingToDraw() const override;

private:
    TextStyle Style(int pixelSize, float pixelsPerUnit) const;
    // The layout of the text in a style, laid out again only when the text or
    // the style (size, scale on the target, wrapping...) changed.
    struct CachedLayout {
        std::string text;
        TextStyle style;
        TextLayout layout;
        bool valid = false;
    };
    const TextLayout& LayoutFor(CachedLayout& cache, const TextStyle& style) const;
    std::string text_;
    mutable CachedLayout drawn_;
    mutable CachedLayout measured_;
};

}  // namespace engine
