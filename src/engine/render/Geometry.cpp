#include "engine/render/Geometry.h"

#include <algorithm>

namespace engine {

void AppendQuad(Mesh2D& mesh, const RectF& r, const RectF& uv, Rgba8 colour) {
    const RenderVertex corners[4] = {
        {r.x, r.y, colour, uv.x, uv.y},
        {r.Right(), r.y, colour, uv.Right(), uv.y},
        {r.Right(), r.Bottom(), colour, uv.Right(), uv.Bottom()},
        {r.x, r.Bottom(), colour, uv.x, uv.Bottom()},
    };
    AppendQuad(mesh, corners);
}

void AppendQuad(Mesh2D& mesh, const RenderVertex corners[4]) {
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners, corners + 4);
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

void AppendNineSlice(Mesh2D& mesh, const RectF& rect, int textureWidth, int textureHeight, const SliceBorders& b,
                     Rgba8 colour, float borderScale) {
    if (textureWidth <= 0 || textureHeight <= 0 || rect.w <= 0 || rect.h <= 0) return;
    float left = std::max(0.0f, b.left) * borderScale, right = std::max(0.0f, b.right) * borderScale;
    float top = std::max(0.0f, b.top) * borderScale, bottom = std::max(0.0f, b.bottom) * borderScale;
    if (left + right > rect.w && left + right > 0) {
        const float k = rect.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > rect.h && top + bottom > 0) {
        const float k = rect.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.Right() - right, rect.Right()};
    const float ys[4] = {rect.y, rect.y + top, rect.Bottom() - bottom, rect.Bottom()};
    const float tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
    const float us[4] = {0.0f, std::clamp(b.left / tw, 0.0f, 1.0f), std::clamp(1.0f - b.right / tw, 0.0f, 1.0f), 1.0f};
    const float vs[4] = {0.0f, std::clamp(b.top / th, 0.0f, 1.0f), std::clamp(1.0f - b.bottom / th, 0.0f, 1.0f), 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const RectF cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            const RectF uv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            AppendQuad(mesh, cell, uv, colour);
        }
    }
}

}  // namespace engine
