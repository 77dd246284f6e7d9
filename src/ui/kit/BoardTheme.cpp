/*
 * Applies a level's theme to the board and builds the objects that show it. Build hangs the
 * effects layer under the background sprite and stores weak links to both; LoadTheme later works
 * through those links and skips whichever is gone.
 */
#include "ui/kit/BoardTheme.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "gameplay/view/ZLXBoardTemplates.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/ThemeData.h"
#include "ui/kit/ThemeManager.h"

namespace zelto::inline ui {

namespace {

// Scales the animated layer with the camera's zoom, so the effects laid out
// for the default 60-unit-high view cover the view at any zoom.
class FollowZoom : public engine::Component {
public:
    engine::Weak<engine::Camera> camera;

protected:
    void LateUpdate() override {
        const engine::Camera* c = camera.Get();
        if (!c) return;
        // orthographicSize is half the view's height, so the default is 30: zooming out to 36
        // gives a scale of 36 / 30 = 1.2.
        const float s = c->orthographicSize / (0.5f * ZLXBoardTemplates::kSafeZoneCanvasHeight);
        transform()->SetLocalScale(engine::Vector3(s, s, 1.0f));
    }
};

}  // namespace

void BoardTheme::LoadTheme(const ThemeData* theme) {
    // Must come before the effects load, because BackgroundThemeFX::Load reads the manager's
    // active theme and not its argument.
    if (ThemeManager* themes = ThemeManager::Current()) themes->SetTheme(theme);
    if (engine::SpriteRenderer* sprite = background.Get(); sprite && theme && theme->backgroundImage) {
        sprite->sprite = engine::Sprite::Create(theme->backgroundImage);
    }
    if (BackgroundThemeFX* fx = backgroundFX.Get()) fx->Load(theme);
}

BoardTheme* BoardTheme::Build(engine::GameObject* root, engine::SpriteRenderer* background) {
    BackgroundThemeFX* fx = nullptr;
    // Without a background sprite the component is still added, and LoadTheme then just switches
    // the active theme.
    if (background) {
        background->SetSortingLayerName(SpriteLayers::BACKGROUND);
        engine::GameObject* layer = engine::GameObject::Create("Theme FX", background->gameObject());
        layer->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -1.0f));
        layer->AddComponentWith<FollowZoom>(
            [&](FollowZoom& f) { f.camera = background->gameObject()->GetComponentInParent<engine::Camera>(true); });
        fx = layer->AddComponent<BackgroundThemeFX>();
    }
    return root->AddComponentWith<BoardTheme>([&](BoardTheme& t) {
        t.background = background;
        t.backgroundFX = fx;
    });
}

}  // namespace zelto::inline ui
