/*
 * Builds a small scene of UI and world objects, dumps it to JSON and parses that text again to
 * check paths, components, screen rectangles, sorting, text and active flags. The screen is 1080 x
 * 1920, twice the 540 x 960 design the canvas scales from, so canvas sizes double in the expected
 * pixels. At the end the dump goes to disk, once to a file and once to a folder, which has to fail
 * with a logged error.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SceneTreeDump.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;
using Json = engine::json::Json;

class SceneTreeDumpTest : public uitest::UiTest {};

// Searches depth first, a parent before its children, and returns the first match or null. Each
// object's whole path is compared, so the path is never split. The result points into the objects
// passed in and is valid only as long as they are.
const Json* FindByPath(const Json& objects, const std::string& path) {
    for (const Json& o : objects) {
        if (o["path"] == path) return &o;
        if (const Json* found = FindByPath(o["children"], path)) return found;
    }
    return nullptr;
}

TEST_F(SceneTreeDumpTest, WritesEachObjectWithWhatATestNeedsToFindIt) {
    SceneManager::RegisterScene("scene_dump", [] {});
    SceneManager::LoadScene("scene_dump");
    engine.Step();
    Screen::SetSize(1080, 1920);
    SortingLayers::SetOrder({"Default", "UI"});
    auto* canvas = MakeCanvas();
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(3);
    auto* menu = MakeRect("Menu", canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* play = MakeRect("Play", menu->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 88});
    play->gameObject()->AddComponent<ui::Image>();
    auto* label = MakeRect("Text", play->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                      ->gameObject()
                      ->AddComponent<ui::Label>();
    label->SetText("Play \"now\"");
    // Hidden has a rect but no image or label, and is switched off; the dump still has to list it.
    GameObject* hidden = GameObject::Create<ui::RectTransform>("Hidden", menu->gameObject());
    hidden->SetActive(false);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 0, -10));
    cam->AddComponent<Camera>()->orthographicSize = 8;  // 120 px per unit on 1920 px
    auto* piece = GameObject::Create("Piece")->AddComponent<SpriteRenderer>();
    piece->sprite = Sprite::FromBitmap(Bitmap(100, 100, Rgba8::White()), 100);  // 1 x 1 units
    // The centre lands at 540 + 120 = 660 pixels and the sprite is 120 wide, so its left edge is
    // at 600, the 540 + 60 expected below.
    piece->transform()->SetPosition(Vector3(1, 0, 0));
    piece->SetSortingOrder(7);
    GameObject* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    engine.Step();

    const std::optional<Json> doc = engine::json::Parse(ui::SceneTreeDump::ToJson(), "dump");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["screen"]["width"], 1080);
    const Json& scenes = (*doc)["scenes"];
    // Stops the test on a wrong count, since both scenes are indexed below.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["name"], "scene_dump");
    EXPECT_EQ(scenes[1]["objects"][0]["name"], "Kept");  // the kept objects' scene comes last

    const Json* p = FindByPath(scenes[0]["objects"], "Canvas/Menu/Play");
    ASSERT_NE(p, nullptr);
    // Arrays compare in order, so the rect transform has to come before the image.
    EXPECT_EQ((*p)["components"], Json::array({"RectTransform", "Image"}));
    EXPECT_EQ((*p)["active"], true);
    // 300 x 88 canvas units, 100 above the bottom centre, at scale 2 in screen pixels.
    EXPECT_NEAR((*p)["rect"]["x"].get<double>(), 540 - 300, 0.01);
    EXPECT_NEAR((*p)["rect"]["y"].get<double>(), 200, 0.01);
    EXPECT_NEAR((*p)["rect"]["width"].get<double>(), 600, 0.01);
    EXPECT_NEAR((*p)["rect"]["height"].get<double>(), 176, 0.01);
    EXPECT_EQ((*p)["sortingLayer"], "UI");  // the canvas that draws it
    EXPECT_EQ((*p)["sortingOrder"], 3);
    const Json* t = FindByPath(scenes[0]["objects"], "Canvas/Menu/Play/Text");
    ASSERT_NE(t, nullptr);
    // The quotes have to survive both the escaping in the dump and the parsing here.
    EXPECT_EQ((*t)["text"], "Play \"now\"");
    const Json* h = FindByPath(scenes[0]["objects"], "Canvas/Menu/Hidden");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ((*h)["active"], false);
    EXPECT_EQ((*h)["activeInHierarchy"], false);
    EXPECT_FALSE(h->contains("text"));
    EXPECT_FALSE(h->contains("sortingLayer"));

    const Json* w = FindByPath(scenes[0]["objects"], "Piece");
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR((*w)["rect"]["x"].get<double>(), 540 + 60, 0.01);
    EXPECT_NEAR((*w)["rect"]["width"].get<double>(), 120, 0.01);
    EXPECT_EQ((*w)["sortingLayer"], "Default");
    EXPECT_EQ((*w)["sortingOrder"], 7);

    testsupport::TempDir dir;
    ASSERT_TRUE(ui::SceneTreeDump::Write(dir / "tree.json"));
    EXPECT_TRUE(engine::json::Parse(testsupport::ReadFile(dir / "tree.json"), "file"));
    // The capture starts before the failing call so that it sees the error.
    testsupport::LogCapture log;
    EXPECT_FALSE(ui::SceneTreeDump::Write(dir.Path()));  // a folder is no file
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SceneTreeDump::Write()"));
}

}  // namespace
