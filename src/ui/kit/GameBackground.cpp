/*
 * Builds the light and dark animated backgrounds from code, with no image assets. Template maps a
 * name to a builder, which lists its blobs and passes them to Build; that makes the root, the
 * effects child, the drifting blobs and one particle system. The blobs move by themselves through
 * Drift, while the particles wait for the background fade to start them.
 */
#include "ui/kit/GameBackground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/UIPath.h"

namespace zelto::inline ui {

namespace {

// A disc that fades from its colour in the middle to nothing at its rim.
std::shared_ptr<engine::Sprite> SoftDisc(int diameter) {
    engine::Bitmap image(diameter, diameter);
    const float r = 0.5f * static_cast<float>(diameter);
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Distances are measured from pixel centres (the 0.5) and divided by the radius, so d
            // is 0 in the middle and 1 at the rim.
            const float dx = (static_cast<float>(x) + 0.5f - r) / r, dy = (static_cast<float>(y) + 0.5f - r) / r;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The bitmap's corners lie beyond the rim, where 1 - d is negative; the clamp makes
            // them fully transparent.
            const float fall = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Smoothstep, which flattens the fade at both ends so that no edge shows. Halfway out,
            // fall = 0.5 gives 0.25 * 2 = 0.5, stored as 127.
            const float alpha = fall * fall * (3.0f - 2.0f * fall);
            image.Set(x, y, engine::Rgba8(255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)));
        }
    }
    // Passing the diameter as pixels per unit makes the disc one unit wide, so a blob's scale is
    // its size in board units.
    return engine::Sprite::FromBitmap(image, static_cast<float>(diameter));
}

// Moves its object round a loop of two cubic curves in its parent's space,
// so the loop goes along wherever the camera takes the background.
class Drift : public engine::Component {
public:
    // Start, start handle, end handle, end.
    std::array<std::array<engine::Vector2, 4>, 2> curves{};
    // Divides the frame time in Update, so it must not be zero.
    float secondsPerCurve = 5.0f;

protected:
    void Update() override {
        t_ += engine::Time::deltaTime() / secondsPerCurve;
        if (t_ >= 1.0f) {
            // Keeps the remainder so the motion does not stall at the join: 1.03 becomes 0.03 of
            // the other curve.
            t_ -= std::floor(t_);
            curve_ = 1 - curve_;
        }
        const auto& p = curves[static_cast<std::size_t>(curve_)];
        // The end point goes before its handle in this call, although the array holds the handle
        // first.
        const engine::Vector2 at = UIPath::Evaluate(t_, p[0], p[1], p[3], p[2]);
        transform()->SetLocalPosition(engine::Vector3(at.x, at.y, 0.0f));
    }

private:
    float t_ = 0.0f;
    int curve_ = 0;
};

struct Blob {
    engine::Vector2 centre;  // in board units of a 60-unit-high view
    float size;
    engine::Color colour;
    float drift;  // how far a loop swings out
};

// A blob drifting round a loop of two curves by its centre.
void AddBlob(engine::GameObject* effects, const std::shared_ptr<engine::Sprite>& disc, const Blob& blob, int index) {
    engine::GameObject* go = engine::GameObject::Create("Blob " + std::to_string(index), effects);
    go->transform()->SetLocalPosition(engine::Vector3(blob.centre.x, blob.centre.y, 0.0f));
    go->transform()->SetLocalScale(engine::Vector3(blob.size, blob.size, 1.0f));
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = disc;
    sprite->color = blob.colour;
    sprite->SetSortingLayerName(SpriteLayers::BACKGROUND);
    // Later blobs in the list draw over earlier ones, and all stay behind the motes at -400 as
    // long as there are no more than 100.
    sprite->SetSortingOrder(-500 + index);

    const float d = blob.drift;
    const engine::Vector2 c = blob.centre;
    // The far end of the loop. The first light blob, centred on (-14, 20) with a drift of 1.6,
    // swings to (-12.4, 20.8) and back.
    const engine::Vector2 there(c.x + d, c.y + 0.5f * d);
    go->AddComponentWith<Drift>([&](Drift& drift) {
        // The second curve starts where the first ends and finishes at the centre; the loop closes
        // without a jump only while these shared points match.
        drift.curves = {{{c, {c.x + d, c.y - d}, {there.x + d, there.y}, there},
                         {there, {there.x - d, there.y + d}, {c.x - d, c.y}, c}}};
        // Each blob gets its own pace so they drift out of step: blob 0 takes 10 seconds for its
        // two curves, blob 3 takes 16.
        drift.secondsPerCurve = 5.0f + static_cast<float>(index);
    });
}

