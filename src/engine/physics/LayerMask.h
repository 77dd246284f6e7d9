#pragma once
// Object layers for queries: every GameObject has a layer number 0..31
// (GameObject::layer(), 0 by default) and a query takes a mask with one bit
// per layer. Layers may be given names ("SnapTarget"); layer 0 is "Default".
// A layer outside 0..31 is in no mask.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;
    static constexpr int kNothing = 0;

    // Names layer `layer` (0..31); an empty name clears it. False (logged)
    // for a layer outside the range or a name another layer has.
    static bool SetLayerName(int layer, std::string_view name);
    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int MaskOf(int layer) { return layer >= 0 && layer < kLayerCount ? int(1u << layer) : 0; }
    static constexpr bool Contains(int mask, int layer) { return (mask & MaskOf(layer)) != 0; }
    // Forgets every name but "Default" (a new engine starts from here).
    static void Reset();
};

}  // namespace engine
