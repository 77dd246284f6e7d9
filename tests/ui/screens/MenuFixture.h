#pragma once
// The menus as the game composes them (MenuScene::Build under a menus' root)
// over the global popups, a loaded player data, the shipped translation table
// and, on request, a manifest of chosen chapters. The clock is stepped, taps
// and keys are injected, sounds are recorded.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/ChapterConfig.h"
#include "config/DebugFlags.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/Translation.h"
#include "content/ZLXPackSerializer.h"
#include "core/screens/UIScreenController.h"
#include "engine/core/Application.h"
#include "ui/PopupsFixture.h"
#include "ui/screens/MenuScene.h"
#include "ui/screens/TitleUI.h"
#include "ui/screens/UIScreen_Title.h"
#include "ui/screens/UIScreen_Welcome.h"

using namespace zelto;

namespace uitest {

class MenuTest : public PopupsTest {
protected:
    using UIScreenController = Tarnwick::ZeltoCore::UIScreenController;

    void SetUp() override {
        PopupsTest::SetUp();
        Translation::Init("en");
        zelto::ui::TitleUI::ResetGame();
        zelto::ui::TitleUI::Install();
    }
    void TearDown() override {
        zelto::ui::TitleUI::ResetGame();
        DebugFlags::ALWAYS_SHOW_COIN_PROMO = false;
        DebugFlags::ALWAYS_SHOW_VALUE_BUNDLE = false;
        PackRepository::Reset();
        PackCache::SetPackSerializer(nullptr);
        PackServerConfig::Unload();
        ChapterConfig::Unload();
        Translation::Reset();
        PopupsTest::TearDown();
    }

    // The menus' root with every screen and the entry object.
    void BuildMenus() {
        menus = engine::GameObject::Create<engine::ui::RectTransform>("MainController", nullptr);
        zelto::ui::MenuScene::Build(menus, zelto::ui::MenuStyle::Light());
        engine.Step(kStep);
    }

    // A manifest of `chapters` classic chapters of `puzzles` puzzles each; the
    // packs themselves are not needed by the menus.
    void UseChapters(int chapters, int puzzles) {
        platform::Storage::SetContentPath(dir / "content");
        std::string json = R"({"modified": 1, "packs": [)";
        for (int i = 0; i < chapters; ++i) {
            if (i) json += ",";
            json += R"({"id": "classic_)" + std::to_string(i) + R"(", "name": "n", "totalPuzzles": )" +
                    std::to_string(puzzles) + "}";
        }
        json += "]}";
        testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "manifests" / "manifest_t.json", json);
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        auto config = std::make_unique<PackServerConfig>();
        config->manifestEndpoints = {{"t", "/manifests/t"}};
        PackServerConfig::Set(std::move(config));
        ChapterConfig::Set(std::make_unique<ChapterConfig>());
        PackRepository::Reset();
        testsupport::LogCapture quiet;  // the packs themselves are missing
        PackRepository::LoadAsync();
        ASSERT_EQ(PackRepository::numPacks(), chapters);
    }

    static zelto::ui::UIScreen_Title* Title() { return UIScreenController::GetScreen<zelto::ui::UIScreen_Title>(); }
    static bool TitleOpen() { return UIScreenController::IsOpen<zelto::ui::UIScreen_Title>(); }
    static bool WelcomeOpen() { return UIScreenController::IsOpen<zelto::ui::UIScreen_Welcome>(); }

    // Opens the title at once, without a bundle offer.
    zelto::ui::UIScreen_Title* OpenTitle() {
        zelto::ui::UIScreen_Title* title = Title();
        title->hasShownBundle = true;
        zelto::ui::TitleUI::hasLoaded = true;
        zelto::ui::TitleUI::Enter(std::nullopt);
        engine.Step(kStep);
        return title;
    }

    static std::string TextOf(const engine::Weak<zelto::ui::LocalizedLabel>& label) {
        return label.Get() && label->mainText() ? label->mainText()->text() : std::string();
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }

    engine::GameObject* menus = nullptr;
};

}  // namespace uitest
