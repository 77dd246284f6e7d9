#pragma once
// A UI graphic that draws a sprite over its rectangle, tinted by its colour:
//   - Simple: the whole sprite stretched over the rectangle (or, with
//     preserveAspect, as large as fits inside it at the sprite's aspect
//     ratio, placed by the rectangle's pivot);
//   - Sliced: nine-sliced by the sprite's borders, the corners keeping
//     their size (border pixels / pixelsPerUnit() canvas units);
//   - Filled: the part `fillAmount` (0..1) of the sprite, from the left or
//     right (Horizontal) or bottom or top (Vertical) edge by `fillOrigin`.
// Without a sprite it is a plain rectangle of its colour.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

//
// As a layout element it asks for the sprite's native size in canvas units
// (its borders' size when sliced; nothing without a sprite), priority 0.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 2 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };
    // fillOrigin values: 0 fills from the left (Horizontal) or the bottom
    // (Vertical), 1 from the right or the top.
    static constexpr int kOriginStart = 0;
    static constexpr int kOriginEnd = 1;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = kOriginStart;
    float fillAmount = 1.0f;
    // Scales the sliced borders down (values above 1) or up.
    float pixelsPerUnitMultiplier = 1.0f;

    std::shared_ptr<Texture> mainTexture() const override;
    // Sprite pixels per canvas unit: the sprite's pixels per unit (100
    // without a sprite) over the canvas's reference pixels per unit.
    float pixelsPerUnit() const;

    // The sprite's rectangle on its texture in texture coordinates (0, 0 at
    // the bottom-left), and the part of it inside its borders.
    static Rect GetOuterUV(const Sprite& sprite);
    static Rect GetInnerUV(const Sprite& sprite);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return NativeSize().x; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return NativeSize().y; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }
    // Gives the rectangle the sprite's size in canvas units.
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    Vector2 NativeSize() const;
};

}  // namespace engine::ui
