#pragma once
// A sprite: a rectangle of a texture with a pivot, a scale (pixels per world
// unit) and nine-slice borders.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Art.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;                            // in texture pixels, from the texture's top-left
    Vector2 pivot = Vector2(0.5f, 0.5f);  // normalised, from the rectangle's bottom-left
    float pixelsPerUnit = 100.0f;
    SliceBorders border;  // in pixels

    // Null without a texture; a rectangle of zero size means the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = Rect(),
                                          Vector2 pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
                                          SliceBorders border = {});
    // A sprite over a piece of procedural art (its borders come along).
    static std::shared_ptr<Sprite> FromBitmap(const Bitmap& image, float pixelsPerUnit = 100.0f,
                                              SliceBorders border = {}, Vector2 pivot = Vector2(0.5f, 0.5f));
    static std::shared_ptr<Sprite> FromArt(const SlicedImage& art, float pixelsPerUnit = 100.0f);

    // Size in world units.
    Vector2 worldSize() const {
        return pixelsPerUnit > 0 ? Vector2(rect.width / pixelsPerUnit, rect.height / pixelsPerUnit) : Vector2();
    }
};

}  // namespace engine
