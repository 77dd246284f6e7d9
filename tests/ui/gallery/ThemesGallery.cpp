// Gallery pictures of the motion path, the light beams, a flip-book frame and
// the board over its theme's background, in both house themes and both
// orientations.

#include <cmath>
#include <string>

#include "config/AppConfig.h"
#include "engine/render/Art.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "gameplay/view/ZLXBoardTemplates.h"
#include "platform/storage/Storage.h"
#include "shell/ports/IThemeManager.h"
#include "support/TestSupport.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/BoardTheme.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/SunRays.h"
#include "ui/kit/ThemeManager.h"
#include "ui/kit/UIPath.h"
#include "ui/kit/UITextureAnimation.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using namespace zelto::ui;

// The colour's own alpha is ignored and `alpha` takes its place. It is cut down to a byte, not
// rounded: 0.5 gives 127. Keep it within 0 to 1, since the cast has no clamp.
engine::Color C(Rgba8 c, float alpha = 1.0f) {
    return engine::Color::FromBytes(c.r, c.g, c.b, static_cast<std::uint8_t>(alpha * 255.0f));
}

// The gallery takes away the canvas it built each picture on; world objects
// of the picture before go here.
void ClearWorld(const char* root) {
    // A name that isn't found is no error, so the first picture can call this too.
    if (GameObject* old = GameObject::Find(root)) engine::DestroyImmediate(old);
}

// The gallery's own backdrop hides what cameras draw; pictures of world
// sprites take it away.
void HideBackdrop(const gallery::Shot& shot) {
    // The backdrop is switched off rather than destroyed, so the list of children stays unchanged
    // while the loop walks it.
    for (GameObject* child : shot.canvas->children()) {
        if (child->name() == "Background") child->SetActive(false);
    }
}

// A round marker of `size` pixels.
RectTransform* Dot(GameObject* parent, const std::string& name, float size, engine::Color colour) {
    // Built on the first call and shared by every marker after it. The disc is white so that each
    // image's own colour tints it.
    static const std::shared_ptr<engine::Sprite> disc =
        engine::Sprite::FromBitmap(*engine::Art::Circle(96, engine::Paint::Solid(Rgba8::White())), 100);
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // With both anchors on the parent's middle, the size delta is the marker's whole size, and
    // anchored positions count from that middle.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({size, size});
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = disc;
    image->SetColor(colour);
    return rt;
}

// Lays dots along the path once the canvas has laid out its points, and a
// coin part-way along, as a collectable in flight.
class PathPreview : public engine::Component {
public:
    // Must be set before Start runs, which uses it unchecked; MotionPath does so in the
    // AddComponentWith callback.
    UIPath* path = nullptr;
    Rgba8 trail, coin;

protected:
    void Start() override {
        // The bound is inclusive: 21 dots, with t running from 0 to 1 so that both ends of the
        // path get one.
        for (int i = 0; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20.0f;
            // Size and opacity grow with t to show the direction of travel: 10 pixels at alpha
            // 0.35 at the origin, 14 at 0.65 half-way, 18 at 0.95 at the target.
            RectTransform* dot =
                Dot(gameObject(), "Dot " + std::to_string(i), 10.0f + 8.0f * t, C(trail, 0.35f + 0.6f * t));
            const Vector2 at = path->Evaluate(t);
            dot->SetPosition(Vector3(at.x, at.y, 0));
        }
        const Vector2 at = path->Evaluate(0.62f);
        RectTransform* token = Dot(gameObject(), "Coin", 56.0f, C(coin));
        token->SetPosition(Vector3(at.x, at.y, 0));
        // A child of the coin, so its centred anchors keep it in the coin's middle wherever the
        // coin is placed.
        Dot(token->gameObject(), "Shine", 30.0f, engine::Color(1, 1, 1, 0.45f));
    }
};

