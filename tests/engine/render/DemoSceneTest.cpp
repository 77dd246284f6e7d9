/*
 * Runs whole scenes through the headless SDL renderer and checks the resulting pictures. The first
 * test builds one object per kind of renderer, lets the engine run for a moment, captures a 540 x
 * 960 frame, saves it and samples pixels at projected world positions. The second runs game time
 * through the screenshot helper and reads the written file back. Sorting layers must be set and
 * the components configured before the engine steps, because the frame shows the state at the end
 * of the run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextRenderer.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;

class DemoScene : public testsupport::EngineFixture {
protected:
    // Screen and SortingLayers are static state shared by the whole process, so the layer order
    // set here would otherwise reach the tests that run next.
    void TearDown() override {
        Screen::Reset();
        SortingLayers::Reset();
    }
};

// Builds a small scene of every kind of renderer, renders it headless and
// writes the picture for people to look at.
TEST_F(DemoScene, RendersEveryKindOfRendererToAPng) {
    SortingLayers::SetOrder({"Background", "Default", "PiecePlaced", "PieceActive", "PieceFX"});
    RendererSettings settings;
    settings.headless = true;
    auto renderer = SdlRenderer::Create(settings);
    ASSERT_TRUE(renderer);

    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    Camera* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 8;  // 60 px per unit on a 960 px screen
    cam->backgroundColor = Color::FromBytes(250, 246, 238);

    // Background gradient.
    auto* bg = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
    // 54 x 96 pixels at 6 pixels per unit make 9 x 16 units, just what the camera shows: 16 units
    // high at size 8, and 540 / 60 = 9 wide.
    bg->sprite =
        Sprite::FromBitmap(*Art::Gradient(54, 96, Paint::Vertical(Rgba8(252, 248, 240), Rgba8(232, 228, 246))), 6.0f);
    bg->SetSortingLayerName("Background");

    // A sliced card with its shadow.
    const Rgba8 shadowColour(0, 0, 0, 60);
    GameObject* card = GameObject::Create("Card");
    card->transform()->SetPosition(Vector3(0, 4.2f, 0));
    auto* shadow = GameObject::Create("Shadow", card)->AddComponent<SpriteRenderer>();
    const SlicedImage shadowArt = Art::SlicedShadow(24, 10, shadowColour);
    shadow->sprite = Sprite::FromArt(shadowArt, 60);
    shadow->drawMode = SpriteDrawMode::Sliced;
    // The padding is in art pixels, so it is divided by the 60 pixels per unit and added on both
    // sides. Without it the soft rim would eat into the 7.5 x 3.5 card area instead of lying
    // around it.
    shadow->SetSize(Vector2(7.5f + 2 * shadowArt.padding / 60, 3.5f + 2 * shadowArt.padding / 60));
    shadow->transform()->SetLocalPosition(Vector3(0, -0.12f, 0));
    auto* panel = GameObject::Create("Panel", card)->AddComponent<SpriteRenderer>();
    panel->sprite = Sprite::FromArt(
        Art::SlicedRoundedRect(24, Paint::Solid(Rgba8::White()), 2, Paint::Solid(Rgba8(226, 222, 214))), 60);
    panel->drawMode = SpriteDrawMode::Sliced;
    panel->SetSize(Vector2(7.5f, 3.5f));
    // Orders within the layer stack the card: the shadow stays at the default, the panel is 1 and
    // the labels are 2.
    panel->SetSortingOrder(1);

    // Positions are local, so a label moves, and on the tile also turns, with its parent. The text
    // is returned because a caller may still have to change its layer.
    auto label = [&](const char* name, const char* text, Vector3 at, float size, bool bold, GameObject* parent) {
        auto* t = GameObject::Create(name, parent)->AddComponent<TextRenderer>();
        t->SetText(text);
        t->fontSize = size;
        t->bold = bold;
        t->color = Color::FromBytes(38, 40, 58);
        t->transform()->SetLocalPosition(at);
        t->SetSortingOrder(2);
        return t;
    };
    label("Heading", "Zelto Phrases", Vector3(0, 0.75f, 0), 0.62f, true, card);
    label("Body", "Drag the pieces into words", Vector3(0, -0.1f, 0), 0.4f, false, card);
    label("Hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 123 \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D", Vector3(0, -0.85f, 0),
          0.4f, false, card);

    // A rotated tile with its letter.
    TileShape tileSpec;
    tileSpec.size = 120;
    tileSpec.fill = Rgba8(255, 214, 120);
    GameObject* tile = GameObject::Create("Tile");
    tile->transform()->SetPosition(Vector3(-2.2f, -0.8f, 0));
    tile->transform()->SetLocalEulerAngles(Vector3(0, 0, 15));
    auto* tileSprite = tile->AddComponent<SpriteRenderer>();
    tileSprite->sprite = Sprite::FromBitmap(*Art::Tile(tileSpec), 60);
    tileSprite->SetSortingLayerName("PieceActive");
    auto* letter = label("Letter", "Z", Vector3(0, 0, 0), 1.24f, true, tile);
    // Order 2 counts only within a layer. Left in the default layer, the letter would be drawn
    // before the tile, which is in the later PieceActive layer, and be hidden by it.
    letter->SetSortingLayerName("PieceActive");

    // A mesh: a triangle fan in three colours.
    auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
    mesh->transform()->SetPosition(Vector3(2.2f, -0.8f, 0));
    mesh->mesh = std::make_shared<Mesh>();
    mesh->mesh->vertices = {Vector3(0, 1.1f, 0), Vector3(-1, -0.7f, 0), Vector3(1, -0.7f, 0)};
    mesh->mesh->colors32 = {Rgba8(230, 80, 70), Rgba8(70, 160, 230), Rgba8(90, 190, 110)};
    mesh->mesh->triangles = {0, 1, 2};

    // A particle burst.
    GameObject* burst = GameObject::Create("Burst");
    burst->transform()->SetPosition(Vector3(0, -4.5f, 0));  // before it plays: particles stay where they start
    auto* fx = burst->AddComponentWith<ParticleSystem>([](ParticleSystem& p) {
        p.bursts = {{0.0f, 40}};
        p.duration = 1;
        p.startLifetimeMin = 0.8f;
        p.startLifetimeMax = 1.2f;
        p.startSpeedMin = 1.5f;
        p.startSpeedMax = 3.0f;
        p.startSizeMin = 0.15f;
        p.startSizeMax = 0.3f;
        p.startColor = Color::FromBytes(255, 170, 60);
        p.randomSeed = 11;
        p.SetSortingLayerName("PieceFX");
    });

    // 0.3 seconds is well below the shortest lifetime of 0.8, so the burst's 40 particles are
    // still alive when the frame is taken and counted.
    engine.RunFor(0.3f, 1.0f / 60.0f);
    const Bitmap frame = RenderPipeline::Capture(*renderer);
    ASSERT_EQ(frame.Width(), 540);
    ASSERT_EQ(frame.Height(), 960);
    // The picture goes to the build directory rather than a TempDir so that it is still there
    // after the test.
    const std::filesystem::path out = std::filesystem::path(ZELTO_BINARY_DIR) / "demo_scene.png";
    ASSERT_TRUE(frame.SavePng(out));

    // The card is white at its middle, its text dark; the mesh, the tile and
    // the burst show their colours where they stand.
    auto pixel = [&](Vector3 world) {
        // Screen points count y upwards from the bottom, bitmap rows downwards from the top, hence
        // the flip. World (3.4, 4.2) gives screen (474, 732) and so row 227.
        const Vector3 s = cam->WorldToScreenPoint(world);
        return frame.At(static_cast<int>(s.x), 960 - 1 - static_cast<int>(s.y));
    };
    // x 3.4 is inside the card's half width of 3.75 but to the right of the text, so plain panel
    // shows.
    EXPECT_EQ(pixel(Vector3(3.4f, 4.2f, 0)), Rgba8::White());
    // The heading sits at 4.2 + 0.75 = 4.95 in world units. Its row is scanned for dark pixels
    // instead of one point being sampled, since the exact place of the glyph strokes depends on
    // the font.
    int ink = 0;
    for (int x = 100; x < 440; ++x)
        if (frame.At(x, static_cast<int>(960 - cam->WorldToScreenPoint(Vector3(0, 4.95f, 0)).y)).r < 90) ++ink;
    EXPECT_GT(ink, 20);
    // This point is 0.5 above the mesh's origin, where the top vertex weighs two thirds and the
    // others a sixth each. Red comes to about 180, well under the background's, so a missing mesh
    // would fail the test.
    const Rgba8 meshColour = pixel(Vector3(2.2f, -0.3f, 0));
    EXPECT_GT(meshColour.r + meshColour.g + meshColour.b, 200);
    EXPECT_LT(meshColour.r, 200);
    // Down and to the right of the tile's centre, clear of the letter, the fill colour shows. The
    // tolerances leave room for shading and filtering.
    const Rgba8 tileColour = pixel(Vector3(-2.2f + 0.6f, -0.8f - 0.6f, 0));
    EXPECT_NEAR(tileColour.r, 255, 3);
    EXPECT_NEAR(tileColour.b, 120, 12);
    EXPECT_GT(fx->particleCount(), 30);
}

}  // namespace

namespace {

using namespace engine;

class ScreenshotRun : public testsupport::EngineFixture {};

TEST_F(ScreenshotRun, RunsSimulatedTimeThenWritesTheFrame) {
    RendererSettings settings;
    settings.headless = true;
    settings.width = 60;
    settings.height = 40;
    auto renderer = SdlRenderer::Create(settings);
    ASSERT_TRUE(renderer);
    GameObject* camObject = GameObject::Create("Camera");
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    Camera* cam = camObject->AddComponent<Camera>();
    // Size 2 shows 4 units on 40 pixels, so the 1-unit square covers about 10 x 10 pixels round
    // the centre (30, 20), and (2, 2) stays background.
    cam->orthographicSize = 2;
    cam->backgroundColor = Color::black();
    // A white square that appears once a second of game time has passed.
    auto* sr = GameObject::Create("Square")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromBitmap(Bitmap(10, 10, Rgba8::White()), 10);
    sr->SetEnabled(false);
    // Sits on the camera object because the square's own renderer starts disabled. The target is
    // assigned right after the component is added, before the run starts, so Update() has it from
    // the first step.
    struct Reveal : Component {
        SpriteRenderer* target = nullptr;
        void Update() override {
            if (Time::time() >= 1.0f) target->SetEnabled(true);
        }
    };
    camObject->AddComponent<Reveal>()->target = sr;

    testsupport::TempDir dir;
    // 1.5 seconds is past the reveal at 1.0, so a white centre proves that the frame was drawn
    // after the simulated time and not before it.
    ASSERT_TRUE(Screenshot::RunAndCapture(engine, *renderer, 1.5f, dir / "shot.png"));
    EXPECT_NEAR(Time::time(), 1.5f, 0.02f);
    const Bitmap shot = Bitmap::LoadFile(dir / "shot.png");
    ASSERT_EQ(shot.Width(), 60);
    EXPECT_EQ(shot.At(30, 20), Rgba8::White());
    EXPECT_EQ(shot.At(2, 2), Rgba8::Black());

    testsupport::LogCapture log;
    EXPECT_FALSE(Screenshot::Capture(*renderer, dir.Path()));  // a folder is no file
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Screenshot::Capture()"));
}

}  // namespace
