/*
 * Keeps a process-wide list of layers in which the position is the drawing depth and the id is the
 * identity that survives reordering. Add and SetOrder change the list, and LayerValue turns an id
 * into its present position. Changes also advance a generation counter, so sorted lists elsewhere
 * can tell when they are stale.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {

struct Layer {
    std::string name;
    int id;
};

std::vector<Layer>& Layers() {  // back to front
    static std::vector<Layer> layers{{"Default", 0}};
    return layers;
}

int& NextId() {
    static int next = 1;
    return next;
}

unsigned& GenerationCounter() {
    static unsigned generation = 0;
    return generation;
}

}  // namespace

int SortingLayers::Add(std::string_view name) {
    for (const Layer& l : Layers())
        if (l.name == name) return l.id;
    const int id = NextId()++;
    Layers().push_back(Layer{std::string(name), id});
    ++GenerationCounter();
    return id;
}

void SortingLayers::SetOrder(const std::vector<std::string>& backToFront) {
    std::vector<Layer> ordered;
    for (const std::string& name : backToFront) {
        const int id = Add(name);
        // A name given twice keeps its first place.
        if (std::none_of(ordered.begin(), ordered.end(), [&](const Layer& l) { return l.id == id; }))
            ordered.push_back(Layer{name, id});
    }
    // Layers not named keep their relative order; Default goes to the back.
    std::vector<Layer> rest;
    for (const Layer& l : Layers())
        if (std::none_of(ordered.begin(), ordered.end(), [&](const Layer& o) { return o.id == l.id; }))
            rest.push_back(l);
    // With Default, A, B, C and the order C, A, the result is Default, C, A, B.
    std::vector<Layer> result;
    auto def = std::find_if(rest.begin(), rest.end(), [](const Layer& l) { return l.id == 0; });
    if (def != rest.end()) {
        result.push_back(*def);
        rest.erase(def);
    }
    result.insert(result.end(), ordered.begin(), ordered.end());
    result.insert(result.end(), rest.begin(), rest.end());
    Layers() = std::move(result);
    ++GenerationCounter();
}

// 0 is also Default's own id, so callers cannot tell the two cases apart by it.
int SortingLayers::NameToId(std::string_view name) {
    for (const Layer& l : Layers())
        if (l.name == name) return l.id;
    return 0;
}

std::string SortingLayers::IdToName(int id) {
    for (const Layer& l : Layers())
        if (l.id == id) return l.name;
    return {};
}

bool SortingLayers::IsValid(int id) {
    return std::any_of(Layers().begin(), Layers().end(), [id](const Layer& l) { return l.id == id; });
}

int SortingLayers::LayerValue(int id) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    // Ends after one more pass, because SetOrder and Reset both keep a layer with id 0.
    return LayerValue(0);
}

std::vector<std::string> SortingLayers::Names() {
    std::vector<std::string> names;
    for (const Layer& l : Layers()) names.push_back(l.name);
    return names;
}

// Ids start again from 1, so one kept from before may name a different layer. The generation keeps
// counting, since restarting it could match a value stored earlier.
void SortingLayers::Reset() {
    Layers() = {{"Default", 0}};
    NextId() = 1;
    ++GenerationCounter();
}

unsigned SortingLayers::Generation() {
    return GenerationCounter();
}

}  // namespace engine
