#pragma once
// The base of everything a canvas draws: a colour, a raycast-target flag and
// an optional material whose colour tints it. A graphic builds its mesh in
// its rectangle's local space (OnPopulateMesh; the base draws one quad over
// the rectangle in its colour) and its canvas draws it in hierarchy order.
// Custom graphics override OnPopulateMesh and, for a texture, mainTexture.

#include <memory>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;

// What a graphic needs to draw itself: where world points land on the
// target and what its canvas groups and masks impose.
struct UIDrawContext {
    Renderer& renderer;
    // The camera the canvas draws with; null for the screen overlay, where a
    // world point is a screen pixel (y up).
    const Camera* camera = nullptr;
    int targetHeight = 0;
    // Inherited from the canvas groups above the graphic.
    float alpha = 1.0f;
    // Target pixels outside it are not drawn (masks and the camera's view).
    std::optional<PixelRect> clip;

    // A world point in target pixels, x right and y down.
    Vector2 ToTarget(Vector3 world) const;
    // Draws triangles inside the clip.
    void Draw(TextureId texture, std::span<const RenderVertex> vertices, std::span<const int> indices) const;
};

class Graphic : public UIBehaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    // The texture it draws with; null draws the vertex colours alone.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    // The nearest enabled canvas on the object or above it.
    Canvas* canvas() const;
    // The rectangle the mesh is built in: the RectTransform's rect (empty
    // without one).
    Rect GetPixelAdjustedRect() const;
    // The colour its vertices get: the colour tinted by the material's.
    Color EffectiveColor() const;
    // The mesh as it would be drawn now, in local space.
    void PopulateMesh(VertexHelper& vh) { OnPopulateMesh(vh); }

    // True when the screen point (pixels from the bottom-left) falls on the
    // graphic; `eventCamera` is its canvas's camera, null for the overlay.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Draws the graphic; its canvas calls this in drawing order.
    virtual void DrawGraphic(const UIDrawContext& context);

    // A small white texture: what a graphic without a texture of its own
    // looks like.
    static const std::shared_ptr<Texture2D>& WhiteTexture();

protected:
    virtual void OnPopulateMesh(VertexHelper& vh);
};

}  // namespace engine::ui
