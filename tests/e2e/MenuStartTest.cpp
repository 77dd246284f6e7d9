// The whole game in-process on the stepped clock: the menus' first entry
// waits for the player data, and the player data always arrives, because
// the save store's wait for the cloud is bounded: a cloud that never answers
// still lets a first run reach the welcome screen and a returning player the
// title.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/screens/UIScreenController.h"
#include "e2e/GameFixture.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/cloud/CloudSavedGames.h"
#include "playerdata/SynchronisedData.h"
#include "shell/startup/GameScenes.h"
#include "support/TestSupport.h"
#include "ui/screens/UIScreen_Title.h"
#include "ui/screens/UIScreen_Welcome.h"
#include "utility/Services.h"

using namespace zelto;

namespace e2e {
namespace {

using Tarnwick::ZeltoCore::UIScreenController;

// Signed in, and never answers a request.
class SilentCloud : public platform::ICloudSavedGames, public platform::ISavedGameClient {
public:
    int requests = 0;
    bool IsAuthenticated() const override { return true; }
    void Authenticate(platform::SignInCallback) override { ++requests; }
    platform::ISavedGameClient* SavedGame() override { return this; }
    void OpenWithManualConflictResolution(const std::string&, platform::DataSource, bool, platform::ConflictCallback,
                                          platform::OpenCallback) override {
        ++requests;
    }
    void ReadBinaryData(const platform::SavedGameMetadata&, platform::ReadCallback) override { ++requests; }
    void CommitUpdate(const platform::SavedGameMetadata&, const platform::SavedGameMetadataUpdate&,
                      const platform::CloudBytes&, platform::CommitCallback) override {
        ++requests;
    }
};

class MenuStartTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto cloud = std::make_unique<SilentCloud>();
        silent = cloud.get();
        platform::CloudSavedGames::Install(std::move(cloud));
    }
    void TearDown() override {
        GameFixture::TearDown();
        platform::CloudSavedGames::Install(nullptr);
    }
    SilentCloud* silent = nullptr;
};

// A first run reaches the welcome screen, a returning player the title.
class MenuStartWithSave : public MenuStartTest, public testing::WithParamInterface<bool> {};

TEST_P(MenuStartWithSave, ACloudThatNeverAnswersStillLetsTheMenusComeUp) {
    const bool returning = GetParam();
    if (returning) {
        testsupport::WriteFile(data / "savegames" / "zeltophrases.save",
                               R"({"PROGRESS":{"ci":2,"pzi":1,"phi":0,"__ts":1}})");
    }
    engine::SceneManager::LoadScene(GameScenes::Preload);
    ASSERT_NO_FATAL_FAILURE(ReachMenus());
    EXPECT_GT(silent->requests, 0);
    EXPECT_TRUE(Services::Get<IPlayerData>().isInitialised());
    // The menus waited for the store's bounded wait for the cloud, no longer.
    EXPECT_GE(engine::Time::timeAsDouble(), SynchronisedData::INITIAL_SYNC_WAIT - 1.0);
    EXPECT_EQ(UIScreenController::IsOpen<zelto::ui::UIScreen_Title>(), returning);
    EXPECT_EQ(UIScreenController::IsOpen<zelto::ui::UIScreen_Welcome>(), !returning);
}

INSTANTIATE_TEST_SUITE_P(FirstRunAndReturning, MenuStartWithSave, testing::Bool());

}  // namespace
}  // namespace e2e