TEST_F(UiGallery, MotionPath) {
    Render("path", [](const gallery::Shot& shot) {
        RectTransform* area = MakeRect("Area", shot.canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Offsets from the centre of Area, which leave a margin for the markers. A 1080 by 1920
        // picture gives w = 460 and h = 870.
        const float w = static_cast<float>(shot.width) * 0.5f - 80.0f,
                    h = static_cast<float>(shot.height) * 0.5f - 90.0f;
        // Every point hangs under Area, which fills the canvas, so `at` is measured from the
        // picture's centre in both orientations.
        auto point = [&](const std::string& name, Vector2 at, float size, engine::Color colour) {
            RectTransform* p = Dot(area->gameObject(), name, size, colour);
            p->SetAnchoredPosition(at);
            return p->gameObject();
        };
        auto* path = area->gameObject()->AddComponent<UIPath>();
        const engine::Color handle = C(shot.theme.muted, 0.5f);
        path->origin = point("Origin", {-w, -h}, 40, C(shot.theme.primary));
        path->originHandle = point("OriginHandle", {-w, h}, 16, handle);
        path->targetHandle = point("TargetHandle", {-w * 0.1f, h * 1.2f}, 16, handle);
        path->target = point("Target", {w, h * 0.6f}, 48, C(shot.theme.accent));
        area->gameObject()->AddComponentWith<PathPreview>([&](PathPreview& p) {
            p.path = path;
            p.trail = shot.theme.primary;
            p.coin = shot.theme.accent;
        });
    });
}

// A beam: soft at its sides, fading towards its far end, pivot at its foot.
std::shared_ptr<engine::Sprite> Beam() {
    engine::Bitmap image(48, 512);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // 1 on the centre line, 0 at the edges. The half pixel samples pixel centres and keeps
            // both sides alike: x = 0 and x = 47 both give about 0.02, x = 23 and x = 24 about
            // 0.98.
            const float side = 1.0f - std::abs((static_cast<float>(x) + 0.5f) / 24.0f - 1.0f);
            const float along = 1.0f - static_cast<float>(y) / static_cast<float>(image.Height());
            // The root widens the bright core: a quarter of the way in from the edge, side = 0.25
            // still gives half the alpha.
            const float a = std::sqrt(std::max(side, 0.0f)) * along;
            image.Set(x, y, Rgba8(255, 255, 255, static_cast<std::uint8_t>(a * 255.0f)));
        }
    }
    return engine::Sprite::FromBitmap(image, 48.0f, {}, Vector2(0.5f, 0.0f));
}

TEST_F(UiGallery, SunRays) {
    Render(
        "rays",
        [](const gallery::Shot& shot) {
            HideBackdrop(shot);
            // Each picture builds both roots again. The beams are children of Rays and go with it.
            ClearWorld("Sky");
            ClearWorld("Rays");
            GameObject* camera = GameObject::Find("Main Camera");
            camera->GetComponent<engine::Camera>()->backgroundColor = C(shot.theme.backgroundBottom);
            const float aspect = static_cast<float>(shot.width) / static_cast<float>(shot.height);
            GameObject* sky = GameObject::Create("Sky");
            auto* gradient = sky->AddComponent<engine::SpriteRenderer>();
            gradient->sprite = engine::Sprite::FromBitmap(
                *engine::Art::Gradient(16, 128,
                                       engine::Paint::Vertical(shot.theme.primary, shot.theme.backgroundBottom)),
                1.0f);
            gradient->drawMode = engine::SpriteDrawMode::Sliced;
            // The width follows the picture's shape, with one unit to spare on each axis: an
            // aspect of 0.5625 gives 6.625 by 11.
            gradient->SetSize({10.0f * aspect + 1.0f, 11.0f});
            gradient->SetSortingOrder(-10);

            GameObject* rays = GameObject::Create("Rays");
            rays->transform()->SetPosition(Vector3(0, -3.5f, 0));
            const std::shared_ptr<engine::Sprite> beam = Beam();
            for (int i = 0; i < 9; ++i) {
                GameObject* b = GameObject::Create("Beam " + std::to_string(i), rays);
                // Nine beams fan from -60 to 60 degrees in steps of 15, with i = 4 upright. They
                // turn about the pivot at their foot, so all of them spring from one point.
                b->transform()->SetLocalEulerAngles(Vector3(0, 0, -60.0f + 15.0f * static_cast<float>(i)));
                // Widths alternate while lengths cycle through 1, 1.3 and 1.6, so a pairing
                // returns only after six beams; i = 5 is 1.4 wide and 1.6 long.
                b->transform()->SetLocalScale(Vector3(i % 2 ? 1.4f : 0.9f, 1.0f + 0.3f * static_cast<float>(i % 3), 1));
                auto* sprite = b->AddComponent<engine::SpriteRenderer>();
                sprite->sprite = beam;
                // Beams start fully transparent; showing them is left to the SunRays component.
                sprite->color = engine::Color(1, 1, 1, 0);
            }
            // Added once all nine beams hang under this object.
            auto* sun = rays->AddComponent<zelto::ui::SunRays>();
            sun->rayMovementAmount = 0.01f;
            sun->SetDisplayed(true);
        },
        1.2f);
}

