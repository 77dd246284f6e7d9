/*
 * Builds the board's visual parts in code: tile and piece templates, the camera with its
 * background, and the safe zone rectangle. A template is a function that creates a fresh object
 * tree at each call and, as its last step, moves whatever is still on the default layer to the
 * board layer. Piece bodies start with a sliced picture, and a helper component redraws them at
 * their exact size once the layout has set one. The safe zone reads the camera's position, so the
 * camera has to be built first.
 */
#include "gameplay/view/ZLXBoardTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "core/camera/GameCamera.h"
#include "core/camera/GameCameraSettings.h"
#include "core/view/BlockTile.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/view/DropTarget.h"
#include "gameplay/view/ZLXPieceView.h"
#include "gameplay/view/ZLXTileView.h"

namespace zelto::inline gameplay {

namespace {

// How far behind the piece bodies the border colliders lie, in board units.
constexpr float kBorderColliderDepth = 0.5f;

// A piece is 5 cells high: corners of about 18% of that height.
constexpr float kCornerRadiusPixels = 18.0f;
constexpr float kPixelsPerUnit = 20.0f;

engine::Rgba8 ToArt(engine::Color c) {
    return engine::Rgba8::FromFloats(c.r, c.g, c.b, c.a);
}

// A sliced picture that can be stretched to any size. For piece bodies it serves only until
// RoundedBodyArt draws the real one; the drop guides keep it.
std::shared_ptr<engine::Sprite> RoundedSprite(engine::Color fill, float borderWidth, engine::Color border) {
    const engine::SlicedImage art = engine::Art::SlicedRoundedRect(
        kCornerRadiusPixels, engine::Paint::Solid(ToArt(fill)), borderWidth, engine::Paint::Solid(ToArt(border)));
    return engine::Sprite::FromArt(art, kPixelsPerUnit);
}

engine::SpriteRenderer* AddSprite(engine::GameObject* parent, const char* name, std::shared_ptr<engine::Sprite> sprite,
                                  engine::Color color, float z) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({0.0f, 0.0f, z});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->drawMode = engine::SpriteDrawMode::Sliced;
    r->color = color;
    return r;
}

// Draws a rounded body at exactly the size the piece's layout gave its renderer, so that corners keep
// their radius and no slice seams show; redrawn only when that size changes.
class RoundedBodyArt : public engine::Component {
public:
    engine::SpriteRenderer* target = nullptr;
    engine::Color fill;
    engine::Color border;
    // In pixels of the drawn picture, so 2 is a tenth of a board unit; 0 draws no border.
    float borderWidth = 0.0f;

protected:
    // Checked late in the frame, after the layout has had its chance to resize the renderer.
    void LateUpdate() override {
        // A disabled renderer is skipped without recording its size, so its body is drawn once it
        // is enabled.
        if (!target || !target->enabled()) return;
        const engine::Vector2 size = target->size();
        // Only a size change triggers a redraw; changing the colours alone does not. Empty sizes
        // are left out because they give no picture to draw.
        if (size == drawn_ || size.x <= 0.0f || size.y <= 0.0f) return;
        drawn_ = size;
        engine::RoundedRectShape shape;
        // A body of 12 by 5 units becomes 240 by 100 pixels. The lower limit of 1 keeps a very
        // thin body from rounding to an empty bitmap.
        shape.width = std::max(1, static_cast<int>(std::lround(size.x * kPixelsPerUnit)));
        shape.height = std::max(1, static_cast<int>(std::lround(size.y * kPixelsPerUnit)));
        // The radius is held to half the shorter side, so opposite corners cannot overlap: 100
        // pixels high keeps 18, while 12 pixels high gets 6.
        shape.radii =
            engine::CornerRadii::Uniform(std::min(kCornerRadiusPixels, 0.5f * std::min(shape.width, shape.height)));
        shape.fill = engine::Paint::Vertical(ToArt(Lighter(fill)), ToArt(fill));
        shape.borderWidth = borderWidth;
        shape.border = engine::Paint::Solid(ToArt(border));
        target->sprite = SharedBody(shape, ToArt(fill), ToArt(border));
    }

private:
    // Bodies of one size and colours share one picture (and texture) while any piece shows it.
    static std::shared_ptr<engine::Sprite> SharedBody(const engine::RoundedRectShape& shape, engine::Rgba8 fill,
                                                      engine::Rgba8 border) {
        using Key = std::tuple<int, int, float, std::uint32_t, std::uint32_t, float>;
        // Holds weak pointers, so the cache keeps no picture alive; a picture goes when the last
        // renderer showing it lets go.
        static std::map<Key, std::weak_ptr<engine::Sprite>> bodies;
        const auto pack = [](engine::Rgba8 c) {
            return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
                   static_cast<std::uint32_t>(c.b) << 8 | c.a;
        };
        // Covers everything that shapes the picture. One corner stands for all four because the
        // radii are uniform, and the gradient's lighter colour is derived from the fill.
        const Key key{shape.width, shape.height, shape.radii.topLeft, pack(fill), pack(border), shape.borderWidth};
        // Looking up an unknown key inserts an empty entry, which fails to lock just like an
        // expired one.
        if (auto shared = bodies[key].lock()) return shared;
        // Sweeps dead entries only when a new picture is about to be made, so the map does not
        // grow with sizes no longer shown. The empty entry just inserted goes too and is set again
        // below.
        std::erase_if(bodies, [](const auto& entry) { return entry.second.expired(); });
        auto sprite = engine::Sprite::FromBitmap(*engine::Art::RoundedRect(shape), kPixelsPerUnit);
        bodies[key] = sprite;
        return sprite;
    }
    // Moves each channel 35% of the way to white and keeps the alpha: 0.2 becomes 0.48, and white
    // stays white.
    static engine::Color Lighter(engine::Color c) {
        return {c.r + (1.0f - c.r) * 0.35f, c.g + (1.0f - c.g) * 0.35f, c.b + (1.0f - c.b) * 0.35f, c.a};
    }
    engine::Vector2 drawn_;
};

// The fill and border are painted into the picture, while the tint is the renderer's own colour on
// top. That lets white bodies take the shadow colour, and bodies with a tint of alpha 0 start out
// invisible.
engine::SpriteRenderer* AddBody(engine::GameObject* parent, const char* name, engine::Color fill, float borderWidth,
                                engine::Color border, engine::Color tint) {
    auto* r = AddSprite(parent, name, RoundedSprite(fill, borderWidth, border), tint, 0.0f);
    r->gameObject()->AddComponentWith<RoundedBodyArt>([&](RoundedBodyArt& art) {
        art.target = r;
        art.fill = fill;
        art.border = border;
        art.borderWidth = borderWidth;
    });
    return r;
}

// Puts the objects of a built template that are on the default layer on the board's.
void OnBoardLayer(engine::GameObject* root) {
    // Objects given a layer of their own, such as the snap targets, keep it, but their children
    // are still visited.
    if (root->layer() == 0) root->SetLayer(ZLXBoardTemplates::BoardLayer());
    for (engine::GameObject* child : root->children()) OnBoardLayer(child);
}

}  // namespace

