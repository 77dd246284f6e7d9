#pragma once
// The mesh a UI graphic fills to be drawn: vertices with a position in the
// graphic's local space (canvas units, y up), a colour and texture
// coordinates, and triangles of vertex indices.
//
// Texture coordinates run from (0, 0) at the texture's bottom-left to (1, 1)
// at its top-right, the same way up as the positions.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"

namespace engine::ui {

struct UIVertex {
    Vector3 position;
    Rgba8 color = Rgba8::White();
    Vector2 uv0;
};

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vector3 position, Rgba8 color, Vector2 uv0) { vertices_.push_back(UIVertex{position, color, uv0}); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    // Four vertices in order around the quad and the triangles (0, 1, 2)
    // and (2, 3, 0) over them.
    void AddUIVertexQuad(const UIVertex quad[4]);
    // A quad from `min` to `max` with texture coordinates from `uvMin` to
    // `uvMax`: vertices (min.x, min.y), (min.x, max.y), (max.x, max.y),
    // (max.x, min.y).
    void AddQuad(Vector2 min, Vector2 max, Rgba8 color, Vector2 uvMin = Vector2(0, 0), Vector2 uvMax = Vector2(1, 1));

    // Reads or replaces vertex `i`; out-of-range indices are ignored.
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::ui
