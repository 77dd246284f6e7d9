/*
 * Blends a start and an end position and writes the result to the target. OnInit decides once
 * whether writes go to the anchored or the local position, and OnClear drops that choice.
 * EvaluateLocalMatrix computes the pose for a curve value without moving anything.
 */
#include "utility/tween/TweenPosition.h"

namespace CorvitLib::Tween {

void TweenPositionModule::OnInit() {
    uiRect_ = dynamic_cast<engine::IRectTarget*>(target());
    mode_ = uiRect_ != nullptr ? TransformMode::UIRect : TransformMode::Transform;
}

void TweenPositionModule::OnClear() {
    uiRect_ = nullptr;
    mode_ = TransformMode::Transform;
}

engine::Vector3 TweenPositionModule::PositionAt(float value) const {
    const engine::Vector3 end = isToOffset ? from + to : to;
    return engine::Vector3::LerpUnclamped(from, end, value);
}

engine::Vector3 TweenPositionModule::Current() const {
    if (engine::IRectTarget* rect = uiRect()) return engine::Vector3(rect->anchoredPosition());
    if (engine::Transform* t = xForm()) return t->localPosition();
    return {};
}

void TweenPositionModule::Apply(float value) {
    engine::Transform* t = xForm();
    if (t == nullptr) return;
    const engine::Vector3 p = PositionAt(value);
    if (mode_ == TransformMode::UIRect && uiRect_ != nullptr) {
        uiRect_->SetAnchoredPosition(p.xy());
    } else {
        t->SetLocalPosition(p);
    }
}

engine::Matrix4x4 TweenPositionModule::EvaluateLocalMatrix(float value) {
    engine::Transform* t = xForm();
    if (t == nullptr) return engine::Matrix4x4::identity();
    return engine::Matrix4x4::TRS(PositionAt(value), t->localRotation(), t->localScale());
}

void TweenPositionModule::SaveAsFrom() {
    from = Current();
}

void TweenPositionModule::SaveAsTo() {
    // In offset mode to holds a distance, so from must be right first: with from 2 and a current
    // position of 5 it stores 3, and 2 + 3 leads back to 5.
    to = isToOffset ? Current() - from : Current();
}

}  // namespace CorvitLib::Tween
