#pragma once
// A burst on the board: a ring that widens and a spray of sparks that fly out
// from a point, all fading out in under half a second, drawn in code. The
// board view spawns one where a word melds and where a hint lands.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class SpriteRenderer;
}

namespace zelto::inline gameplay {

class ZLXBurstEffect : public engine::Component {
public:
    float duration = 0.45f;
    float ringRadius = 1.4f;  // board units at the end
    float sparkReach = 1.8f;  // board units a spark flies
    float sparkSize = 0.22f;
    int sparks = 10;

    // A burst of kind `index` (1: the collect burst; others the same, smaller)
    // at `at` under `layer`; it destroys itself when done.
    static ZLXBurstEffect* Spawn(engine::GameObject* layer, int index, engine::Vector2 at);

    float age() const { return age_; }

protected:
    void Update() override;

private:
    void Lay();
    float age_ = 0.0f;
    float scale_ = 1.0f;
};

}  // namespace zelto::inline gameplay
