#include "engine/render/RendererComponent.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
std::vector<RendererComponent*>& Registry() {
    static std::vector<RendererComponent*> all;
    return all;
}
std::uint64_t nextCreationIndex = 1;
}  // namespace

Rgba8 ToRgba8(Color c) {
    return Rgba8::FromFloats(c.r, c.g, c.b, c.a);
}

Vector2 DrawContext::ToTarget(Vector3 world) const {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return Vector2(s.x, static_cast<float>(targetHeight) - s.y);
}

RendererComponent::RendererComponent() : creationIndex_(nextCreationIndex++) {
    Registry().push_back(this);
}

RendererComponent::~RendererComponent() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::string RendererComponent::sortingLayerName() const {
    return SortingLayers::IdToName(sortingLayerID_);
}

void RendererComponent::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayers::NameToId(name);
}

std::vector<RendererComponent*> RendererComponent::DrawOrder() {
    std::vector<RendererComponent*> out;
    for (RendererComponent* r : Registry())
        if (r->isActiveAndEnabled()) out.push_back(r);
    std::sort(out.begin(), out.end(), [](const RendererComponent* a, const RendererComponent* b) {
        const int la = SortingLayers::LayerValue(a->sortingLayerID_),
                  lb = SortingLayers::LayerValue(b->sortingLayerID_);
        if (la != lb) return la < lb;
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->creationIndex_ < b->creationIndex_;
    });
    return out;
}

}  // namespace engine
