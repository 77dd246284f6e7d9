/*
 * Reads the four scene points anew at each evaluation, so the curve follows points that move, and
 * blends them with cubic Bezier weights.
 */
#include "ui/kit/UIPath.h"

#include "engine/scene/GameObject.h"

namespace zelto::inline ui {

namespace {

engine::Vector2 WorldXY(const engine::Weak<engine::GameObject>& point) {
    const engine::Vector3 p = point.Get()->transform()->position();
    return engine::Vector2(p.x, p.y);
}

}  // namespace

bool UIPath::isValid() const {
    return origin.Get() && originHandle.Get() && target.Get() && targetHandle.Get();
}

engine::Vector2 UIPath::Evaluate(float t) const {
    // WorldXY dereferences its point unchecked, so this test has to come first.
    if (!isValid()) return engine::Vector2();
    return Evaluate(t, WorldXY(origin), WorldXY(originHandle), WorldXY(target), WorldXY(targetHandle));
}

engine::Vector2 UIPath::Evaluate(float t, engine::Vector2 origin, engine::Vector2 originHandle, engine::Vector2 target,
                                 engine::Vector2 targetHandle) {
    const float u = 1.0f - t;
    // The weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return origin * (u * u * u) + originHandle * (3.0f * u * u * t) + targetHandle * (3.0f * u * t * t) +
           target * (t * t * t);
}

}  // namespace zelto::inline ui
