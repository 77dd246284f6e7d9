/*
 * Builds the rotation for a curve value and either writes it to the transform or returns it in a
 * matrix with the current position and scale.
 */
#include "utility/tween/TweenRotation.h"

namespace CorvitLib::Tween {

engine::Quaternion TweenRotationModule::RotationAt(float value) const {
    // Angles are blended before the quaternion is built, so 0 to 720 makes two turns.
    return engine::Quaternion::Euler(engine::Vector3::LerpUnclamped(from, to, value));
}

void TweenRotationModule::Apply(float value) {
    if (engine::Transform* t = xForm()) t->SetLocalRotation(RotationAt(value));
}

engine::Matrix4x4 TweenRotationModule::EvaluateLocalMatrix(float value) {
    engine::Transform* t = xForm();
    if (t == nullptr) return engine::Matrix4x4::identity();
    return engine::Matrix4x4::TRS(t->localPosition(), RotationAt(value), t->localScale());
}

void TweenRotationModule::SaveAsFrom() {
    if (engine::Transform* t = xForm()) from = t->localEulerAngles();
}

void TweenRotationModule::SaveAsTo() {
    if (engine::Transform* t = xForm()) to = t->localEulerAngles();
}

}  // namespace CorvitLib::Tween
