/*
 * Gives layout groups their shared work: choosing which children take part, holding the summed
 * sizes, turning positions into anchored coordinates and noticing changes. The horizontal
 * calculation refreshes the child list, and the totals stored per axis (0 horizontal, 1 vertical)
 * are what the group reports as its own sizes. Between rebuilds, polling compares the children and
 * the settings with those last seen and marks the layout when they differ.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

bool TakesPart(const RectTransform& rect) {
    const GameObject* go = rect.gameObject();
    if (go == nullptr || go->destroyed() || !go->activeInHierarchy()) return false;
    for (ILayoutIgnorer* ignorer : go->GetComponents<ILayoutIgnorer>()) {
        // An ignorer that is not a Component has no enabled flag, so its answer counts. A disabled
        // one is passed over and the child stays in the layout.
        const auto* c = dynamic_cast<const Component*>(ignorer);
        if ((c == nullptr || c->enabled()) && ignorer->ignoreLayout()) return false;
    }
    return true;
}

}  // namespace

// The list holds raw pointers in sibling order and stays as it is until the next call, so a child
// added or removed later shows up after the next horizontal calculation.
void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    for (int i = 0; i < rt->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rt->GetChild(i));
        if (child && TakesPart(*child)) rectChildren_.push_back(child);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// The enum runs in rows of three, so the remainder gives the column and the quotient the row:
// MiddleRight is 5, giving 1.0 across (5 % 3 = 2) and 0.5 down (5 / 3 = 1).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
    // With width 200, padding 10 on both sides and content 100, the surplus is 80; centred, the
    // content starts at 10 + 40 = 50. Content that is too large makes the surplus negative, so a
    // centred row starts before the padding and overflows both ways.
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) const {
    // With both anchors on one point the size delta is the child's actual size, which the next
    // lines rely on.
    child.SetAnchors(Vector2(0, 1), Vector2(0, 1));
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.anchoredPosition();
    const Vector2 pivot = child.pivot();
    // Anchored y grows upwards while pos counts down from the top, hence the minus signs. With pos
    // 10, size 40, pivot 0.5 and scale 1 the result is 30 for x and -30 for y.
    anchored[axis] = axis == 0 ? pos + size * pivot.x * scaleFactor : -pos - size * (1.0f - pivot.y) * scaleFactor;
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) const {
    const Vector2 sd = child.sizeDelta();
    SetChildAlongAxis(child, axis, pos, sd[axis], scaleFactor);
}

bool LayoutGroup::isRootLayoutGroup() const {
    const RectTransform* rt = rectTransform();
    const RectTransform* parent = rt ? rt->parentRectTransform() : nullptr;
    if (parent == nullptr) return true;
    for (ILayoutGroup* g : parent->gameObject()->GetComponents<ILayoutGroup>()) {
        const auto* c = dynamic_cast<const Component*>(g);
        if (c == nullptr || c->isActiveAndEnabled()) return false;
    }
    return true;
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // Inside a group the parent's layout sets this size; a root group lays
    // its children out again for its new size.
    if (isRootLayoutGroup()) SetDirty();
}

std::vector<float> LayoutGroup::LayoutSignature() const {
    std::vector<float> out{padding.left, padding.right, padding.top, padding.bottom,
                           static_cast<float>(childAlignment)};
    AppendSettings(out);
    // Children's own sizes and scales count where the group keeps them.
    const RectTransform* rt = rectTransform();
    if (rt != nullptr) {
        for (int i = 0; i < rt->childCount(); ++i) {
            auto* child = dynamic_cast<RectTransform*>(rt->GetChild(i));
            if (child == nullptr || !TakesPart(*child)) continue;
            const Vector2 sd = child->sizeDelta();
            const Vector3 s = child->localScale();
            out.insert(out.end(), {sd.x, sd.y, s.x, s.y});
        }
    }
    return out;
}

void LayoutGroup::PollLayoutChanges() {
    std::vector<const void*> now;
    if (const RectTransform* rt = rectTransform()) {
        for (int i = 0; i < rt->childCount(); ++i) {
            auto* child = dynamic_cast<RectTransform*>(rt->GetChild(i));
            if (child && TakesPart(*child)) now.push_back(child);
        }
    }
    // Pointers are compared in order and never followed, so a reordered sibling counts as a change
    // just as an added or removed one does.
    if (now != lastChildren_) {
        lastChildren_ = std::move(now);
        SetDirty();
    }
    LayoutBehaviour::PollLayoutChanges();
}

}  // namespace engine::ui
