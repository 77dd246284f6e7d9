/*
 * Builds a short-lived object from one ring and a number of spark children, then animates them
 * from its age alone. Spawn creates the parts and lays them out once; each Update adds the frame
 * time and lays them out again until the duration is reached, when the object is destroyed. The
 * layout finds the ring by its child name and treats the other rendered children as sparks, so
 * those names tie the two steps together.
 */
#include "gameplay/view/ZLXBurstEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/view/SpriteSortingLayers.h"
#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace zelto::inline gameplay {

namespace {

constexpr int kArtSize = 64;

std::shared_ptr<engine::Sprite> RingSprite() {
    // The static keeps one sprite for all bursts, so the bitmap is drawn only on the first spawn.
    static const auto sprite = engine::Sprite::FromBitmap(
        *engine::Art::Ring(kArtSize, 6.0f, engine::Paint::Solid(engine::Rgba8::White())), static_cast<float>(kArtSize));
    return sprite;
}

std::shared_ptr<engine::Sprite> SparkSprite() {
    static const auto sprite = engine::Sprite::FromBitmap(
        *engine::Art::Circle(kArtSize / 2, engine::Paint::Solid(engine::Rgba8::White())), kArtSize / 2.0f);
    return sprite;
}

engine::SpriteRenderer* Part(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> art,
                             int order) {
    auto* renderer = engine::GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(art);
    renderer->SetSortingLayerID(engine::SortingLayers::NameToId(Tarnwick::ZeltoCore::SpriteSortingLayers::kPieceFX));
    renderer->SetSortingOrder(order);
    return renderer;
}

}  // namespace

ZLXBurstEffect* ZLXBurstEffect::Spawn(engine::GameObject* layer, int index, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create("Burst" + std::to_string(index), layer);
    go->transform()->SetPosition(engine::Vector3(at.x, at.y, 0.0f));
    auto* burst = go->AddComponent<ZLXBurstEffect>();
    // Kinds other than 1 run at 0.7 scale: with the default radius their ring ends at (0.3 + 1.4)
    // * 0.7 = 1.19 units.
    burst->scale_ = index == 1 ? 1.0f : 0.7f;
    Part(go, "Ring", RingSprite(), 10);
    for (int i = 0; i < burst->sparks; ++i) Part(go, "Spark" + std::to_string(i), SparkSprite(), 11);
    // Laid out at age zero right away, so the parts don't wait for the first Update to get their
    // size and colour.
    burst->Lay();
    return burst;
}

void ZLXBurstEffect::Update() {
    age_ += engine::Time::deltaTime();
    if (age_ >= duration) {
        // Hidden first, so nothing more is drawn even if the destruction takes effect later.
        gameObject()->SetActive(false);
        engine::Destroy(gameObject());
        return;
    }
    Lay();
}

void ZLXBurstEffect::Lay() {
    const float k = std::clamp(age_ / duration, 0.0f, 1.0f);
    // Halfway through, k = 0.5 gives 0.75, so three quarters of the spread is already done.
    const float out = 1.0f - (1.0f - k) * (1.0f - k);  // fast, then settling
    const float alpha = 1.0f - k;
    int spark = 0;
    for (engine::GameObject* child : gameObject()->children()) {
        auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        if (!renderer) continue;
        if (child->name() == "Ring") {
            const float r = (0.3f + out * ringRadius) * scale_;
            child->transform()->SetLocalScale(engine::Vector3(2 * r, 2 * r, 1));
            renderer->color = engine::Color(1, 1, 1, 0.8f * alpha);
            continue;
        }
        // Half a step of offset keeps sparks off the axis: ten of them sit at 18, 54, 90 degrees
        // and so on. The divisor must match the number of spark children Spawn made, or the circle
        // is not filled evenly.
        const float angle = 6.2831853f * (static_cast<float>(spark) + 0.5f) / static_cast<float>(sparks);
        ++spark;
        const float d = out * sparkReach * scale_;
        child->transform()->SetLocalPosition(engine::Vector3(std::cos(angle) * d, std::sin(angle) * d, 0));
        // Sparks shrink to 40% of their size by the end, from 0.22 to 0.088 at full scale.
        const float s = sparkSize * scale_ * (1.0f - 0.6f * k);
        child->transform()->SetLocalScale(engine::Vector3(s, s, 1));
        renderer->color = engine::Color(1.0f, 0.93f, 0.62f, alpha);
    }
}

}  // namespace zelto::inline gameplay
