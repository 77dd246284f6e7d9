/*
 * Shows the active theme's background effects and fades them in and out. Load swaps the effects
 * object when the template name changes and records the original alpha of its sprites and particle
 * systems. DoFade then moves one shared alpha between 0 and 1, and ApplyAlpha multiplies it into
 * those recorded values.
 */
#include "ui/kit/BackgroundThemeFX.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "shell/ports/IThemeManager.h"
#include "ui/kit/GameBackground.h"
#include "ui/kit/ThemeData.h"
#include "utility/Services.h"

namespace zelto::inline ui {

// Scratch space shared by all instances; its contents matter only between one system's
// GetParticles and SetParticles in ApplyAlpha.
std::array<engine::ParticleSystem::Particle, BackgroundThemeFX::PARTICLE_BUFFER_SIZE>
    BackgroundThemeFX::PARTICLE_BUFFER;

void BackgroundThemeFX::OnEnable() {
    instance_ = this;
    alpha_ = 0.0f;
}

void BackgroundThemeFX::OnDisable() {
    // Another instance may have registered itself since, and its registration must survive this
    // one's disabling.
    if (instance_.Get() == this) instance_ = nullptr;
}

// The argument is ignored: the theme manager's active theme decides. If the template name is
// unchanged, the current effects stay and only the fade-in starts.
void BackgroundThemeFX::Load(const ThemeData* /*activeTheme*/) {
    const ThemeData* active = Services::Get<IThemeManager>().activeTheme();
    const std::string wanted = active ? active->backgroundFX() : std::string();
    const engine::Prefab prefab = GameBackground::Template(wanted);
    if (wanted != shownTemplate_) {
        shownTemplate_ = wanted;
        if (engine::GameObject* old = currentFX_.Get()) {
            spriteEffects_.clear();
            particleEffects_.clear();
            engine::Destroy(old);
            currentFX_ = nullptr;
        }
        if (prefab) {
            engine::GameObject* copy = engine::Instantiate(prefab, gameObject());
            auto* background = copy ? copy->GetComponent<GameBackground>() : nullptr;
            engine::GameObject* effects = background ? background->effects : nullptr;
            if (effects) {
                // The effects must leave the copy before it is destroyed below, or they would go
                // with it.
                effects->SetParent(gameObject(), false);
                effects->transform()->SetLocalPosition(engine::Vector3());
                effects->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
                currentFX_ = effects;
                for (engine::SpriteRenderer* sprite : effects->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                    // Alpha is recorded before any fade touches it, as the full-strength value
                    // that later fades scale.
                    spriteEffects_.push_back({sprite, sprite->color.a});
                }
                for (engine::ParticleSystem* system : effects->GetComponentsInChildren<engine::ParticleSystem>(true)) {
                    particleEffects_.push_back({system, system->startColor});
                }
            } else {
                engine::Log::Error("BackgroundThemeFX::Load() the template " + wanted + " has no effects object");
            }
            if (copy) engine::Destroy(copy);
        }
    }
    if (!prefab) {
        // An empty name means the theme has no effects, which is no error.
        if (!wanted.empty()) engine::Log::Error("BackgroundThemeFX::Load() no background template " + wanted);
        return;
    }
    if (isActiveAndEnabled()) StartRoutine(DoFade(true));
}

void BackgroundThemeFX::FadeOut() {
    // Ends a fade still running, so that two do not write alpha_ in turn; the new one continues
    // from the value reached.
    StopAllRoutines();
    if (isActiveAndEnabled()) StartRoutine(DoFade(false));
}

engine::Routine BackgroundThemeFX::DoFade(bool isFadeIn) {
    const float from = alpha_;
    const float to = isFadeIn ? 1.0f : 0.0f;
    // The duration is the distance left, so fades run at one unit of alpha per second: fading out
    // from 0.4 takes 0.4 seconds. At the target it is 0, and the loop with its division is
    // skipped.
    const float duration = isFadeIn ? 1.0f - alpha_ : alpha_;
    for (const ParticleEffect& effect : particleEffects_) {
        if (engine::ParticleSystem* system = effect.particleSystem.Get()) {
            if (isFadeIn) {
                system->Play();
            } else {
                system->Stop();
            }
        }
    }
    float time = 0.0f;
    while (time < duration) {
        // Time advances before the alpha is computed, so the last pass clamps to 1 and lands
        // exactly on the target.
        time += engine::Time::deltaTime();
        alpha_ = from + std::clamp(time / duration, 0.0f, 1.0f) * (to - from);
        ApplyAlpha();
        co_await engine::NextFrame{};
    }
}

void BackgroundThemeFX::ApplyAlpha() {
    for (const SpriteEffect& effect : spriteEffects_) {
        // Scales the recorded alpha, not the current one, so repeated frames do not compound: 0.8
        // at half fade is always 0.4.
        if (engine::SpriteRenderer* sprite = effect.sprite.Get()) sprite->color.a = effect.alpha * alpha_;
    }
    for (const ParticleEffect& effect : particleEffects_) {
        engine::ParticleSystem* system = effect.particleSystem.Get();
        if (!system) continue;
        const std::span<engine::ParticleSystem::Particle> buffer(PARTICLE_BUFFER);
        const int count = system->GetParticles(buffer);
        // Live particles carry their own colour, so each is rewritten and handed back to its
        // system.
        for (int i = 0; i < count; ++i)
            PARTICLE_BUFFER[static_cast<std::size_t>(i)].startColor.a = effect.startColor.a * alpha_;
        system->SetParticles(buffer.first(static_cast<std::size_t>(count)));
    }
}

}  // namespace zelto::inline ui
