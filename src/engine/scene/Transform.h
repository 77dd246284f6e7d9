#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the
// hierarchy seen from the transform side. A subclass (the UI's RectTransform)
// may be given to GameObject::Create<T>() to make objects that carry it.
//
// World = parent's localToWorld * T(localPosition) * R(localRotation) * S(localScale).

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform();
    ~Transform() override = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The scale in world space (the product of the scales up the chain; exact
    // unless a rotated parent is scaled unevenly).
    Vector3 lossyScale() const;
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Matrix4x4 localMatrix() const { return Matrix4x4::TRS(localPosition_, localRotation_, localScale_); }

    // Local point of this transform -> world point, and back.
    Vector3 TransformPoint(Vector3 localPoint) const { return localToWorldMatrix().MultiplyPoint3x4(localPoint); }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const {
        return worldToLocalMatrix().MultiplyPoint3x4(worldPoint);
    }
    // Directions and vectors: rotation only, or rotation and scale.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

    // Hierarchy (the same as the GameObject's).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by name, or by a path of names "a/b/c"; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Bumped by every change of this transform's own values; parents' changes
    // are not counted (layout code compares it to skip work).
    unsigned version() const { return version_; }

    // Forgets the world matrices of this transform and every one below it
    // (kept from the last time they were asked for); the hierarchy calls it
    // when the object moves under another parent.
    void MarkWorldChanged();

protected:
    // After a local value changed (subclasses keep derived state current).
    virtual void OnLocalChanged() {}
    // After the object was created under a parent or moved under another
    // one, active or not (the UI's RectTransform re-anchors itself here).
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    unsigned version_ = 0;
    // While valid, every transform above is valid too, so a transform found
    // invalid has none valid below it.
    mutable Matrix4x4 world_;
    mutable bool worldValid_ = false;
};

}  // namespace engine
