#pragma once
// A fading ribbon behind a moving object (flying collectables): the object's
// recent positions, each kept for `time` seconds, joined into a strip whose
// width and colour run from the head to the tail.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteTrail : public RendererComponent {
public:
    float time = 0.4f;  // seconds a point stays
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.05f;
    bool emitting = true;
    std::shared_ptr<Texture> texture;  // stretched along the strip; none: plain colour

    void Clear() { points_.clear(); }
    int pointCount() const { return static_cast<int>(points_.size()); }
    // Records the object's position and drops old points (LateUpdate does it).
    void Advance(float dt);

    void Draw(DrawContext& context) override;

protected:
    void OnEnable() override { points_.clear(); }
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
