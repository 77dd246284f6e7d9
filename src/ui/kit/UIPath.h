#pragma once
// A cubic curve through four scene points (their world x and y): it leaves
// `origin` towards `originHandle` and arrives at `target` from `targetHandle`.
// Collectables, hints and the tutorial finger fly along it.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class GameObject;
}

namespace zelto::inline ui {

class UIPath : public engine::Component {
public:
    engine::Weak<engine::GameObject> origin;
    engine::Weak<engine::GameObject> originHandle;
    engine::Weak<engine::GameObject> target;
    engine::Weak<engine::GameObject> targetHandle;

    // All four points are set.
    bool isValid() const;
    // The point at `t` (0 at origin, 1 at target; not clamped). An invalid
    // path answers (0, 0).
    engine::Vector2 Evaluate(float t) const;
    static engine::Vector2 Evaluate(float t, engine::Vector2 origin, engine::Vector2 originHandle,
                                    engine::Vector2 target, engine::Vector2 targetHandle);
};

}  // namespace zelto::inline ui
