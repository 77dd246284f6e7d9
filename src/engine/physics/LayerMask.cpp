/*
 * Holds one shared table of layer names and turns names into layer numbers and query masks. A
 * non-empty name belongs to at most one layer, which SetLayerName enforces through NameToLayer, so
 * a lookup has a single answer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("LayerMask::SetLayerName() layer " + std::to_string(layer) + " is outside 0..31");
        return false;
    }
    // Several layers may be unnamed at once, so clearing a name skips the uniqueness check.
    const int other = name.empty() ? -1 : NameToLayer(name);
    if (other >= 0 && other != layer) {
        Log::Error("LayerMask::SetLayerName() the name " + std::string(name) + " belongs to layer " +
                   std::to_string(other));
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::string(name);
    return true;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name gives -1, for which MaskOf adds no bit. With "SnapTarget" on layer 3,
    // {"Default", "SnapTarget"} gives 1 | 8 = 9.
    for (std::string_view name : names) mask |= MaskOf(NameToLayer(name));
    return mask;
}

void LayerMask::Reset() {
    for (auto& n : Names()) n.clear();
    Names()[0] = "Default";
}

}  // namespace engine
