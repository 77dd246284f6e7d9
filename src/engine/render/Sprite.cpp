/*
 * Builds sprites, filling in usable defaults for a missing rectangle or scale; FromArt goes
 * through FromBitmap and that through Create, so the defaults are applied in one place.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       SliceBorders border) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    // One zero side is enough to replace the whole rectangle, position included. This has to
    // precede the move below, which empties texture.
    if (rect.width <= 0 || rect.height <= 0)
        rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromBitmap(const Bitmap& image, float pixelsPerUnit, SliceBorders border,
                                           Vector2 pivot) {
    if (image.Empty()) return nullptr;
    // Each call makes a new texture, so sprites made separately from one image do not share it.
    return Create(std::make_shared<Texture2D>(image), Rect(), pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::FromArt(const SlicedImage& art, float pixelsPerUnit) {
    if (!art.image) return nullptr;
    return FromBitmap(*art.image, pixelsPerUnit, art.borders);
}

}  // namespace engine
