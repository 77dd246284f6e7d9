/*
 * Builds and clips the indexed triangle lists used for 2D drawing. Both quad builders and the
 * nine-slice end in the corner form of AppendQuad, which fixes the index pattern 0 1 2, 0 2 3.
 * ClipQuads recognises that same pattern to cut quads on the CPU, so the two must change together.
 * Triangles that do not fit it pass through unclipped.
 */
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
    // Taken before the insert, so the new indices point at the four corners about to be added. The
    // corners must not lie inside mesh.vertices itself, since inserting may move that storage.
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners, corners + 4);
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

void AppendNineSlice(Mesh2D& mesh, const RectF& rect, int textureWidth, int textureHeight, const SliceBorders& b,
                     Rgba8 colour, float borderScale) {
    if (textureWidth <= 0 || textureHeight <= 0 || rect.w <= 0 || rect.h <= 0) return;
    float left = std::max(0.0f, b.left) * borderScale, right = std::max(0.0f, b.right) * borderScale;
    float top = std::max(0.0f, b.top) * borderScale, bottom = std::max(0.0f, b.bottom) * borderScale;
    // Borders wider than the rectangle shrink by one factor. Two borders of 40 in a width of 40
    // give k = 0.5, so each becomes 20 and the middle column has no width.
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
    // Texture cuts use the unscaled borders, so scaling or shrinking changes the drawn size but
    // not which texels a cell shows. A 40 pixel texture with borders of 10 is cut at 0.25 and
    // 0.75.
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

namespace {

// The corners a, b, c, d of two triangles a b c, a c d when they make an
// axis-aligned rectangle of one colour whose texture coordinates run along
// its edges.
bool IsAlignedQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const RenderVertex& d) {
    const bool colours = a.color == b.color && a.color == c.color && a.color == d.color;
    // The comparisons are exact, and a quad with no width or height fails, so the cuts later never
    // divide by zero. Mirrored quads still pass.
    const bool edges = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.x != b.x && a.y != d.y;
    const bool uvs = a.v == b.v && b.u == c.u && c.v == d.v && d.u == a.u;
    return colours && edges && uvs;
}

// The point t of the way from x0 to x1, for the texture coordinate of a cut.
float Cut(float value, float from, float to, float uvFrom, float uvTo) {
    // Interpolates from the original edge, and works as well when `from` is the larger end, as in
    // a mirrored quad.
    return to == from ? uvFrom : uvFrom + (uvTo - uvFrom) * (value - from) / (to - from);
}

}  // namespace

bool ClipQuads(std::span<const RenderVertex> vertices, std::span<const int> indices, const RectF& limit, Mesh2D& out) {
    bool outside = false;
    // A vertex exactly on the limit counts as inside.
    for (const RenderVertex& v : vertices)
        outside = outside || v.x < limit.x || v.y < limit.y || v.x > limit.Right() || v.y > limit.Bottom();
    if (!outside) return false;
    // The input spans must not view `out`, which is emptied here before they are read.
    out.Clear();
    // All the vertices are copied first, so kept triangles can reuse their old indices; cut quads
    // add new vertices behind them.
    out.vertices.assign(vertices.begin(), vertices.end());
    const auto n = static_cast<int>(vertices.size());
    std::size_t i = 0;
    // Quads are sought in fixed groups of six indices counted from the start.
    for (; i + 6 <= indices.size(); i += 6) {
        const int* q = &indices[i];
        const bool pattern = q[0] == q[3] && q[2] == q[4];
        const bool valid = std::all_of(q, q + 6, [n](int k) { return k >= 0 && k < n; });
        // The range check comes before any vertex is read, so a group with bad indices is copied
        // on without being dereferenced.
        if (!pattern || !valid || !IsAlignedQuad(vertices[q[0]], vertices[q[1]], vertices[q[2]], vertices[q[5]])) {
            out.indices.insert(out.indices.end(), q, q + 6);
            continue;
        }
        RenderVertex corners[4] = {vertices[q[0]], vertices[q[1]], vertices[q[2]], vertices[q[5]]};
        const float x0 = std::min(corners[0].x, corners[1].x), x1 = std::max(corners[0].x, corners[1].x);
        const float y0 = std::min(corners[0].y, corners[3].y), y1 = std::max(corners[0].y, corners[3].y);
        const float cx0 = std::max(x0, limit.x), cx1 = std::min(x1, limit.Right());
        const float cy0 = std::max(y0, limit.y), cy1 = std::min(y1, limit.Bottom());
        if (cx0 >= cx1 || cy0 >= cy1) continue;  // wholly outside
        if (cx0 == x0 && cx1 == x1 && cy0 == y0 && cy1 == y1) {
            out.indices.insert(out.indices.end(), q, q + 6);
            continue;
        }
        // u runs along x between corners a and b, v along y between a and d.
        const RenderVertex& a = vertices[q[0]];
        // These refer to the uncut input corners. With x from 0 to 100, u from 0 to 1 and a right
        // limit of 75, the cut corner gets u = 0.75.
        const RenderVertex& b = vertices[q[1]];
        const RenderVertex& d = vertices[q[5]];
        const int base = static_cast<int>(out.vertices.size());
        for (RenderVertex corner : corners) {
            // The exact match holds because x0 and y0 were copied from these corners; each corner
            // moves to the cut edge on its own side.
            const float x = corner.x == x0 ? cx0 : cx1;
            const float y = corner.y == y0 ? cy0 : cy1;
            corner.u = Cut(x, a.x, b.x, a.u, b.u);
            corner.v = Cut(y, a.y, d.y, a.v, d.v);
            corner.x = x;
            corner.y = y;
            out.vertices.push_back(corner);
        }
        for (int k : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + k);
    }
    // Fewer than six indices can remain, such as a last lone triangle; they are kept unclipped.
    out.indices.insert(out.indices.end(), indices.begin() + static_cast<std::ptrdiff_t>(i), indices.end());
    return true;
}

}  // namespace engine