// Looks the layer up by name and otherwise claims the first unnamed one from 9 upwards. Claiming
// names it, so later calls find the same layer. If none is free the answer is 0, the default
// layer.
int ZLXBoardTemplates::BoardLayer() {
    constexpr int kPreferred = 9;
    const int layer = engine::LayerMask::NameToLayer("Board");
    if (layer >= 0) return layer;
    for (int candidate = kPreferred; candidate < engine::LayerMask::kLayerCount; ++candidate)
        if (engine::LayerMask::LayerToName(candidate).empty() && engine::LayerMask::SetLayerName(candidate, "Board"))
            return candidate;
    return 0;
}

int ZLXBoardTemplates::BoardLayersMask() {
    const int board = BoardLayer();
    // A board layer of 0 means none was available; it is left out so that the mask does not take
    // in everything on the default layer.
    return (board > 0 ? engine::LayerMask::MaskOf(board) : 0) |
           engine::LayerMask::MaskOf(ZLXPieceView::SnapTargetLayer());
}

engine::Prefab ZLXBoardTemplates::TileTemplate(const ZLXBoardStyle& style) {
    // The style is copied into the function, because the template is called long after the
    // caller's local style is gone.
    return [style](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create("Tile", parent);
        engine::GameObject* contentNode = engine::GameObject::Create("Content", go);
        engine::GameObject* shadowNode = engine::GameObject::Create("Shadow", go);
        auto* block = go->AddComponent<Tarnwick::ZeltoCore::BlockTile>();
        // Content and shadow are separate nodes, so the tile can offset the letter and the shadow
        // independently.
        block->contentTransform = contentNode->transform();
        block->shadowTransform = shadowNode->transform();
        block->activeContentOffset = {0.0f, 0.25f, 0.0f};
        block->activeShadowOffset = {0.0f, -0.35f, 0.0f};
        auto* tile = go->AddComponent<ZLXTileView>();
        engine::GameObject* letter = engine::GameObject::Create("Letter", contentNode);
        tile->content = letter->AddComponent<engine::TextRenderer>();
        tile->content->color = style.ink;
        // No character shows at first; the piece's own label carries the visible text.
        tile->content->maxVisibleCharacters = 0;
        // Must follow the creation of all children, since only objects already in the tree are
        // moved.
        OnBoardLayer(go);
        return go;
    };
}

