/*
 * Stores a node's local position, rotation and scale and derives world values from them on
 * request. Each setter writes the value, raises the version, drops the cached world matrices from
 * this node down and then calls the subclass hook. The matrix cache is refilled lazily, parents
 * first. Hierarchy calls forward to the GameObject; without one, a transform acts as having no
 * parent and no children.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform::Transform() {
    isTransform_ = true;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++version_;
    MarkWorldChanged();
    // The hook runs last, so an override already sees the new value, the raised version and a
    // dropped world matrix.
    OnLocalChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    ++version_;
    MarkWorldChanged();
    OnLocalChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    ++version_;
    MarkWorldChanged();
    OnLocalChanged();
}

// Changes both values with one version step and one hook call, where the two separate setters
// would make two of each.
void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    ++version_;
    MarkWorldChanged();
    OnLocalChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (!worldValid_) {
        const Transform* p = parent();
        // The recursion makes every transform above valid before this one is marked so, which is
        // the rule MarkWorldChanged() relies on.
        world_ = p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
        worldValid_ = true;
    }
    return world_;
}

void Transform::MarkWorldChanged() {
    // Nothing below an invalid node is valid, so the walk can stop here: moving a parent ten times
    // between two reads visits its subtree only the first time.
    if (!worldValid_) return;
    worldValid_ = false;
    if (GameObject* go = gameObject())
        for (int i = 0; i < go->childCount(); ++i)
            if (GameObject* child = go->GetChild(i)) child->transform()->MarkWorldChanged();
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    // The local position is expressed in the parent's space, so the parent's matrix is enough and
    // this node's own is not built.
    return p ? p->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint3x4(worldPosition) : worldPosition);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    if (gameObject() == nullptr) return q;
    // Parents multiply from the left: for root R, middle M and this node L the result is R * M *
    // L. Scale plays no part.
    for (GameObject* g = gameObject()->parent(); g != nullptr; g = g->parent()) q = g->transform()->localRotation_ * q;
    return q.normalized();
}

void Transform::SetRotation(Quaternion worldRotation) {
    const Transform* p = parent();
    // World is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * worldRotation : worldRotation);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    if (gameObject() == nullptr) return s;
    for (GameObject* g = gameObject()->parent(); g != nullptr; g = g->parent()) {
        s = Vector3::Scale(g->transform()->localScale_, s);
    }
    return s;
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return (go && go->parent()) ? go->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (gameObject()) gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const {
    return gameObject() ? gameObject()->root()->transform() : nullptr;
}

int Transform::childCount() const {
    return gameObject() ? gameObject()->childCount() : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject() ? gameObject()->GetChild(index) : nullptr;
    return child ? child->transform() : nullptr;
}

// Goes down one level per name: "a/b" takes the child "a", then its child "b". Names are compared
// with direct children only, and the first match in child order is followed without trying later
// ones.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* node = gameObject();
    if (node == nullptr || path.empty()) return nullptr;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // The last name leaves an empty rest, which ends the loop; "a/" therefore finds the same
        // node as "a".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (int i = 0; i < node->childCount(); ++i) {
            GameObject* c = node->GetChild(i);
            if (c && c->name() == part) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
    }
    return node->transform();
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return ancestor && gameObject() && gameObject()->IsChildOf(ancestor->gameObject());
}

int Transform::GetSiblingIndex() const {
    return gameObject() ? gameObject()->GetSiblingIndex() : 0;
}
void Transform::SetSiblingIndex(int index) {
    if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    if (gameObject()) gameObject()->SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
    if (gameObject()) gameObject()->SetAsLastSibling();
}

}  // namespace engine
