#pragma once
// A small UI object that flies along a four-point path to a target and acts
// on arrival: the base of the word and hint collectables of the game screen.
// Its position is the path's cubic curve at curve(curve(p)), p the flight's
// time progress; it arrives when curve(p) reaches 1, leaving a glowing trail
// and, while it flies, a sparkle every 0.02 s. After arrival it waits
// `disableDelay` and goes idle, ready for its pool to hand out again.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"

namespace zelto::inline ui {

class UIPath;
class UITrail;

class UICollectable : public engine::Component {
public:
    // Designer values.
    float disableDelay = 0.25f;
    bool emitSparkles = true;
    float sparkleInterval = 0.02f;
    float sparkleSeconds = 4.0f;  // each sparkle's life
    // How far from the collectable a sparkle may start, in canvas units
    // (0.8 of the board's units at the reference height).
    float sparkleSpread = 12.8f;
    engine::Weak<engine::GameObject> content;      // optional: shown only while flying
    engine::Weak<UITrail> spriteTrail;             // optional
    engine::Prefab sparkleTemplate;                // none: no sparkles are made
    engine::Weak<engine::GameObject> sparkleRoot;  // where sparkles go; the collectable's parent when unset

    bool isCollecting() const { return isCollecting_; }
    bool isActive() const { return isActive_; }
    float progress() const { return progress_; }
    bool emittingSparkles() const { return emittingSparkles_; }
    // Sparkles made so far in this collectable's life.
    int sparklesMade() const { return sparklesMade_; }

    // Starts a flight from `origin` to `target` (world points of the
    // collectable's canvas) along `path` (a straight line when there is none).
    // A duration of 0 or less lasts one frame.
    void Collect(UIPath* path, engine::Vector3 origin, engine::Vector3 target, float duration,
                 const engine::AnimationCurve& curve, float delay);
    void SetComplete();
    engine::Routine Dispose(float delay);

protected:
    virtual void OnDisableCollectable() {}
    virtual void UpdateAnimation(float t) { (void)t; }
    virtual void OnCollectionComplete();

    void OnDisable() override;

private:
    struct Points {
        engine::Vector2 origin, originHandle, target, targetHandle;
    };
    engine::Routine DoCollect(Points points, float duration, engine::AnimationCurve curve, float delay);
    engine::Routine DoSparkles();
    void Arrive();

    bool isCollecting_ = false;
    bool isActive_ = false;
    bool emittingSparkles_ = false;
    float progress_ = 0.0f;
    int sparklesMade_ = 0;
};

}  // namespace zelto::inline ui
