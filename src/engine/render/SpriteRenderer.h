#pragma once
// Draws a sprite on its object: simple (the sprite's own size) or sliced (a
// nine-slice stretched to `size` with corners kept), tinted, optionally
// mirrored about the pivot.

#include <memory>

#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public RendererComponent {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    // World size: the sprite's for simple drawing, the set size when sliced.
    Vector2 size() const;
    void SetSize(Vector2 size) { size_ = size; }
    // The drawn rectangle in the object's local space (pivot at the origin).
    Rect localBounds() const;

    void Draw(DrawContext& context) override;
    bool HasSomethingToDraw() const override { return sprite && sprite->texture && color.a > 0; }
    std::optional<Rect> WorldBounds() const override;
    // The quads in local space (x right, y up), as drawn.
    void BuildLocalMesh(Mesh2D& mesh) const;

private:
    Vector2 size_ = Vector2(1, 1);
};

}  // namespace engine
