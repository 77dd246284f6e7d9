#pragma once
// The root of a UI: the graphics on its object and below it are drawn by it,
// in hierarchy order (parents before children, children in order).
//
// A root canvas (one with no enabled canvas above it) sizes its own
// RectTransform to the screen in canvas units (screen pixels divided by the
// scale factor of a CanvasScaler on the same object, 1 without one) and
// places it:
//   - ScreenSpaceOverlay: world units are screen pixels (origin at the
//     bottom-left, y up); the canvas draws over everything, after the
//     cameras, at the screen.
//   - ScreenSpaceCamera: the canvas stands `planeDistance` in front of
//     `worldCamera`, filling its view, and draws in that camera's pass
//     among the world's renderers by sorting layer and order. While the
//     camera is not set (or has gone) it draws as an overlay.
// The canvas's sorting layer and order (those of RendererComponent) decide
// where it draws: overlays among overlays, by layer, then order, then
// hierarchy; camera canvases among that camera's renderers. A nested canvas
// draws with its parent canvas unless it has overrideSorting, which makes it
// draw on its own by its own layer and order.
//
// Root canvases update their rectangle at the start of each frame (before
// other components' updates), before they draw and on ForceUpdateCanvases.
// Dirty layouts (LayoutRebuilder) are rebuilt in the late update and before
// the canvases draw. Mask and RectMask2D clip drawing and raycasts.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Weak.h"

namespace engine::ui {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public RendererComponent {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Weak<Camera> worldCamera;
    float planeDistance = 100.0f;
    bool overrideSorting = false;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The enabled canvas above it that has none above itself (itself for a
    // root canvas).
    Canvas* rootCanvas() const;
    // The camera its root draws with; null when it draws as an overlay.
    Camera* drawCamera() const;
    // Screen pixels per canvas unit, from the root's scaler.
    float scaleFactor() const;
    // The scaler's reference pixels per unit (100 without a scaler): sprites
    // of that many pixels per unit show one pixel per canvas unit.
    float referencePixelsPerUnit() const;
    // The sorting it draws with: its own for a root or overriding canvas,
    // its parent canvas's otherwise.
    int drawSortingLayerID() const;
    int drawSortingOrder() const;
    // True for canvases drawn on their own: roots and overriding canvases.
    bool drawsOnItsOwn() const;

    // A world point of this canvas's UI as a screen point (pixels from the
    // bottom-left).
    Vector2 WorldToScreenPoint(Vector3 world) const;

    // Sizes and places a root canvas for the current screen and camera now.
    void UpdateRootRect();
    // Updates every root canvas's rectangle, then rebuilds the dirty layouts.
    static void ForceUpdateCanvases();

    // One graphic as this canvas draws it, with what it inherits: the canvas
    // groups' alpha and raycast blocking and the masks' clip rectangle in
    // screen pixels.
    struct Item {
        Graphic* graphic = nullptr;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
        // False for a mask's own graphic with showMaskGraphic off: hit, not drawn.
        bool visible = true;
    };
    // The graphics this canvas draws itself (not those of nested canvases
    // that draw on their own), in drawing order.
    std::vector<Item> CollectGraphics() const;
    // Every canvas that draws on its own, in drawing order: camera canvases
    // by camera and sorting, then the overlays.
    static std::vector<Canvas*> DrawUnits();

    void Draw(DrawContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Dirty layouts are rebuilt after the frame's updates, and again before
    // drawing for what later components changed.
    void LateUpdate() override;
    int ExecutionOrder() const override { return -10000; }

private:
    static void DrawOverlays(Renderer& renderer);
    static std::vector<Canvas*> OverlayUnits();
    void DrawUnit(Renderer& renderer, const Camera* camera, int targetHeight);

    float scaleFactor_ = 1.0f;
    bool warned_ = false;
};

}  // namespace engine::ui
