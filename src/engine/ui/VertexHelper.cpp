/*
 * Appends quads to the vertex and index lists and gives bounds-checked access to single vertices.
 */
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    // Taken before the vertices are added, since indices count from the start of the whole mesh:
    // with 4 vertices present, the new triangles are (4, 5, 6) and (6, 7, 4).
    const int first = currentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(quad[i]);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddQuad(Vector2 min, Vector2 max, Rgba8 color, Vector2 uvMin, Vector2 uvMax) {
    const UIVertex quad[4] = {
        {Vector3(min.x, min.y, 0), color, Vector2(uvMin.x, uvMin.y)},
        {Vector3(min.x, max.y, 0), color, Vector2(uvMin.x, uvMax.y)},
        {Vector3(max.x, max.y, 0), color, Vector2(uvMax.x, uvMax.y)},
        {Vector3(max.x, min.y, 0), color, Vector2(uvMax.x, uvMin.y)},
    };
    AddUIVertexQuad(quad);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    // An index out of range leaves the caller's vertex as it was.
    if (i >= 0 && i < currentVertCount()) vertex = vertices_[static_cast<std::size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i >= 0 && i < currentVertCount()) vertices_[static_cast<std::size_t>(i)] = vertex;
}

}  // namespace engine::ui
