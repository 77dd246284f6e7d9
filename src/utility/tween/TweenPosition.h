#pragma once
// Moves an object between two positions: the local position of a transform,
// or the anchored position of a UI rectangle (z ignored). With isToOffset the
// end point is from + to. The curve value is followed as it comes, so an
// overshooting curve overshoots the motion.

#include "engine/core/Math.h"
#include "engine/core/PropertyTargets.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"

namespace CorvitLib::Tween {

class TweenPositionModule : public TweenTransformModule {
public:
    // The engine has no physics bodies: RigidBody is kept for designer data
    // and moves like Transform.
    enum class TransformMode { RigidBody = 0, UIRect = 1, Transform = 2 };

    engine::Vector3 from;
    engine::Vector3 to;
    bool isToOffset = false;

    TransformMode mode() const { return mode_; }
    engine::IRectTarget* uiRect() const { return target() != nullptr ? uiRect_ : nullptr; }

    void OnInit() override;
    void OnClear() override;
    void Apply(float value) override;
    engine::Matrix4x4 EvaluateLocalMatrix(float value) override;
    void SaveAsFrom() override;
    void SaveAsTo() override;

private:
    engine::Vector3 PositionAt(float value) const;
    engine::Vector3 Current() const;

    engine::IRectTarget* uiRect_ = nullptr;
    TransformMode mode_ = TransformMode::Transform;
};

class TweenPosition : public TweenTransformBehaviour<TweenPositionModule> {
public:
    void ReadFrom() { SaveAsFrom(); }
    void ReadTo() { SaveAsTo(); }
};

}  // namespace CorvitLib::Tween
