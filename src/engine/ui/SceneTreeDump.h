#pragma once
// The live scene tree as JSON, so the running game can be inspected from
// outside (`zelto --dump-tree FILE --after S`). The document:
//
//   { "frame": 120, "time": 2.0, "screen": { "width": 540, "height": 960 },
//     "scenes": [ { "name": "scene_main", "objects": [ OBJECT ... ] } ] }
//
// with the DontDestroyOnLoad scene last, and for each object, in hierarchy
// order:
//
//   { "name": "Play", "path": "Canvas/Menu/Play", "active": true,
//     "activeInHierarchy": true, "components": ["RectTransform", "Image"],
//     "rect": { "x": 120, "y": 300, "width": 300, "height": 88 },
//     "text": "Play", "sortingLayer": "UI", "sortingOrder": 2,
//     "children": [ OBJECT ... ] }
//
// "rect" is the object's screen rectangle in pixels from the bottom-left
// (the screen points of input scripts): the bounds of a UI rectangle under
// a canvas, or of a sprite seen by the front-most camera (the highest
// depth). "text" is the text of a label or world text; "visibleCharacters"
// how many of a label's characters show, when it shows only the first ones.
// "sortingLayer" and
// "sortingOrder" are those of the object's renderer or canvas, or of the
// canvas that draws its graphic. Keys that do not apply are left out;
// component types are class names without namespaces.

#include <filesystem>
#include <string>

namespace engine::ui {

class SceneTreeDump {
public:
    static std::string ToJson();
    // Writes the document whole to a temporary file and renames it over
    // `file`. False and a logged error ("SceneTreeDump::Write() ...") when
    // it cannot be written.
    static bool Write(const std::filesystem::path& file);
};

}  // namespace engine::ui