engine::Prefab ZLXBoardTemplates::PieceTemplate(const ZLXBoardStyle& style) {
    // Copies the style, as the tile template does. The view's parts are wired here as plain
    // pointers into the tree being built.
    return [style](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create("Piece", parent);
        auto* view = go->AddComponent<ZLXPieceView>();

        engine::GameObject* body = engine::GameObject::Create("Body", go);
        view->pieceBody = body->transform();
        // Sits under the body, so the colliders move with it and not with the pivot and offset
        // that carry the pictures.
        engine::GameObject* colliders = engine::GameObject::Create("Colliders", body);
        view->colliderRoot = colliders->transform();
        // The body and the wider border around it take the pointer; the ends are the snap targets.
        // The border lies a little behind the bodies, so that a press inside a piece takes that piece and
        // not a neighbour whose border reaches over it.
        view->colliderBody = colliders->AddComponent<engine::BoxCollider2D>();
        engine::GameObject* border = engine::GameObject::Create("Border", colliders);
        border->transform()->SetLocalPosition({0.0f, 0.0f, kBorderColliderDepth});
        view->colliderBorder = border->AddComponent<engine::BoxCollider2D>();
        const int snapLayer = ZLXPieceView::SnapTargetLayer();
        for (const char* end : {"Left", "Right"}) {
            engine::GameObject* g = engine::GameObject::Create(end, colliders);
            // Set explicitly, so that OnBoardLayer leaves these ends on the layer where the snap
            // search looks for them.
            g->SetLayer(snapLayer);
            auto* c = g->AddComponent<engine::BoxCollider2D>();
            // As high as a piece and half a cell wide, one at each end.
            c->size = {0.5f, 5.0f};
            (std::string(end) == "Left" ? view->leftTileScanOrigin : view->rightTileScanOrigin) = g->transform();
        }

        engine::GameObject* pivot = engine::GameObject::Create("Pivot", go);
        view->pivot = pivot->transform();
        engine::GameObject* offset = engine::GameObject::Create("Offset", pivot);
        view->offset = offset->transform();
        engine::GameObject* content = engine::GameObject::Create("Content", offset);
        view->content = content->transform();

        view->backgroundRenderer =
            AddBody(content, "Background", style.tile, 2.0f, style.border, engine::Color::white());
        view->tokenBackgroundRenderer =
            AddBody(content, "TokenBackground", style.token, 2.0f, style.border, engine::Color::white());
        // Off from the start; while it is off, RoundedBodyArt does not draw its body either.
        view->tokenBackgroundRenderer->SetEnabled(false);
        view->shadowRenderer =
            AddBody(content, "Shadow", engine::Color::white(), 0.0f, engine::Color::white(), style.shadow);
        // Flash, glow and suggest all start with alpha 0: present and laid out, but unseen until
        // their colour is changed.
        view->flashRenderer =
            AddBody(content, "Flash", engine::Color::white(), 0.0f, engine::Color::white(), engine::Color(1, 1, 1, 0));
        view->glowRenderer = AddBody(content, "Glow", style.primary, 0.0f, style.primary, engine::Color(1, 1, 1, 0));
        view->suggestRenderer =
            AddBody(content, "Suggest", style.primary, 0.0f, style.primary, engine::Color(1, 1, 1, 0));
        engine::GameObject* label = engine::GameObject::Create("Label", content);
        view->textLabel = label->AddComponent<engine::TextRenderer>();
        // The same font settings as the measuring label, so measured widths match the text shown.
        SetPieceLabelFont(*view->textLabel);
        view->textLabel->color = style.ink;
        view->textLabel->SetSortingOrder(2);

        for (const char* name : {"DropGuideLeft", "DropGuideRight"}) {
            engine::GameObject* g = engine::GameObject::Create(name, go);
            auto* r = g->AddComponent<engine::SpriteRenderer>();
            r->sprite = RoundedSprite(style.primary, 0.0f, style.primary);
            r->drawMode = engine::SpriteDrawMode::Sliced;
            r->SetSize({0.6f, 5.0f});
            r->color = engine::Color(style.primary.r, style.primary.g, style.primary.b, 0.7f);
            g->AddComponent<DropTarget>();
            // Hidden until needed. Activating the guide runs DropTarget::OnEnable, which plays its
            // entry.
            g->SetActive(false);
            (std::string(name) == "DropGuideLeft" ? view->dropGuideLeft : view->dropGuideRight) = g->transform();
        }
        OnBoardLayer(go);
        return go;
    };
}

namespace {

// Keeps the background gradient covering the camera's view at any zoom.
class BackgroundFit : public engine::Component {
public:
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* sprite = nullptr;

protected:
    // Twice the orthographic size is the visible height. A size of 30 gives 60, so the sprite is
    // 66 high, and 37.125 wide at an aspect of 0.5625. The extra 10% leaves a margin around the
    // edges.
    void LateUpdate() override {
        if (!camera || !sprite) return;
        const float h = 2.0f * camera->orthographicSize;
        sprite->SetSize({h * camera->aspect() * 1.1f, h * 1.1f});
    }
};

}  // namespace