engine::ParticleSystem* AddMotes(engine::GameObject* effects, engine::Color colour, float speed, float size) {
    engine::GameObject* go = engine::GameObject::Create("Motes", effects);
    auto* motes = go->AddComponent<engine::ParticleSystem>();
    motes->loop = true;
    motes->duration = 5.0f;
    motes->playOnAwake = false;  // the background fade starts it
    // Particles live in the system's own space, so they go along with the background when it moves
    // or scales.
    motes->worldSpace = false;
    motes->shape = engine::ParticleSystem::Shape::Box;
    // Slightly taller than the 60-unit view, so motes also start just beyond its top and bottom
    // edges.
    motes->boxSize = engine::Vector2(70.0f, 64.0f);
    // With lifetimes of 5 to 9 seconds, six a second settles at roughly 42 live motes, far below
    // the 1000 that BackgroundThemeFX's particle buffer holds.
    motes->rateOverTime = 6.0f;
    motes->startLifetimeMin = 5.0f;
    motes->startLifetimeMax = 9.0f;
    motes->startSpeedMin = 0.2f * speed;
    motes->startSpeedMax = speed;
    // Points upwards, so motes gather upward speed as they age; the light theme's speed of 1.2
    // gives 0.18.
    motes->gravity = engine::Vector3(0.0f, 0.15f * speed, 0.0f);
    motes->startSizeMin = 0.3f * size;
    motes->startSizeMax = size;
    motes->startColor = colour;
    motes->colorOverLifetime = true;
    // Zero alpha at the end of life lets a mote fade away instead of vanishing abruptly.
    motes->endColor = engine::Color(1, 1, 1, 0);
    motes->SetSortingLayerName(SpriteLayers::BACKGROUND);
    motes->SetSortingOrder(-400);
    return motes;
}

engine::GameObject* Build(engine::GameObject* parent, const char* name, const std::vector<Blob>& blobs,
                          engine::Color moteColour, float moteSpeed, float moteSize) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    auto* background = root->AddComponent<GameBackground>();
    engine::GameObject* effects = engine::GameObject::Create("Effects", root);
    background->effects = effects;
    // One disc serves all the blobs; it is white, so each renderer's colour tints it.
    const std::shared_ptr<engine::Sprite> disc = SoftDisc(128);
    for (std::size_t i = 0; i < blobs.size(); ++i) AddBlob(effects, disc, blobs[i], static_cast<int>(i));
    AddMotes(effects, moteColour, moteSpeed, moteSize);
    return root;
}

engine::GameObject* BuildLight(engine::GameObject* parent) {
    const std::vector<Blob> blobs{
        {{-14.0f, 20.0f}, 30.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.85f), 1.6f},
        {{16.0f, 8.0f}, 24.0f, engine::Color(1.0f, 0.86f, 0.70f, 0.40f), 1.2f},
        {{-10.0f, -16.0f}, 34.0f, engine::Color(0.74f, 0.80f, 1.0f, 0.40f), 1.8f},
        {{18.0f, -24.0f}, 20.0f, engine::Color(0.80f, 0.95f, 0.82f, 0.45f), 1.0f},
    };
    return Build(parent, GameBackground::LIGHT, blobs, engine::Color(1.0f, 1.0f, 1.0f, 0.8f), 1.2f, 0.7f);
}

// Uses lower opacities than the light set, and smaller motes at a third of the speed (0.4 against
// 1.2).
engine::GameObject* BuildDark(engine::GameObject* parent) {
    const std::vector<Blob> blobs{
        {{-16.0f, 18.0f}, 34.0f, engine::Color(0.35f, 0.40f, 0.85f, 0.30f), 1.6f},
        {{14.0f, -6.0f}, 28.0f, engine::Color(0.55f, 0.35f, 0.80f, 0.22f), 1.4f},
        {{-6.0f, -24.0f}, 30.0f, engine::Color(0.25f, 0.55f, 0.75f, 0.22f), 1.8f},
    };
    return Build(parent, GameBackground::DARK, blobs, engine::Color(0.85f, 0.90f, 1.0f, 0.9f), 0.4f, 0.45f);
}

}  // namespace

engine::Prefab GameBackground::Template(const std::string& name) {
    // Returns the builder without calling it, so asking for a template creates no objects.
    if (name == LIGHT) return BuildLight;
    if (name == DARK) return BuildDark;
    return {};
}

}  // namespace zelto::inline ui
