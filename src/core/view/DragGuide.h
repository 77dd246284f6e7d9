#pragma once
// The drag hint of a model tutorial: a sprite that travels from a piece to its
// target along a bent path, fades out while the player holds a piece and
// starts over when the hint fades back in.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace Tarnwick::ZeltoCore {

class GameView;

class DragGuide : public engine::Component {
public:
    enum class ArcType { Normal = 0, Flip = 1 };

    float speed = 100.0f;  // world units per second along the path
    engine::AnimationCurve translation = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float enterDelay = 0.6f;
    float enterFadeTime = 0.1f;
    float exitDelay = 0.75f;
    float exitFadeTime = 0.1f;
    float resetDelay = 0.2f;
    float bendStrength = 3.0f;
    engine::SpriteRenderer* sprite = nullptr;
    float hideFadeTime = 0.3f;
    float animationAlpha = 1.0f;
    float showAlpha = 1.0f;
    bool isPlaying = false;
    GameView* gameView = nullptr;

    void Show(engine::Vector3 worldFrom, engine::Vector3 worldTo, ArcType arc);
    void Dismiss();
    void SetAlpha(float value);
    engine::Routine DoGuide(engine::Vector3 from, engine::Vector3 to, ArcType arc);

protected:
    void Awake() override;
    void Update() override;

private:
    bool BoardHasActivePiece() const;
};

}  // namespace Tarnwick::ZeltoCore
