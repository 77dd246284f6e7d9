#pragma once
// A small particle system for bursts and steady emission: particles start
// within a shape (a point, a circle whose particles fly outward, or a box),
// live a random time, move with their speed under gravity and change colour
// and size over their life. It simulates with the scaled frame time and
// draws each particle as a textured square (a soft dot by default).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Texture.h"

namespace engine {

class ParticleSystem : public RendererComponent {
public:
    enum class Shape { Point, Circle, Box };
    struct Burst {
        float time = 0;  // seconds after Play
        int count = 10;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float startSize = 1;
        Color startColor;
    };

    // Main.
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetimeMin = 1.0f, startLifetimeMax = 1.0f;
    float startSpeedMin = 1.0f, startSpeedMax = 1.0f;
    float startSizeMin = 0.2f, startSizeMax = 0.2f;
    Color startColor = Color::white();
    Vector3 gravity;  // world units per second squared
    int maxParticles = 500;
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
    // Emission.
    float rateOverTime = 0.0f;
    std::vector<Burst> bursts;
    // Shape.
    Shape shape = Shape::Circle;
    float radius = 0.5f;
    Vector2 boxSize = Vector2(1, 1);
    // Where the shape's centre sits in the object's local space.
    Vector3 shapeOffset;
    // Over the particle's life (from start to end, linearly).
    bool colorOverLifetime = false;
    Color endColor = Color(1, 1, 1, 0);
    float endSizeMultiplier = 1.0f;
    // Drawing.
    std::shared_ptr<Texture> texture;
    BlendMode blend = BlendMode::Blend;
    // 0: a different sequence each play.
    std::uint64_t randomSeed = 0;

    void Play();
    void Stop(bool clearParticles = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances the system by `dt` seconds (Update does it each frame).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies up to out.size() live particles into `out` and answers how many.
    int GetParticles(std::span<Particle> out) const;
    // Overwrites the first `in.size()` live particles (at most as many as
    // live); the rest stay as they are.
    void SetParticles(std::span<const Particle> in);
    // A particle's colour and size at its age.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void Draw(DrawContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Spawn();
    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
};

}  // namespace engine