// A title card whose gold disc rolls across it from frame to frame.
engine::Bitmap BookFrame(const gallery::Theme& theme, int frame, int frames) {
    engine::Bitmap image(320, 180, Rgba8(0, 0, 0, 0));
    engine::Art::FillRoundedRect(image, {0, 0, 320, 180}, engine::CornerRadii::Uniform(24),
                                 engine::Paint::Vertical(theme.panel, theme.tile), 3,
                                 engine::Paint::Solid(theme.primary));
    // Runs from 0 on the first frame to 1 on the last. `frames` must be at least 2, or the divisor
    // is zero.
    const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
    for (int i = 0; i < 5; ++i) {
        // Five 40-pixel tiles with gaps of 10 span x = 40 to 280, the same stretch the disc's
        // centre covers.
        engine::Art::FillRoundedRect(image, {40.0f + 50.0f * static_cast<float>(i), 112, 40, 40},
                                     engine::CornerRadii::Uniform(8), engine::Paint::Solid(theme.primary));
    }
    // The centre's y goes from 68 to 38 at mid-book and back. With a radius of 22 the disc reaches
    // y = 90 at most, clear of the tiles that begin at 112.
    engine::Art::FillCircle(image, 40.0f + 240.0f * t, 68.0f - 30.0f * std::sin(t * 3.14159f), 22.0f,
                            engine::Paint::Solid(theme.accent));
    return image;
}

TEST_F(UiGallery, FlipBookFrame) {
    testsupport::TempDir content;
    platform::Storage::SetContentPath(content.Path());
    Render(
        "flipbook",
        [&](const gallery::Shot& shot) {
            // A folder for each theme keeps one theme's frames from replacing the other's; the
            // second orientation just writes the same pictures again.
            const std::string folder = "Book_" + shot.theme.name;
            std::filesystem::create_directories(content / "resources" / folder);
            for (int i = 0; i < 12; ++i) {
                BookFrame(shot.theme, i, 12)
                    .SavePng(content / "resources" / folder / ("frame_" + std::to_string(10 + i) + ".png"));
            }
            GameObject* go = GameObject::Create<RectTransform>("Title", shot.canvas);
            auto* rt = static_cast<RectTransform*>(go->transform());
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            // Both sizes are 16:9 like the 320 by 180 frames, so nothing is stretched.
            rt->SetSizeDelta(shot.portrait() ? Vector2(448, 252) : Vector2(640, 360));
            go->AddComponent<engine::ui::RawImage>();
            auto* book = go->AddComponent<UITextureAnimation>();
            book->resourcePath = folder;
            book->fps = 12.0f;
            // Comes last, when the frames are on disk and the folder and speed are set.
            book->Play();
        },
        0.5f);
    // The content path outlives this test's objects, so it is put back, and only after Render has
    // finished with the frames.
    platform::Storage::ResetToDefaults();
}

TEST_F(UiGallery, BoardThemeBackground) {
    SpriteLayers::Apply();
    ThemeManager::Install();
    // Order matters: Install comes first because the theme manager is fetched from Services here,
    // and the themes are preloaded before the pictures ask for them by name.
    AppConfig::Get().theme.PreloadThemes(Services::Get<IThemeManager>().LoadThemeAssets());
    Render(
        "board_theme",
        [](const gallery::Shot& shot) {
            HideBackdrop(shot);
            // Takes the last picture's board camera and background with it, as both were built
            // under this root.
            ClearWorld("Game");
            GameObject* root = GameObject::Create("Game");
            const ZLXBoardTemplates::BoardCamera board = ZLXBoardTemplates::BuildBoardCamera(root);
            board.camera->depth = 1.0f;
            BoardTheme* theme = BoardTheme::Build(root, board.background);
            theme->LoadTheme(AppConfig::Get().theme.GetTheme(shot.theme.isDark ? "THEME_03" : "THEME_DEFAULT"));
        },
        1.5f);
    // Services and AppConfig are shared by the whole process, so later tests would otherwise start
    // with this one's themes.
    Services::Reset();
    AppConfig::Unload();
}

}  // namespace
