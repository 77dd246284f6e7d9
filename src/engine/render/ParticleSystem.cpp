/*
 * Moves particles on the CPU and draws them as one mesh. Play resets the clock, sorts the bursts
 * and runs a zero-length step; Update then drives Simulate, which ages, moves and removes
 * particles before it emits new ones through Emit and Spawn. The clock, the next burst's index and
 * a fractional particle count carry emission from one step to the next. Draw works out colour and
 * size from each particle's age and changes none of that state.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::shared_ptr<Texture> SoftDot() {
    // Built on the first call, then shared by the systems that have no texture of their own.
    static std::shared_ptr<Texture> dot = [] {
        Bitmap image(32, 32);
        // A round dot whose edge fades over its outer third.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const float d = std::hypot(x + 0.5f - 16.0f, y + 0.5f - 16.0f) / 16.0f;
                // Solid up to d = 0.65, then linear down to the rim: d = 0.825 gives 0.175 / 0.35
                // = 0.5.
                const float a = std::clamp((1.0f - d) / 0.35f, 0.0f, 1.0f);
                image.Set(x, y, Rgba8(255, 255, 255, Rgba8::ToByte(a)));
            }
        return std::make_shared<Texture2D>(std::move(image), "particle");
    }();
    return dot;
}
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (randomSeed != 0) random_.Seed(randomSeed);
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
    // nextBurst_ only moves forward through this list, so it must be in time order; bursts edited
    // during play are not sorted until the next Play.
    std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    // Bursts at time 0 come out at once, not a frame later.
    Simulate(0.0f);
}

void ParticleSystem::Stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::Spawn() {
    // At the cap a new particle is dropped, not queued, and no live one makes room for it.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vector3 local;
    Vector3 dir;
    const float angle = random_.Range(0.0f, 6.2831853f);
    const Vector3 unit(std::cos(angle), std::sin(angle), 0);
    switch (shape) {
        case Shape::Point:
            dir = unit;
            break;
        case Shape::Circle:
            // The square root spreads points evenly over the disc: 0.25 lands at half the radius,
            // which encloses a quarter of the area.
            local = unit * (radius * std::sqrt(random_.Value()));
            dir = unit;
            break;
        case Shape::Box:
            local = Vector3(random_.Range(-0.5f, 0.5f) * boxSize.x, random_.Range(-0.5f, 0.5f) * boxSize.y, 0);
            dir = unit;
            break;
    }
    local += shapeOffset;
    const float speed = random_.Range(startSpeedMin, startSpeedMax);
    // World-space particles go through the transform once, here; local ones go through it at each
    // Draw and so follow the object.
    if (worldSpace) {
        p.position = transform()->TransformPoint(local);
        p.velocity = transform()->TransformDirection(dir) * speed;
    } else {
        p.position = local;
        p.velocity = dir * speed;
    }
    // Kept above zero because ColorOf and SizeOf divide by it.
    p.lifetime = std::max(0.001f, random_.Range(startLifetimeMin, startLifetimeMax));
    p.startSize = random_.Range(startSizeMin, startSizeMax);
    p.startColor = startColor;
    particles_.push_back(p);
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    const std::size_t n = std::min(in.size(), particles_.size());
    std::copy_n(in.begin(), n, particles_.begin());
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
    dt = std::max(0.0f, dt);
    // Age and move the living.
    for (Particle& p : particles_) {
        p.age += dt;
        // Position uses the velocity just updated: from rest, gravity -10 and dt 0.1 give velocity
        // -1 and a move of -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // The survivors keep their order, so overlapping particles do not swap depth between frames.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    // Checked after the movement, so particles left by Stop or a finished run still live out their
    // time.
    if (!playing_) return;
    const float from = time_;
    time_ += dt;
    // Bursts that are due and have not fired yet (time-0 bursts fire in Play).
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
        Emit(bursts[nextBurst_].count);
        ++nextBurst_;
    }
    if (rateOverTime > 0 && dt > 0) {
        // The fraction is carried over: rate 10 at dt 0.016 adds 0.16 a step, so the seventh step
        // reaches 1.12, emits one and keeps 0.12.
        emitCarry_ += rateOverTime * std::min(dt, std::max(0.0f, duration - from));
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    if (time_ >= duration) {
        if (loop) {
            // Keeps the overshoot, so 1.25 with duration 1 restarts at 0.25 and bursts up to there
            // fire now. The lower bound avoids a zero divisor.
            time_ = std::fmod(time_, std::max(duration, 1e-3f));
            nextBurst_ = 0;
            while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
                Emit(bursts[nextBurst_].count);
                ++nextBurst_;
            }
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetime) return p.startColor;
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // The tint starts at white, which leaves startColor as it is, and ends at startColor times
    // endColor.
    return p.startColor * Color::Lerp(Color::white(), endColor, t);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // With a multiplier of 3, a particle halfway through its life is drawn at 1 + 2 * 0.5 = 2
    // times its start size.
    return p.startSize * (1.0f + (endSizeMultiplier - 1.0f) * t);
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    const std::shared_ptr<Texture> tex = texture ? texture : SoftDot();
    const TextureId id = tex->Bind(context.renderer);
    // Without this check the particles would draw as plain coloured squares.
    if (id == kNoTexture) return;
    Mesh2D mesh;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (const Particle& p : particles_) {
        const Vector3 world = worldSpace ? p.position : m.MultiplyPoint3x4(p.position);
        const Vector2 c = context.ToTarget(world);
        const float half = SizeOf(p) * context.pixelsPerUnit * 0.5f;
        const Rgba8 colour = ToRgba8(ColorOf(p));
        if (colour.a == 0 || half <= 0) continue;
        AppendQuad(mesh, RectF{c.x - half, c.y - half, half * 2, half * 2}, RectF{0, 0, 1, 1}, colour);
    }
    context.renderer.DrawMesh(id, mesh, blend);
}

}  // namespace engine
