/*
 * Keeps one shared list of the existing renderers and hands out the active ones in drawing order.
 * Constructors, destructors and the sorting setters update the list or mark it unsorted, and
 * DrawOrder sorts it when next asked. Many changes within a frame therefore cost a single sort.
 */
#include "engine/render/RendererComponent.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
std::uint64_t nextCreationIndex = 1;

// Every renderer in drawing order, sorted again when `sorted` is false or the
// sorting layers changed since.
struct SortedOrder {
    std::vector<RendererComponent*> renderers;
    bool sorted = false;
    unsigned layersGeneration = 0;
};
SortedOrder& Order() {
    static SortedOrder order;
    return order;
}
}  // namespace

Rgba8 ToRgba8(Color c) {
    return Rgba8::FromFloats(c.r, c.g, c.b, c.a);
}

Vector2 DrawContext::ToTarget(Vector3 world) const {
    const Vector3 s = camera.WorldToScreenPoint(world);
    // Screen points have y up and the target has y down: with height 960, y 100 becomes 860.
    return Vector2(s.x, static_cast<float>(targetHeight) - s.y);
}

RendererComponent::RendererComponent() : creationIndex_(nextCreationIndex++) {
    Order().renderers.push_back(this);
    Order().sorted = false;
}

RendererComponent::~RendererComponent() {
    auto& o = Order().renderers;
    // Removal leaves the others in order, so no new sort is needed.
    o.erase(std::remove(o.begin(), o.end(), this), o.end());
}

void RendererComponent::SetSortingLayerID(int id) {
    // Setting the same value again must not force a sort.
    if (sortingLayerID_ == id) return;
    sortingLayerID_ = id;
    Order().sorted = false;
}

void RendererComponent::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    Order().sorted = false;
}

std::string RendererComponent::sortingLayerName() const {
    return SortingLayers::IdToName(sortingLayerID_);
}

void RendererComponent::SetSortingLayerName(std::string_view name) {
    SetSortingLayerID(SortingLayers::NameToId(name));
}

std::vector<RendererComponent*> RendererComponent::DrawOrder() {
    SortedOrder& order = Order();
    if (!order.sorted || order.layersGeneration != SortingLayers::Generation()) {
        // Holds the layer's value so that it is looked up once per renderer, not in each
        // comparison.
        struct Keyed {
            int layer;
            int order;
            std::uint64_t creation;
            RendererComponent* renderer;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(order.renderers.size());
        for (RendererComponent* r : order.renderers)
            keyed.push_back({SortingLayers::LayerValue(r->sortingLayerID_), r->sortingOrder_, r->creationIndex_, r});
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            // Creation indices are unique, so no two entries tie and the result is the same on
            // each sort.
            return a.creation < b.creation;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i) order.renderers[i] = keyed[i].renderer;
        order.sorted = true;
        order.layersGeneration = SortingLayers::Generation();
    }
    // Active state is tested on each call and not stored in the list, so enabling or disabling a
    // renderer needs no sort.
    std::vector<RendererComponent*> out;
    out.reserve(order.renderers.size());
    for (RendererComponent* r : order.renderers)
        if (r->isActiveAndEnabled()) out.push_back(r);
    return out;
}

}  // namespace engine
