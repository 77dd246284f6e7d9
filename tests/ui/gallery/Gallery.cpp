/*
 * Renders each gallery scene headless, once per theme and screen size, and saves every frame as a
 * PNG. Render makes a renderer, a camera and a canvas with a gradient background, hands them to
 * the build callback as a Shot, lets the engine run and then captures the result. Builds lay out
 * their widgets with Column or Columns first, then Row and Caption inside the column they get
 * back. Each pass destroys its canvas and camera before the next one starts, so frames are
 * returned as bitmaps, not as live scenes.
 */
#include "ui/gallery/Gallery.h"

#include <utility>

#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace gallery {

using engine::GameObject;
using engine::Rgba8;
using engine::ui::RectTransform;

// The values are matched to Theme's fields by position. The ten colours share one type, so
// reordering those fields would still compile but swap colours silently; Light and Dark must
// follow any such change. The static keeps one theme alive for the whole run, which lets a Shot
// hold a reference to it.
const Theme& Light() {
    static const Theme theme{"light",
                             false,
                             Rgba8(252, 248, 240),
                             Rgba8(234, 230, 247),
                             Rgba8(255, 255, 255),
                             Rgba8(255, 253, 248),
                             Rgba8(38, 40, 58),
                             Rgba8(104, 106, 128),
                             Rgba8(91, 91, 214),
                             Rgba8(255, 255, 255),
                             Rgba8(240, 168, 40),
                             Rgba8(214, 72, 60)};
    return theme;
}

const Theme& Dark() {
    static const Theme theme{"dark",
                             true,
                             Rgba8(28, 34, 64),
                             Rgba8(10, 12, 22),
                             Rgba8(38, 44, 76),
                             Rgba8(52, 58, 96),
                             Rgba8(238, 240, 250),
                             Rgba8(164, 168, 196),
                             Rgba8(118, 118, 240),
                             Rgba8(255, 255, 255),
                             Rgba8(255, 190, 72),
                             Rgba8(236, 96, 84)};
    return theme;
}

// Only names the folder; Render creates it before the first picture is saved.
std::filesystem::path OutputFolder() {
    return std::filesystem::path(ZELTO_BINARY_DIR) / "gallery";
}

RectTransform* Column(const Shot& shot, float margin) {
    GameObject* go = GameObject::Create<RectTransform>("Column", shot.canvas);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    // With the anchors stretched to the parent's corners, the size delta is the difference from
    // the parent's size: a margin of 32 on a parent 540 wide leaves 476.
    rt->SetSizeDelta({-2 * margin, -2 * margin});
    rt->SetAnchoredPosition({0, 0});
    auto* layout = go->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = 24;
    // Rows keep the heights they ask for through their LayoutElement instead of sharing out the
    // spare height.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = true;
    layout->childControlWidth = true;
    return rt;
}

// Answers one column in portrait and two in landscape, so callers must check the size before using
// a second one. On a parent 960 wide with a margin of 32, each column is 480 - 48 = 432 wide; the
// shift of 8 towards the middle puts them at 32 to 464 and 496 to 928, leaving 32 at both edges
// and between them.
std::vector<RectTransform*> Columns(const Shot& shot, float margin) {
    RectTransform* first = Column(shot, margin);
    if (shot.portrait()) return {first};
    RectTransform* second = Column(shot, margin);
    first->SetAnchors({0, 0}, {0.5f, 1});
    second->SetAnchors({0.5f, 0}, {1, 1});
    first->SetSizeDelta({-1.5f * margin, -2 * margin});
    second->SetSizeDelta({-1.5f * margin, -2 * margin});
    first->SetAnchoredPosition({margin / 4, 0});
    second->SetAnchoredPosition({-margin / 4, 0});
    return {first, second};
}

RectTransform* Row(RectTransform* column, const std::string& name, float height) {
    GameObject* go = GameObject::Create<RectTransform>(name, column->gameObject());
    auto* element = go->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredHeight(height);
    // The minimum equals the preferred height, so the row offers no smaller size to a crowded
    // column.
    element->SetMinHeight(height);
    return static_cast<RectTransform*>(go->transform());
}

// Adds a row of its own, so call it before the row it describes. Bottom alignment keeps the text
// close to that row.
engine::ui::Label* Caption(RectTransform* column, const std::string& text, const Theme& theme) {
    RectTransform* row = Row(column, "Caption", 28);
    auto* label = row->gameObject()->AddComponent<engine::ui::Label>();
    label->SetText(text);
    label->fontSize = 22;
    label->enableWordWrapping = false;
    label->verticalAlignment = engine::ui::VerticalAlign::Bottom;
    label->SetColor(engine::Color::FromBytes(theme.muted.r, theme.muted.g, theme.muted.b, 255));
    return label;
}

std::vector<engine::Bitmap> UiGallery::Render(const std::string& name, const Build& build, float settleSeconds) {
    std::vector<engine::Bitmap> frames;
    std::filesystem::create_directories(OutputFolder());
    const std::pair<int, int> sizes[] = {{540, 960}, {960, 540}};
    // Theme outside, size inside: this nesting gives the frame order that kLightPortrait to
    // kDarkLandscape index.
    for (const Theme* theme : {&Light(), &Dark()}) {
        for (auto [width, height] : sizes) {
            engine::RendererSettings settings;
            settings.headless = true;
            settings.width = width;
            settings.height = height;
            auto renderer = engine::SdlRenderer::Create(settings);
            if (!renderer) {
                ADD_FAILURE() << "no headless renderer for the gallery";
                // Returns the frames made so far, so callers must check for four before indexing.
                return frames;
            }
            // Set before the canvas is made, so that the scene is built for this picture's size.
            engine::Screen::SetSize(width, height);

            GameObject* camera = GameObject::Create("Main Camera");
            camera->SetTag("MainCamera");
            camera->transform()->SetPosition(engine::Vector3(0, 0, -10));
            camera->AddComponent<engine::Camera>()->backgroundColor = engine::Color::black();

            engine::ui::Canvas* canvas = MakeCanvas("Canvas");
            auto* background =
                MakeRect("Background", canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                    ->gameObject()
                    ->AddComponent<engine::ui::RawImage>();
            background->texture = std::make_shared<engine::Texture2D>(engine::Bitmap(*engine::Art::Gradient(
                54, 96, engine::Paint::Vertical(theme->backgroundTop, theme->backgroundBottom))));

            build(Shot{canvas->gameObject(), *theme, width, height});
            // A settle time of zero or less still runs one default step, so the scene has had a
            // frame before it is captured.
            engine.RunFor(settleSeconds > 0 ? settleSeconds : engine::Engine::kDefaultStep);

            engine::Bitmap frame = engine::RenderPipeline::Capture(*renderer);
            const auto file = OutputFolder() / (name + "_" + theme->name + "_" + std::to_string(width) + "x" +
                                                std::to_string(height) + ".png");
            EXPECT_TRUE(frame.SavePng(file)) << file;
            frames.push_back(std::move(frame));

            // Only the canvas and the camera go here. Root objects a build creates beside them
            // stay until the build removes them, as Hud does at its start. The step that follows
            // lets the destruction finish before the next pass creates objects of the same names.
            engine::Destroy(canvas->gameObject());
            engine::Destroy(camera);
            engine.Step();
        }
    }
    return frames;
}

}  // namespace gallery
