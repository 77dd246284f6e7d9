/*
 * Builds a fixed set of chip images once and moves them by hand each frame to make a confetti
 * burst. Create makes the chips and leaves the object off; Play throws them anew and switches it
 * on; Update applies gravity, drag, spin and fade until the lifetime has passed, then calls Stop.
 */
#include "ui/results/ResultsConfetti.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

ResultsConfetti* ResultsConfetti::Create(engine::GameObject* parent, const ResultsStyle& style) {
    using engine::Vector2;
    engine::ui::RectTransform* root =
        PopupParts::Place("Confetti", parent, Vector2(0.5f, 1.0f), Vector2(0, 0), Vector2(0, 0));
    auto* confetti = root->gameObject()->AddComponent<ResultsConfetti>();
    confetti->lifetime = style.confettiSeconds;
    // The shared chip shape is white, so each image's own colour decides what shows.
    const std::shared_ptr<engine::Sprite> chip =
        engine::Sprite::FromArt(engine::Art::SlicedRoundedRect(3.0f, engine::Paint::Solid(engine::Rgba8{255, 255, 255}),
                                                               0.0f, engine::Paint::Solid(engine::Rgba8{})),
                                100.0f);
    for (int i = 0; i < style.confettiCount; ++i) {
        engine::ui::RectTransform* piece =
            PopupParts::Place("Chip", root->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 0),
                              Vector2(style.confettiSize, style.confettiSize * (i % 2 == 0 ? 0.55f : 1.0f)));
        piece->SetPivot(Vector2(0.5f, 0.5f));
        auto* image = piece->gameObject()->AddComponent<engine::ui::Image>();
        image->sprite = chip;
        image->type = engine::ui::Image::Type::Sliced;
        image->raycastTarget = false;
        image->SetColor(PopupParts::ToColor(style.confetti[i % 5]));
        // From here to the end of the loop body this name hides the sprite declared above, so the
        // image must get its sprite before this line.
        Chip chip;
        chip.image = image;
        confetti->chips_.push_back(chip);
    }
    root->gameObject()->SetActive(false);
    return confetti;
}

void ResultsConfetti::Play() {
    gameObject()->SetActive(true);
    age_ = 0.0f;
    playing_ = true;
    for (Chip& chip : chips_) {
        // Thrown up and outwards from a band across the top.
        chip.position = engine::Vector2(random_.Range(-260.0f, 260.0f), random_.Range(-40.0f, 20.0f));
        chip.velocity = engine::Vector2(random_.Range(-180.0f, 180.0f), random_.Range(-120.0f, 260.0f));
        chip.spin = random_.Range(-540.0f, 540.0f);
        chip.angle = random_.Range(0.0f, 360.0f);
    }
    // Runs one step at once, so the chips take their new places and full opacity instead of
    // showing where the last burst left them.
    Update();
}

void ResultsConfetti::Stop() {
    playing_ = false;
    gameObject()->SetActive(false);
}

void ResultsConfetti::Update() {
    if (!playing_) return;
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    // Full opacity for the first half of the life, then a straight fade: with a lifetime of 2.6,
    // age 1.3 gives 1, age 1.95 gives 0.5 and age 2.6 gives 0.
    const float fade = lifetime > 0.0f ? std::clamp(2.0f - 2.0f * age_ / lifetime, 0.0f, 1.0f) : 0.0f;
    for (Chip& chip : chips_) {
        engine::ui::Image* image = chip.image.Get();
        if (!image) continue;
        chip.velocity.y -= gravity * dt;
        // Sideways drag. The cap keeps the factor at 0 or above on a frame longer than 1.25 s,
        // where a chip would otherwise turn round.
        chip.velocity.x *= 1.0f - std::min(1.0f, 0.8f * dt);
        chip.position += chip.velocity * dt;
        chip.angle += chip.spin * dt;
        auto* rect = static_cast<engine::ui::RectTransform*>(image->transform());
        rect->SetAnchoredPosition(chip.position);
        rect->SetLocalEulerAngles(engine::Vector3(0, 0, chip.angle));
        engine::Color colour = image->color();
        colour.a = fade;
        image->SetColor(colour);
    }
    if (age_ >= lifetime) Stop();
}

}  // namespace zelto::inline ui