// Shared by the piece template and the measuring label; setting the font in only one of them would
// make piece widths disagree with their text.
void ZLXBoardTemplates::SetPieceLabelFont(engine::TextRenderer& label) {
    label.bold = true;
    label.fontSize = kPieceLetterSize;
}

ZLXBoardTemplates::BoardCamera ZLXBoardTemplates::BuildBoardCamera(engine::GameObject* parent) {
    using Tarnwick::ZeltoCore::GameCamera;
    using Tarnwick::ZeltoCore::GameCameraSettings;
    // Works on a copy of the shared settings and installs it, so the change applies beyond this
    // one camera. Taking the maximum raises a lower limit to 60, keeps a higher one, and makes
    // repeated calls harmless.
    auto settings = std::make_unique<GameCameraSettings>(GameCameraSettings::Get());
    settings->maxAutoZoom = std::max(settings->maxAutoZoom, 60.0f);
    GameCameraSettings::Set(std::move(settings));

    BoardCamera board;
    auto* cameraRoot = engine::GameObject::Create("Board camera", parent);
    board.offset = engine::GameObject::Create("Offset", cameraRoot);
    board.offset->transform()->SetLocalPosition({0, 0, -10});
    engine::Camera* camera = board.offset->AddComponent<engine::Camera>();
    // Half the visible height, so the view is 60 cells high.
    camera->orthographicSize = 30.0f;
    camera->backgroundColor = engine::Color(0.96f, 0.94f, 0.90f, 1.0f);
    board.camera = camera;
    // Both references are set before the component wakes.
    board.gameCamera = cameraRoot->AddComponentWith<GameCamera>([&](GameCamera& c) {
        c.cameraOffset = board.offset->transform();
        c.camera = camera;
    });

    auto* background = engine::GameObject::Create("Background", board.offset);
    // Relative to the camera at -10 this lands at 10, behind the board's plane at 0. As a child of
    // the camera's object it follows every pan.
    background->transform()->SetLocalPosition({0, 0, 20});
    auto* bg = background->AddComponent<engine::SpriteRenderer>();
    // The bitmap's own size hardly matters, since BackgroundFit sets the sprite's size from the
    // camera's view.
    bg->sprite = engine::Sprite::FromBitmap(
        *engine::Art::Gradient(32, 256,
                               engine::Paint::Vertical(engine::Rgba8(252, 248, 240), engine::Rgba8(232, 228, 245))),
        1.0f);
    bg->drawMode = engine::SpriteDrawMode::Sliced;
    bg->SetSortingOrder(-1000);
    board.background = bg;
    background->AddComponentWith<BackgroundFit>([&](BackgroundFit& fit) {
        fit.camera = camera;
        fit.sprite = bg;
    });
    OnBoardLayer(cameraRoot);
    return board;
}

// Works in board units: the canvas lies on the board's plane and is scaled so that its height
// covers the camera's view.
engine::ui::RectTransform* ZLXBoardTemplates::SafeZone(engine::GameObject* parent, engine::Camera& boardCamera) {
    auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("Safe zone canvas", parent);
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = &boardCamera;
    // On the board's plane: the camera stands 10 units in front of it.
    canvas->planeDistance = -boardCamera.transform()->localPosition().z;
    auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = engine::Vector2(kSafeZoneCanvasHeight * 0.5625f, kSafeZoneCanvasHeight);
    // Matches the height alone. The canvas keeps its height in units on every screen, and only its
    // width changes with the aspect ratio.
    scaler->matchWidthOrHeight = 1.0f;

    auto* zoneObject = engine::GameObject::Create<engine::ui::RectTransform>("Safe zone", canvasObject);
    auto* zone = static_cast<engine::ui::RectTransform*>(zoneObject->transform());
    // Stretched across the full width but anchored to the middle of the height, so the size delta
    // below means a width margin and an absolute height.
    zone->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
    zone->SetAnchorMax(engine::Vector2(1.0f, 0.5f));
    // 14 units at the top for the header and the phrase box, 8 at the bottom for the footer's buttons.
    zone->SetSizeDelta(engine::Vector2(-4.0f, 38.0f));
    // Measured from the middle, the zone runs from -3 - 19 = -22 to -3 + 19 = 16. On a canvas 60
    // units high that leaves 8 below and 14 above. The width delta of -4 leaves 2 units on each
    // side.
    zone->SetAnchoredPosition(engine::Vector2(0.0f, -3.0f));
    // Brings the rectangles up to date at once, because callers read the zone's size immediately
    // to set the play area.
    canvas->UpdateRootRect();
    return zone;
}

}  // namespace zelto::inline gameplay
