/*
 * Builds the collectables' root with its paths and the two templates, hands out idle collectables
 * and converts points between the board's world and the canvas. The templates are callables that
 * run when a pool has to grow, so they hold copies of the style and weak pointers to the root and
 * the pools. A caller gets a collectable first and then starts its flight with Collect, which is
 * what marks it as busy.
 */
#include "ui/game/UICollectablePools.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/game/UISparkle.h"
#include "ui/game/UITrail.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

namespace {

using engine::Vector2;
using engine::Vector3;

// A glowing chip: a soft halo behind a bright disc.
engine::GameObject* Chip(engine::GameObject* parent, const std::string& name, float size, engine::Rgba8 colour,
                         engine::Rgba8 glow) {
    engine::ui::RectTransform* rect =
        PopupParts::Place(name, parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(size, size));
    rect->SetPivot(Vector2(0.5f, 0.5f));
    engine::ui::RectTransform* content = PopupParts::Stretch("Content", rect->gameObject());
    engine::ui::RectTransform* halo = PopupParts::Stretch("Halo", content->gameObject());
    // With stretched anchors the size delta adds to the parent's size: a chip of 40 gets a halo of
    // 76 and a disc of 28.
    halo->SetSizeDelta(Vector2(size * 0.9f, size * 0.9f));
    PopupParts::Circle(halo->gameObject(), static_cast<int>(size * 2), glow.WithAlpha(110));
    engine::ui::RectTransform* disc = PopupParts::Stretch("Disc", content->gameObject());
    disc->SetSizeDelta(Vector2(-size * 0.3f, -size * 0.3f));
    PopupParts::Circle(disc->gameObject(), static_cast<int>(size), colour);
    return rect->gameObject();
}

template <typename T>
T* MakeCollectable(engine::GameObject* parent, const std::string& name, float size, engine::Rgba8 colour,
                   const UICollectableStyle& style, engine::Weak<engine::GameObject> sparkleRoot) {
    engine::GameObject* go = Chip(parent, name, size, colour, style.glow);
    auto* collectable = go->AddComponent<T>();
    // The content has to be fetched while it is still child 0, since the trail takes the first
    // place below.
    collectable->content = go->transform()->GetChild(0)->gameObject();
    UITrail* trail = UITrail::Build(go, go, style.trailDots, style.trailDot, style.glow);
    // Siblings draw in order, so the first place puts the trail behind the chip. It lies outside
    // the content, whose switching off therefore leaves it alone.
    trail->gameObject()->transform()->SetAsFirstSibling();
    collectable->spriteTrail = trail;
    collectable->sparkleRoot = sparkleRoot;
    collectable->sparkleTemplate = [style](engine::GameObject* p) {
        return UISparkle::Build(p, style.sparkle, style.glow);
    };
    return collectable;
}

}  // namespace

UICollectablePools* UICollectablePools::Build(engine::GameObject* parent, const UICollectableStyle& style) {
    engine::ui::RectTransform* root = PopupParts::Stretch("Collectables", parent);
    auto* pools = root->gameObject()->AddComponent<UICollectablePools>();
    pools->wordCollectableRoot = root->gameObject();
    pools->wordPaths = CollectPath::Build(root->gameObject(), "WordPath", style.pathBend);
    // The hint paths bend less: 98 units for the default bend of 140.
    pools->hintPaths = CollectPath::Build(root->gameObject(), "HintPath", style.pathBend * 0.7f);
    engine::Weak<engine::GameObject> sparkles(root->gameObject());
    engine::Weak<UICollectablePools> self(pools);
    pools->wordCollectableTemplate = [style, sparkles, self](engine::GameObject* p) {
        auto* c = MakeCollectable<UIWordCollectable>(p, "WordCollectable", style.wordChip, style.chip, style, sparkles);
        c->pools = self;
        return c->gameObject();
    };
    pools->hintCollectableTemplate = [style, sparkles](engine::GameObject* p) {
        return MakeCollectable<UICollectable>(p, "HintCollectable", style.hintChip, style.hintChipColour, style,
                                              sparkles)
            ->gameObject();
    };
    return pools;
}

UIWordCollectable* UICollectablePools::GetWordCollectable() {
    // The result counts as idle until Collect is called on it, so two calls in a row without a
    // flight return the same object. It is null when the template yields no object with the
    // component.
    return GetCollectable(wordCollectableTemplate, wordCollectablePool, wordCollectableRoot.Get());
}

UICollectable* UICollectablePools::GetHintCollectable() {
    return GetCollectable(hintCollectableTemplate, hintConnectablePool, wordCollectableRoot.Get());
}

void UICollectablePools::OnEnable() {
    // Flights cut short when the screen was left are not resumed: switching the objects off runs
    // their OnDisable, which makes them idle again.
    for (auto& c : hintConnectablePool) {
        if (UICollectable* item = c.Get()) item->gameObject()->SetActive(false);
    }
    for (auto& c : wordCollectablePool) {
        if (UIWordCollectable* item = c.Get()) item->gameObject()->SetActive(false);
    }
}

Vector3 UICollectablePools::BoardToCanvas(Vector3 board) const {
    const engine::Camera* camera = boardCamera.Get();
    if (!camera) return board;
    const Vector3 screen = camera->WorldToScreenPoint(board);
    const auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>(true);
    const engine::Camera* own = canvas ? canvas->rootCanvas()->drawCamera() : nullptr;
    // A canvas without a draw camera has screen pixels as its world units, so the screen point is
    // already the answer. With a camera, the point is placed at the canvas's plane distance
    // instead.
    if (!own) return Vector3(screen.x, screen.y, 0.0f);
    return own->ScreenToWorldPoint(Vector3(screen.x, screen.y, canvas->rootCanvas()->planeDistance));
}

Vector3 UICollectablePools::CanvasToBoard(Vector3 onCanvas) const {
    const engine::Camera* camera = boardCamera.Get();
    if (!camera) return onCanvas;
    const auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>(true);
    const Vector2 screen =
        canvas ? canvas->rootCanvas()->WorldToScreenPoint(onCanvas) : Vector2(onCanvas.x, onCanvas.y);
    // The board lies on z = 0, in front of its camera.
    const float distance = -camera->transform()->position().z;
    // The depth is measured from the camera: one at z = -10 gives 10, which lands on the board's
    // plane. The z is then set to exactly 0 to drop any rounding.
    const Vector3 board = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, distance));
    return Vector3(board.x, board.y, 0.0f);
}

}  // namespace zelto::inline ui
