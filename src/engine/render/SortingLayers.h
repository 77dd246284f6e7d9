#pragma once
// Named sorting layers, drawn from back to front in the order they were
// defined. "Default" (id 0) always exists. A renderer draws on a layer with an
// order inside it; equal layer and order keep a stable order (the renderer
// made first draws first).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Adds a layer in front of all existing ones (an existing name keeps its
    // place) and returns its id.
    static int Add(std::string_view name);
    // Replaces the layer order: the names from back to front. Names not yet
    // known are added; known layers keep their ids. "Default" may be placed
    // anywhere; when missing it stays at the back.
    static void SetOrder(const std::vector<std::string>& backToFront);
    // The id of a layer name; 0 ("Default") for an unknown name.
    static int NameToId(std::string_view name);
    // The name of a layer id; empty for an unknown id.
    static std::string IdToName(int id);
    static bool IsValid(int id);
    // Position from the back (Default first unless placed otherwise); unknown
    // ids sort as Default.
    static int LayerValue(int id);
    static std::vector<std::string> Names();
    // Back to only "Default".
    static void Reset();
    // Bumped by every change of the layers or their order (draw orders kept
    // in a list compare it to know when to sort again).
    static unsigned Generation();
};

}  // namespace engine
