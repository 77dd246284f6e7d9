/*
 * Keeps an ageing record of where an object has been and turns it into a strip of textured quads.
 * LateUpdate feeds Advance once a frame, after the Update hooks have had their chance to move the
 * object, and Draw works on a copy of the record. The oldest-first order of points_ gives the
 * strip its direction.
 */
#include "engine/render/SpriteTrail.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteTrail::Advance(float dt) {
    for (Point& p : points_) p.age += dt;
    // Runs even when not emitting, so a stopped trail still fades out over `time` seconds.
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age >= time; }),
                  points_.end());
    if (!emitting) return;
    const Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back(Point{here, 0.0f});
}

void SpriteTrail::LateUpdate() {
    Advance(Time::deltaTime());
}

void SpriteTrail::Draw(DrawContext& context) {
    // The strip runs through the recorded points and ends at the object.
    std::vector<Point> pts = points_;
    const Vector3 head = transform()->position();
    if (emitting && (pts.empty() || Vector3::Distance(pts.back().position, head) > 1e-5f))
        pts.push_back(Point{head, 0});
    // Also keeps the division by `time` below from seeing zero.
    if (pts.size() < 2 || time <= 0) return;
    const int n = static_cast<int>(pts.size());
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < n; ++i) {
        const Vector2 p = context.ToTarget(pts[static_cast<std::size_t>(i)].position);
        // Clamped neighbours give the two end points a one-sided direction instead of reading out
        // of range.
        const Vector2 prev = context.ToTarget(pts[static_cast<std::size_t>(std::max(0, i - 1))].position);
        const Vector2 next = context.ToTarget(pts[static_cast<std::size_t>(std::min(n - 1, i + 1))].position);
        Vector2 dir(next.x - prev.x, next.y - prev.y);
        const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        if (len > 1e-6f)
            dir = Vector2(dir.x / len, dir.y / len);
        else
            dir = Vector2(1, 0);
        const Vector2 normal(-dir.y, dir.x);
        // Age 0 at the head, `time` at the tail.
        const float t = std::clamp(pts[static_cast<std::size_t>(i)].age / time, 0.0f, 1.0f);
        // With the default widths, age 0.1 and time 0.4 give t = 0.25, a width of 0.15 and a half
        // width of 0.075 units, before scaling to pixels.
        const float half = (startWidth + (endWidth - startWidth) * t) * context.pixelsPerUnit * 0.5f;
        const Rgba8 c = ToRgba8(Color::Lerp(startColor, endColor, t));
        const float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        vertices.push_back(RenderVertex{p.x + normal.x * half, p.y + normal.y * half, c, u, 0.0f});
        vertices.push_back(RenderVertex{p.x - normal.x * half, p.y - normal.y * half, c, u, 1.0f});
        if (i > 0) {
            const int b = (i - 1) * 2;
            // Two triangles per segment: for i = 1 they are 0, 1, 2 and 1, 3, 2.
            for (int k : {b, b + 1, b + 2, b + 1, b + 3, b + 2}) indices.push_back(k);
        }
    }
    const TextureId id = texture ? texture->Bind(context.renderer) : kNoTexture;
    context.renderer.DrawGeometry(id, vertices, indices, BlendMode::Blend);
}

}  // namespace engine
