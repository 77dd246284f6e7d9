/*
 * Builds the preload, main and game scenes in code and registers one builder for each with the
 * scene manager. Register moves the caller's hooks into shared storage, which the main and game
 * builders read when they run; the preload builder takes none. Small helpers create interface
 * objects and give them rects, images, labels and fades, and the preload builder ends by handing
 * the finished parts to PreloadManager, which drives them. The main scene depends on its order of
 * creation: global interface, audio manager, Main, then menus. ResetGameState clears what outlives
 * the scenes.
 */
#include "shell/startup/StartupScenes.h"

#include <memory>
#include <string>
#include <utility>

#include "config/AppConfig.h"
#include "config/ChapterConfig.h"
#include "config/GameTime.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/Translation.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/view/ZLXBoardBuilder.h"
#include "gameplay/view/ZLXBoardTemplates.h"
#include "shell/audio/GameAudio.h"
#include "shell/level/GameContext.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/startup/GameScenes.h"
#include "shell/startup/MainCamera.h"
#include "shell/startup/MainController.h"
#include "shell/startup/PreloadManager.h"
#include "utility/Services.h"
#include "utility/tween/TweenRotation.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline shell {

using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;
using engine::ui::RectTransform;

namespace {

// The house colours of the splash (no theme is loaded yet).
constexpr Rgba8 kBackgroundTop(250, 246, 238);
constexpr Rgba8 kBackgroundBottom(232, 238, 248);
constexpr Rgba8 kTile(255, 255, 255);
constexpr Rgba8 kPrimary(76, 104, 214);
constexpr Rgba8 kInk(38, 42, 58);
constexpr Rgba8 kTrack(214, 220, 234);

// Scales each byte channel from 0..255 to 0..1, so a red of 76 becomes about 0.298.
engine::Color ToColor(Rgba8 c) {
    return engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

GameObject* UiObject(const std::string& name, GameObject* parent) {
    return GameObject::Create<RectTransform>(name, parent);
}

// The cast is unchecked, so the object must have been made by UiObject, which gives it a
// RectTransform.
RectTransform* Rect(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

// With the anchors on opposite corners the size delta is the difference from the parent's size, so
// zero makes the object fill its parent and follow its resizing.
void Stretch(GameObject* go) {
    RectTransform* rt = Rect(go);
    rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    rt->SetSizeDelta(Vector2(0, 0));
    rt->SetAnchoredPosition(Vector2(0, 0));
}

// Both anchors share one point, so the size is absolute and the position is an offset from that
// point of the parent. An anchor of (0.5, 0) with a position of (0, 240) lies 240 units above the
// middle of the bottom edge.
void Place(GameObject* go, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = Rect(go);
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
}

engine::ui::Image* SlicedImage(GameObject* go, const engine::SlicedImage& art, float pixelsPerUnit = 100.0f) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = engine::Sprite::FromArt(art, pixelsPerUnit);
    image->type = engine::ui::Image::Type::Sliced;
    // Decoration must not catch pointer events meant for what lies beneath it.
    image->raycastTarget = false;
    return image;
}

engine::ui::Label* Text(GameObject* go, const std::string& text, float size, bool bold, Rgba8 colour) {
    auto* label = go->AddComponent<engine::ui::Label>();
    label->SetText(text);
    label->fontSize = size;
    label->bold = bold;
    label->alignment = engine::TextAlign::Center;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    label->enableWordWrapping = false;
    label->SetColor(ToColor(colour));
    label->raycastTarget = false;
    return label;
}

// Sets the group to the starting alpha at once and leaves the tween idle, so the object holds that
// alpha until someone plays the tween. The caller keeps the returned pointer for that.
CorvitLib::Tween::UI::TweenUIGroupAlpha* Fade(GameObject* go, float from, float to) {
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    group->SetAlpha(from);
    auto* tween = go->AddComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
    tween->GetTween().from = from;
    tween->GetTween().to = to;
    // Playing on enable would start the logos and the bar fading out as soon as they appeared.
    tween->playOnEnable = false;
    tween->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return tween;
}

// The game's mark: the name on letter tiles, with the word below it.
void BuildMark(GameObject* parent, float scale, bool withMaker) {
    const std::string name = "ZELTO";
    const float tile = 64.0f * scale;
    const float gap = 6.0f * scale;
    // One gap fewer than there are tiles: at scale 1 the five letters take 5 * 64 + 4 * 6 = 344
    // units.
    const float width = name.size() * tile + (name.size() - 1) * gap;
    GameObject* row = UiObject("Tiles", parent);
    Place(row, Vector2(0.5f, 0.5f), Vector2(0, 40 * scale), Vector2(width, tile));
    const engine::SlicedImage face =
        engine::Art::SlicedRoundedRect(tile * 0.18f, engine::Paint::Vertical(kTile, Rgba8(244, 246, 252)), 2.0f,
                                       engine::Paint::Solid(Rgba8(196, 204, 224)));
    for (std::size_t i = 0; i < name.size(); ++i) {
        GameObject* t = UiObject(std::string("Tile_") + name[i], row);
        RectTransform* rt = Rect(t);
        rt->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        // A pivot on the left edge makes the anchored x the tile's left side. At scale 1 the tiles
        // start at 0, 70, 140, 210 and 280, and the last ends at 344, exactly the row's width.
        // Tiles with an odd index hang 6 units lower.
        rt->SetPivot(Vector2(0, 0.5f));
        rt->SetAnchoredPosition(Vector2(i * (tile + gap), (i % 2 == 0 ? 0.0f : -6.0f * scale)));
        rt->SetSizeDelta(Vector2(tile, tile));
        SlicedImage(t, face);
        GameObject* letter = UiObject("Letter", t);
        Stretch(letter);
        Text(letter, std::string(1, name[i]), tile * 0.62f, true, kInk);
    }
    GameObject* word = UiObject("Phrases", parent);
    Place(word, Vector2(0.5f, 0.5f), Vector2(0, -34 * scale), Vector2(width + 80, 56 * scale));
    Text(word, "PHRASES", 40.0f * scale, true, kPrimary);
    if (withMaker) {
        GameObject* maker = UiObject("Maker", parent);
        Place(maker, Vector2(0.5f, 0.5f), Vector2(0, -84 * scale), Vector2(width + 120, 32 * scale));
        Text(maker, "a Tarnwick game", 22.0f * scale, false, Rgba8(110, 116, 136));
    }
}

// One child per layout, named by it; the splash switches on the screen's.
void BuildLayoutVariants(GameObject* container, bool maker) {
    struct Variant {
        const char* layout;
        float scale;
        float y;
    };
    // The names come from the constants PreloadManager itself uses, because a variant is found by
    // its object's name; a new layout needs an entry here too. The scale sizes the mark or the
    // badge's text, and y lifts the mark above the centre.
    const Variant variants[] = {
        {PreloadManager::ScreenLayouts::Portrait_4x3, 1.1f, 40.0f},
        {PreloadManager::ScreenLayouts::Portrait_16x9, 1.0f, 60.0f},
        {PreloadManager::ScreenLayouts::Portrait_19_5x9, 1.0f, 80.0f},
        {PreloadManager::ScreenLayouts::Portrait_4_3x3, 1.1f, 40.0f},
        {PreloadManager::ScreenLayouts::Landscape_16x9, 0.9f, 30.0f},
        {PreloadManager::ScreenLayouts::Landscape_16x10, 0.9f, 30.0f},
    };
    // Every variant is built and none is switched off here; choosing among them is left to
    // PreloadManager.
    for (const Variant& v : variants) {
        GameObject* child = UiObject(v.layout, container);
        Stretch(child);
        if (maker) {
            GameObject* mark = UiObject("Mark", child);
            Place(mark, Vector2(0.5f, 0.5f), Vector2(0, v.y), Vector2(480, 260));
            BuildMark(mark, v.scale, true);
        } else {
            // The partner's badge, small, at the foot of the screen.
            GameObject* badge = UiObject("Badge", child);
            // The badge hangs from the bottom edge, so the variant's y plays no part; its scale
            // changes only the font, for example 22 * 0.9 = 19.8 in landscape.
            Place(badge, Vector2(0.5f, 0.0f), Vector2(0, 150), Vector2(220, 40));
            Text(badge, "with our partners", 22.0f * v.scale, false, Rgba8(140, 146, 166));
        }
    }
}

// The root holds two branches, the logos and the load bar, each with a fade-out of its own, so
// that the manager can end them separately.
void BuildPreloadScene() {
    GameObject* root = UiObject("Preload", nullptr);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // A high order draws the splash over canvases with a lower one while the main scene loads
    // beside it.
    canvas->SetSortingOrder(100);
    root->AddComponent<engine::ui::CanvasScaler>();

    // Everything but the load bar fades out with the logos, so the board shows
    // through as the splash goes.
    GameObject* logos = UiObject("Logos", root);
    Stretch(logos);
    auto* logosOut = Fade(logos, 1.0f, 0.0f);

    GameObject* background = UiObject("Background", logos);
    Stretch(background);
    auto* bg = background->AddComponent<engine::ui::Image>();
    // The colour changes only from top to bottom, so a bitmap 8 pixels wide is enough to stretch
    // over the whole screen.
    bg->sprite = engine::Sprite::FromBitmap(
        *engine::Art::Gradient(8, 256, engine::Paint::Vertical(kBackgroundTop, kBackgroundBottom)));
    bg->raycastTarget = false;

    GameObject* maker = UiObject("TarnwickLogos", logos);
    Stretch(maker);
    // The maker's logos start fully transparent and stay so until the manager plays this tween.
    auto* makerIn = Fade(maker, 0.0f, 1.0f);
    BuildLayoutVariants(maker, true);

    GameObject* partner = UiObject("QvLogos", logos);
    Stretch(partner);
    BuildLayoutVariants(partner, false);

    // The load bar: a pill track and its fill.
    GameObject* bar = UiObject("LoadBar", root);
    Place(bar, Vector2(0.5f, 0.0f), Vector2(0, 240), Vector2(320, 16));
    auto* barOut = Fade(bar, 1.0f, 0.0f);
    SlicedImage(bar, engine::Art::SlicedRoundedRect(8.0f, engine::Paint::Solid(kTrack)));
    GameObject* fill = UiObject("Fill", bar);
    Stretch(fill);
    auto* fillImage = fill->AddComponent<engine::ui::Image>();
    fillImage->sprite = engine::Sprite::FromBitmap(
        *engine::Art::Pill(320, 16, engine::Paint::Horizontal(kPrimary, Rgba8(104, 134, 236))));
    // A filled image shows only the share given by fillAmount, so 0.25 reveals a quarter of the
    // pill without squeezing its rounded end. It starts at 0 so that the bar is empty before the
    // first progress arrives.
    fillImage->type = engine::ui::Image::Type::Filled;
    fillImage->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0.0f;
    fillImage->raycastTarget = false;

    // The busy indicator shown while the splash waits out its minimum time.
    GameObject* loader = UiObject("Loader", logos);
    // Sits 60 units above the load bar's position but belongs to the logos, so it fades with them
    // and not with the bar.
    Place(loader, Vector2(0.5f, 0.0f), Vector2(0, 300), Vector2(40, 40));
    auto* ring = loader->AddComponent<engine::ui::Image>();
    ring->sprite = engine::Sprite::FromBitmap(*engine::Art::Ring(80, 8.0f, engine::Paint::Solid(kPrimary)));
    ring->raycastTarget = false;
    // A disc in the background's colour hides a piece of the ring. A whole ring would look still
    // while turning; as a child, the disc travels round with it.
    GameObject* gap = UiObject("Gap", loader);
    Place(gap, Vector2(0.5f, 1.0f), Vector2(0, -4), Vector2(12, 12));
    auto* gapImage = gap->AddComponent<engine::ui::Image>();
    gapImage->sprite = engine::Sprite::FromBitmap(*engine::Art::Circle(24, engine::Paint::Solid(kBackgroundTop)));
    gapImage->raycastTarget = false;
    auto* spin = loader->AddComponent<CorvitLib::Tween::TweenRotation>();
    spin->GetTween().from = engine::Vector3(0, 0, 0);
    // A full turn ends in the pose it began with, so the loop has no visible jump.
    spin->GetTween().to = engine::Vector3(0, 0, -360);
    spin->mode = CorvitLib::Tween::TweenBehaviour::Mode::Loop;
    spin->duration = 0.9f;
    // Hidden at first; the manager receives the pointer below to switch it on.
    loader->SetActive(false);

    // The manager's other references stay null here, appleTween among them, which its settings
    // allow.
    auto* preload = root->AddComponent<PreloadManager>();
    preload->tarnwickTween = makerIn;
    preload->twLogoTweenOut = logosOut;
    preload->loadBarTween = barOut;
    preload->loader = loader;
    preload->tarnWickLogos = maker;
    preload->qvLogos = partner;
    preload->loadFillImage = fillImage;
}

// Hooks are optional: an empty one is skipped, which leaves a bare main scene with camera, events,
// audio, Main and the menus' root.
void BuildMainScene(const StartupScenes::Contents& contents) {
    GameObject* camera = GameObject::Create("Main Camera");
    auto* cam = camera->AddComponent<engine::Camera>();
    // Matches the top of the splash's gradient. The culling mask set next is inverted, so this
    // camera draws the layers that are not the board's.
    cam->backgroundColor = ToColor(kBackgroundTop);
    // The board has a camera of its own.
    cam->cullingMask = ~ZLXBoardTemplates::BoardLayersMask();
    camera->AddComponent<MainCamera>();
    // Turns touches and clicks into pointer events for the menus and the board.
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // Runs before the menus' hook, so the navigator and global popups already exist when the menus
    // are built.
    if (contents.buildGlobal) contents.buildGlobal();

    // The audio manager exists before Main starts, which starts the music.
    GameAudio::CreateManager(nullptr);

    GameObject* main = GameObject::Create("Main");
    // The measuring label is made first because Main receives it within the very call that adds
    // the component, not by a later assignment.
    engine::TextRenderer* pieceLabel = ZLXBoardBuilder::PieceLabelMeasure(main);
    main->AddComponentWith<Main>([pieceLabel](Main& m) { m.utilPieceLabel = pieceLabel; });

    GameObject* menus = GameObject::Create("MainController");
    // The controller is attached before the hook runs, so menu code can already find it on the
    // root.
    menus->AddComponent<MainController>();
    if (contents.buildMenus) contents.buildMenus(*menus);
}

void BuildGameScene(const StartupScenes::Contents& contents) {
    GameObject* root = GameObject::Create("GameController");
    auto* game = root->AddComponent<GameController>();
    // The hook needs a live controller. If adding it gave null or left the root destroyed, nothing
    // is built on it.
    if (contents.buildGame && game && !root->destroyed()) contents.buildGame(*game);
}

}  // namespace

void StartupScenes::Register(Contents contents) {
    // Both lambdas share one Contents, so the hooks outlive this call and stay available however
    // often a scene is built. Whatever a hook captures must live as long as the registrations do.
    auto shared = std::make_shared<Contents>(std::move(contents));
    engine::SceneManager::RegisterScene(GameScenes::Preload, [] { BuildPreloadScene(); });
    engine::SceneManager::RegisterScene(GameScenes::Main, [shared] { BuildMainScene(*shared); });
    engine::SceneManager::RegisterScene(GameScenes::Game, [shared] { BuildGameScene(*shared); });
}

// This state is not owned by any scene, so unloading scenes does not clear it, and a second start
// in the same process would inherit the first one's values.
void StartupScenes::ResetGameState() {
    LevelContext::Reset();
    GameContext::Reset();
    Services::Reset();
    PackRepository::Reset();
    TokenRepository::Reset();
    SpecialEventRepository::Reset();
    SpecialEventsManager::Reset();
    Translation::Reset();
    PackCache::SetPackSerializer(nullptr);
    GameTime::ResetDate();
    // The flag is static and outlives any Main object; left true, the next start would take the
    // daily puzzle as already generated.
    Main::easyDailyPuzzleGenerated = false;
    AppConfig::Unload();
    ChapterConfig::Unload();
}

}  // namespace zelto::inline shell
