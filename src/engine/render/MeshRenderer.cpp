/*
 * Transforms a mesh's vertices to target positions on the CPU and submits them as one draw, tinted
 * by the renderer's own "_Color" or else the material's.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

Color MeshRenderer::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    // A value set here replaces the material's colour and is not multiplied with it.
    if (it != colors_.end()) return it->second;
    if (name == "_Color" && material) return material->color;
    return Color::white();
}

float MeshRenderer::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void MeshRenderer::Draw(DrawContext& context) {
    if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return;
    const Color tint = GetColor("_Color");
    // A fully transparent tint skips the draw whatever the blend mode.
    if (tint.a <= 0) return;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    std::vector<RenderVertex> vertices(mesh->vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 p = context.ToTarget(m.MultiplyPoint3x4(mesh->vertices[i]));
        // Colours and texture coordinates may be shorter than the positions; missing entries read
        // as white and (0, 0).
        const Rgba8 c = i < mesh->colors32.size() ? mesh->colors32[i] : Rgba8::White();
        const Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2();
        // Mesh texture coordinates run bottom-up; textures are stored top-down.
        vertices[i] = RenderVertex{p.x, p.y, c.Modulated(ToRgba8(tint)), uv.x, 1.0f - uv.y};
    }
    TextureId texture = kNoTexture;
    if (material && material->mainTexture) texture = material->mainTexture->Bind(context.renderer);
    // Vertices keep their order and count, so the mesh's triangle list is passed on unchanged.
    context.renderer.DrawGeometry(texture, vertices, mesh->triangles, blend);
}

}  // namespace engine
