#pragma once
// Turns an object's local rotation between two sets of Euler angles (degrees,
// interpolated per axis, applied about z, then x, then y). The curve value is
// followed as it comes.

#include "engine/core/Math.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"

namespace CorvitLib::Tween {

class TweenRotationModule : public TweenTransformModule {
public:
    // The engine has no physics bodies: RigidBody is kept for designer data
    // and turns like Transform.
    enum class TransformMode { RigidBody = 0, Transform = 1 };

    engine::Vector3 from;
    engine::Vector3 to;

    TransformMode mode() const { return mode_; }

    void OnInit() override { mode_ = TransformMode::Transform; }
    void Apply(float value) override;
    engine::Matrix4x4 EvaluateLocalMatrix(float value) override;
    void SaveAsFrom() override;
    void SaveAsTo() override;

private:
    engine::Quaternion RotationAt(float value) const;
    TransformMode mode_ = TransformMode::Transform;
};

class TweenRotation : public TweenTransformBehaviour<TweenRotationModule> {
public:
    void ReadFrom() { SaveAsFrom(); }
    void ReadTo() { SaveAsTo(); }
};

}  // namespace CorvitLib::Tween
