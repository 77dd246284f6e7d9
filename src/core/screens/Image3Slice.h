#pragma once
// A UI graphic that draws a sprite as nine quads whose left and right end
// caps scale with the rectangle's height (so a pill keeps round ends at any
// height), while the top and bottom borders keep their size. Without a
// sprite it is a plain rectangle of its colour.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Tarnwick::ZeltoCore {

class Image3Slice : public engine::ui::Graphic {
public:
    std::shared_ptr<engine::Sprite> sprite;

    // The sprite's texture, or the UI's white texture without a sprite.
    std::shared_ptr<engine::Texture> mainTexture() const override;
    // The sprite's pixels per unit (100 without one) over the canvas's
    // reference pixels per unit (100 without a canvas).
    float pixelsPerUnit() const;

    // A quad of four corner positions and texture coordinates, in order
    // around it, as two triangles (0, 1, 2) and (2, 3, 0).
    static void AddQuad(engine::ui::VertexHelper& vh, const engine::Vector2 positions[4], const engine::Vector2 uvs[4],
                        engine::Rgba8 color);

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};

}  // namespace Tarnwick::ZeltoCore
