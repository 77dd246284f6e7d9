/*
 * Builds the quad for a texture graphic, mapping the chosen texture part onto its pixel-adjusted
 * rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RendererComponent.h"

namespace engine::ui {

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    vh.AddQuad(r.min(), r.max(), ToRgba8(EffectiveColor()), uvRect.min(), uvRect.max());
}

}  // namespace engine::ui
