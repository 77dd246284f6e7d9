/*
 * Turns a sprite into a tinted mesh and draws it. localBounds places the rectangle around the
 * pivot, BuildLocalMesh fills it with one quad or a nine-slice, and Draw carries the vertices
 * through world space to the target. WorldBounds applies the same flips and transform, so it has
 * to change together with them.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (drawMode == SpriteDrawMode::Sliced || !sprite) return size_;
    return sprite->worldSize();
}

Rect SpriteRenderer::localBounds() const {
    const Vector2 s = size();
    const Vector2 pivot = sprite ? sprite->pivot : Vector2(0.5f, 0.5f);
    return Rect(-pivot.x * s.x, -pivot.y * s.y, s.x, s.y);
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    Rect b = localBounds();
    // Mirroring about the pivot swaps the edges: a span of -0.5 to 1.5 becomes -1.5 to 0.5, so x
    // turns from -0.5 into -1.5.
    if (flipX) b.x = -(b.x + b.width);
    if (flipY) b.y = -(b.y + b.height);
    const Matrix4x4 m = transform()->localToWorldMatrix();
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // All four corners are needed, since rotation can make any of them the outermost.
    const Vector2 corners[] = {{b.xMin(), b.yMin()}, {b.xMax(), b.yMin()}, {b.xMin(), b.yMax()}, {b.xMax(), b.yMax()}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = m.MultiplyPoint3x4(Vector3(corners[i].x, corners[i].y, 0.0f));
        xMin = i == 0 ? p.x : std::min(xMin, p.x);
        xMax = i == 0 ? p.x : std::max(xMax, p.x);
        yMin = i == 0 ? p.y : std::min(yMin, p.y);
        yMax = i == 0 ? p.y : std::max(yMax, p.y);
    }
    // A rectangle of no width still covers its line's pixels.
    return Rect::MinMaxRect(xMin, yMin, std::max(xMax, xMin + 1e-4f), std::max(yMax, yMin + 1e-4f));
}

void SpriteRenderer::BuildLocalMesh(Mesh2D& mesh) const {
    if (!sprite || !sprite->texture) return;
    const Sprite& sp = *sprite;
    const float tw = static_cast<float>(sp.texture->width()), th = static_cast<float>(sp.texture->height());
    if (tw <= 0 || th <= 0) return;
    const Rect b = localBounds();
    const Rgba8 colour = ToRgba8(color);
    // Build in a y-down frame (top of the sprite at -yMax), then turn y up.
    const RectF box{b.x, -(b.y + b.height), b.width, b.height};
    // The mesh may already hold vertices; only those added from here on are flipped and remapped.
    const std::size_t first = mesh.vertices.size();
    if (drawMode == SpriteDrawMode::Sliced && sp.border.Any()) {
        // The last argument turns border pixels into world units: 20 pixels at 100 per unit make
        // 0.2.
        AppendNineSlice(mesh, box, static_cast<int>(sp.rect.width), static_cast<int>(sp.rect.height), sp.border, colour,
                        1.0f / sp.pixelsPerUnit);
    } else {
        AppendQuad(mesh, box, RectF{0, 0, 1, 1}, colour);
    }
    // In a 128 pixel wide texture, a sprite rectangle at x 64 with width 32 maps u from 0..1 to
    // 0.5..0.75.
    for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
        RenderVertex& v = mesh.vertices[i];
        v.y = -v.y;
        if (flipX) v.x = -v.x;
        if (flipY) v.y = -v.y;
        // From the sprite's 0..1 to the texture's coordinates.
        v.u = (sp.rect.x + v.u * sp.rect.width) / tw;
        v.v = (sp.rect.y + v.v * sp.rect.height) / th;
    }
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    Mesh2D mesh;
    BuildLocalMesh(mesh);
    if (mesh.vertices.empty()) return;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (RenderVertex& v : mesh.vertices) {
        const Vector2 p = context.ToTarget(m.MultiplyPoint3x4(Vector3(v.x, v.y, 0)));
        v.x = p.x;
        v.y = p.y;
    }
    const TextureId texture = sprite->texture->Bind(context.renderer);
    // The SDL renderer draws kNoTexture as plain coloured geometry, so a failed bind draws nothing
    // instead.
    if (texture != kNoTexture) context.renderer.DrawMesh(texture, mesh);
}

}  // namespace engine
