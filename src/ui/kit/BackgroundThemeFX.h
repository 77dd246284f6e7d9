#pragma once
// The animated layer of the board's background: shows the effects of the
// active theme's background template (one for all light themes, one for all
// dark ones) and fades them in and out. A full fade takes one second, a
// partial one proportionally less: fading in runs for 1 - alpha seconds,
// fading out for alpha seconds. Enabling the component puts alpha back to 0,
// so the next fade-in takes the whole second.
//
// The fade scales every effect sprite's alpha (from its alpha when the
// template was loaded) and the alpha of every live particle (from its
// system's start colour); particle systems start with a fade-in and stop
// (their live particles finishing) with a fade-out.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace zelto::inline ui {

class ThemeData;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

class BackgroundThemeFX : public engine::Component {
public:
    static constexpr int PARTICLE_BUFFER_SIZE = 1000;

    struct SpriteEffect {
        engine::Weak<engine::SpriteRenderer> sprite;
        float alpha = 1.0f;
    };
    struct ParticleEffect {
        engine::Weak<engine::ParticleSystem> particleSystem;
        engine::Color startColor;
    };

    // The enabled instance, or null.
    static BackgroundThemeFX* instance() { return instance_.Get(); }

    // Shows and fades in the background effects of ThemeManager's active
    // theme (the argument is not consulted): a template other than the one
    // shown replaces the effects; the same one only fades in again.
    void Load(const ThemeData* activeTheme);
    // Stops any fade and fades the effects out.
    void FadeOut();

    float alpha() const { return alpha_; }
    // The template shown now (empty at first) and its effects object.
    const std::string& shownTemplate() const { return shownTemplate_; }
    engine::GameObject* currentFX() const { return currentFX_.Get(); }
    const std::vector<SpriteEffect>& spriteEffects() const { return spriteEffects_; }
    const std::vector<ParticleEffect>& particleEffects() const { return particleEffects_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DoFade(bool isFadeIn);
    void ApplyAlpha();

    static inline engine::Weak<BackgroundThemeFX> instance_;
    // Live particles are read into and written back from one buffer for
    // every system and frame.
    static std::array<engine::ParticleSystem::Particle, PARTICLE_BUFFER_SIZE> PARTICLE_BUFFER;

    std::string shownTemplate_;
    engine::Weak<engine::GameObject> currentFX_;
    float alpha_ = 0.0f;
    std::vector<SpriteEffect> spriteEffects_;
    std::vector<ParticleEffect> particleEffects_;
};

}  // namespace zelto::inline ui
