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

namespace engine::ui {

class Image : public Graphic {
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

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
};

}  // namespace engine::ui
