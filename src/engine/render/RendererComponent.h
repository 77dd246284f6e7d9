#pragma once
// The base of everything the frame's draw pass draws in the world: a sorting
// layer (by id or name) and an order inside it. Renderers draw from the back
// layer to the front one, by order within a layer, and in creation order when
// both are equal, so the picture never flickers between frames. A renderer
// draws while it is enabled and its object is active in the hierarchy.
//
// The drawing order is kept in a list sorted again only when a renderer
// comes, goes or changes its layer or order (or the layers change), not every
// frame. A camera draws the renderers on the layers of its culling mask whose
// bounds meet its view and that have something to draw.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

// What a renderer needs to draw for one camera: world points to the
// target's pixels (x right, y down).
struct DrawContext {
    Renderer& renderer;
    const Camera& camera;
    Vector2 ToTarget(Vector3 world) const;
    // Target pixels per world unit.
    float pixelsPerUnit = 1.0f;
    int targetHeight = 0;
};

Rgba8 ToRgba8(Color c);

class RendererComponent : public Component {
public:
    ~RendererComponent() override;

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    std::uint64_t creationIndex() const { return creationIndex_; }

    virtual void Draw(DrawContext& context) = 0;
    // False when a draw now would put nothing on the target (fully
    // transparent, nothing to show); the frame then skips it.
    virtual bool HasSomethingToDraw() const { return true; }
    // The world rectangle (x, y) the renderer covers on its plane, when it
    // knows it; renderers outside a camera's view are skipped.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }

    // Every renderer that draws now, in drawing order.
    static std::vector<RendererComponent*> DrawOrder();

protected:
    RendererComponent();

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::uint64_t creationIndex_;
};

}  // namespace engine
