// The composed game after a puzzle of chapter 1, with the welcome offer over
// and an interstitial due: the first ad opportunity of the run makes the
// remove-ads offer, closing it plays the local advert, and the advert's show
// and close are recorded in ads.jsonl before the next puzzle loads. With the
// stand-in told not to fill, the next puzzle loads without either.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "config/GameTime.h"
#include "e2e/GameFixture.h"
#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/ads/LocalAdvert.h"
#include "platform/prefs/Preferences.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Busy.h"
#include "ui/store/UIPopup_RemoveAds.h"
#include "utility/Services.h"

using namespace zelto;

namespace e2e {
namespace {

using platform::LocalAdMediation;
using zelto::ui::UIGlobal;

class AdvertAfterPuzzleTest : public GameFixture {
protected:
    void TearDown() override {
        platform::AdMediation::Install(nullptr);
        platform::TrackingAuthorisation::Install(nullptr);
        GameTime::ResetDate();
        GameFixture::TearDown();
    }

    // From the first start to the first puzzle of chapter 1, days after the
    // first launch (the welcome offer is over, the pacing allows an ad).
    void StartInChapterOne() {
        platform::AdMediation::Install(std::make_unique<LocalAdMediation>());
        StartUp();
        GameTime::AddOffset(std::chrono::hours(24 * 5));
        Services::Get<IPlayerData>().SetClassicData({1, 0, 0});
        const ZLXGameModel* before = player.model();
        ASSERT_TRUE(Main::LoadLatestClassicPuzzle(false));
        ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
        ASSERT_EQ(LevelContext::current().packIndex, 1);
    }
    // Plays every phrase of the puzzle on the board (the results then wait for their continue tap).
    void FinishThePuzzle() {
        const ZLXGameModel* puzzle = player.model();
        for (int phrase = 0; phrase < 12; ++phrase) {
            ASSERT_TRUE(player.PlayPhrase()) << "phrase " << phrase;
            const auto& result = LevelContext::current().result;
            if (result && result->didCompletePuzzle) return;
            ASSERT_TRUE(player.WaitForPhrase(puzzle, phrase + 1, 15.0f));
        }
        FAIL() << "the puzzle never completed";
    }
    // "request"/"report" names of ads.jsonl ("show", "closed") for `unit`.
    static std::vector<std::string> Recorded(const std::string& unit) {
        std::vector<std::string> names;
        for (const auto& line : testsupport::ReadJsonLines(LocalAdMediation::File())) {
            if (line.value("unit", "") != unit) continue;
            if (line.contains("request")) names.push_back(line["request"].get<std::string>());
            if (line.contains("report")) names.push_back(line["report"].get<std::string>());
        }
        return names;
    }
    static bool Shown(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
};

TEST_F(AdvertAfterPuzzleTest, TheFirstOpportunityOffersThenTheAdvertPlays) {
    StartInChapterOne();
    FinishThePuzzle();
    const ZLXGameModel* solved = player.model();
    ASSERT_TRUE(TapToContinue()) << "the results never offered their continue";
    auto* offer = UIGlobal::RemoveAds();
    ASSERT_TRUE(engine.RunUntil([&] { return offer->isOpen(); }, 5.0f)) << "no remove-ads offer after the puzzle";
    Picture("ads_remove_ads_offer");
    offer->OnClick_Close();
    ASSERT_TRUE(engine.RunUntil([] { return Shown("LocalAdvert/Card"); }, 3.0f)) << "the advert never played";
    EXPECT_TRUE(UIGlobal::BusyIndicator()->isOpen());
    ASSERT_TRUE(engine.RunUntil([] { return Shown("LocalAdvert/Card/Panel/Close"); }, 4.0f));
    Picture("ads_local_advert");
    engine::GameObject::Find("LocalAdvert")->GetComponent<platform::LocalAdvert>()->Close();
    ASSERT_TRUE(player.WaitForNewModel(solved, 20.0f)) << "the next puzzle never loaded";
    EXPECT_FALSE(UIGlobal::BusyIndicator()->isOpen());
    const auto recorded = Recorded("interstitial");
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "show"), recorded.end());
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "closed"), recorded.end());
}

TEST_F(AdvertAfterPuzzleTest, WithoutFillTheNextPuzzleLoadsWithoutAnAdvert) {
    platform::Preferences::SetString(LocalAdMediation::kModeKey, "no_fill");
    StartInChapterOne();
    FinishThePuzzle();
    const ZLXGameModel* solved = player.model();
    ASSERT_TRUE(TapToContinue()) << "the results never offered their continue";
    ASSERT_TRUE(player.WaitForNewModel(solved, 20.0f)) << "the next puzzle never loaded";
    EXPECT_FALSE(UIGlobal::RemoveAds()->isOpen());
    EXPECT_FALSE(Shown("LocalAdvert/Card"));
    const auto recorded = Recorded("interstitial");
    EXPECT_EQ(std::find(recorded.begin(), recorded.end(), "show"), recorded.end());
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "load_failed"), recorded.end());
}

}  // namespace
}  // namespace e2e
