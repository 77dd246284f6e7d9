/*
 * Checks which header is the active one and what its counters show as the player's balance
 * changes. Enabled headers behave like a stack: the last enabled is active, and disabling one
 * activates the header that is then on top, which rereads its values and clears running flights.
 * The tests make the shown number differ from the stored balance of 120 on purpose, so that a
 * refresh can be seen. The remaining tests cover silent grants, the counter texts, the free coin
 * dot and a header that exists before the registry does.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "config/GameTime.h"
#include "ui/PopupsFixture.h"
#include "ui/kit/UIBlinger.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"

using namespace zelto;

using namespace zelto::ui;

namespace {

class UIGlobalHeaderTest : public uitest::PopupsTest {
protected:
    void SetUp() override {
        uitest::PopupsTest::SetUp();
        screen = PopupParts::Stretch("Screen", nullptr)->gameObject();
        PopupParts::ScreenCanvas(screen, engine::ui::RenderMode::ScreenSpaceOverlay);
        SetCoins(120);
    }
    void TearDown() override {
        // The permission is static and would otherwise carry over into the next test.
        UIGlobalHeader::SetAllowFreeCoinNotification(false);
        uitest::PopupsTest::TearDown();
    }
    UIGlobalHeader* MakeHeader() {
        UIGlobalHeader* header = UIGlobalHeader::Create(screen, PopupStyle::Light());
        engine.Step(kStep);
        return header;
    }
    static std::string Coins(UIGlobalHeader* h) { return h->coinValue->text(); }
    // A flight in progress, to see whether an activation clears it.
    void StartFlight() {
        // Needs an active header, since its coin target is where the tokens go. Both callbacks are
        // null because only the running flight matters here.
        blinger()->Bling(blinger()->tokens.coin, 12, {0, 0}, UIGlobalHeader::active()->coinBlingTarget, nullptr,
                         nullptr);
        engine.Step(kStep);
        ASSERT_TRUE(blinger()->isBlinging());
    }
    static UIBlinger* blinger() { return UIGlobal::Blinger(); }

    engine::GameObject* screen = nullptr;
};

TEST_F(UIGlobalHeaderTest, TheLastEnabledHeaderIsActiveAndActivationRefreshesAndClears) {
    UIGlobalHeader* a = MakeHeader();
    UIGlobalHeader* b = MakeHeader();
    EXPECT_EQ(UIGlobalHeader::active(), b);
    EXPECT_EQ(UIGlobal::Header(), b);
    EXPECT_TRUE(b->isShowingCoins());

    // Disabling the top one hands the role back, refreshed, flights cleared.
    a->IncrementCoins(5);
    StartFlight();
    b->gameObject()->SetActive(false);
    EXPECT_EQ(UIGlobalHeader::active(), a);
    // IncrementCoins(5) had raised the text to 125 without touching the balance, so 120 shows that
    // activation read the balance again.
    EXPECT_EQ(Coins(a), "120");
    EXPECT_FALSE(blinger()->isBlinging());

    // Disabling one below the top keeps the top active and activates it again.
    b->gameObject()->SetActive(true);
    engine.Step(kStep);
    b->IncrementCoins(5);
    StartFlight();
    // The top header does not change here, yet it is activated anew: its 125 goes back to 120 and
    // the flight is cleared.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(UIGlobalHeader::active(), b);
    EXPECT_EQ(Coins(b), "120");
    EXPECT_FALSE(blinger()->isBlinging());

    b->gameObject()->SetActive(false);
    EXPECT_EQ(UIGlobalHeader::active(), nullptr);
}

// A silent grant changes the balance but not the text. The 30 coins show up only as IncrementCoins
// adds 10 and then 20, from 120 to 150. The ordinary grant of 5 and the spending of 55 show at
// once, as 155 and 100.
TEST_F(UIGlobalHeaderTest, SilentGrantsWaitForTheirTokens) {
    UIGlobalHeader* h = MakeHeader();
    ASSERT_EQ(Coins(h), "120");
    data->EarnCoins(30, true);
    EXPECT_EQ(Coins(h), "120");
    h->IncrementCoins(10);
    h->IncrementCoins(20);
    EXPECT_EQ(Coins(h), "150");
    data->EarnCoins(5, false);
    EXPECT_EQ(Coins(h), "155");
    data->SpendCoin(55);
    EXPECT_EQ(Coins(h), "100");
    EXPECT_EQ(h->currentCoins(), 100);
}

TEST_F(UIGlobalHeaderTest, CountersShowTheirTexts) {
    UIGlobalHeader* h = MakeHeader();
    for (auto [value, text] : std::vector<std::pair<int, std::string>>{{25, "+25"}, {-40, "-40"}, {0, "+0"}}) {
        h->PlayCoinsAddedAnimation(value);
        EXPECT_EQ(h->coinsAddedValue->text(), text);
        engine.Step(kStep);
        // The state's time has to be near 0 after every value, so each call restarts the animation
        // even when the previous one is still playing.
        EXPECT_TRUE(h->coinsAddedAnimator->GetCurrentAnimatorStateInfo(0).IsName(UIGlobalHeader::kAddedState));
        EXPECT_LT(h->coinsAddedAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f)
            << "played from its start";
    }

    EXPECT_FALSE(h->noAds->activeSelf()) << "no ad-free days: no counter";
    data->AddAdFreeDays(3, false);
    EXPECT_TRUE(h->noAds->activeSelf());
    EXPECT_EQ(h->noAdsValue->text(), "3D");
    // Adds 7 to the 3 already shown, in the text alone; the stored days are not changed by this
    // call.
    h->IncrementNoAds(7);
    EXPECT_EQ(h->noAdsValue->text(), "10D");
}

TEST_F(UIGlobalHeaderTest, TheFreeCoinDotFollowsTheRuleOncePerSecond) {
    UIGlobalHeader* h = MakeHeader();
    GameTime::AddOffset(std::chrono::duration_cast<TimeSpan>(std::chrono::hours(24)));
    // Slightly more than a second, so the once-per-second check has run at least once with the
    // clock a day ahead.
    engine.RunFor(1.1f, kStep);
    EXPECT_FALSE(h->coinNotification->activeSelf()) << "not allowed on this screen";
    UIGlobalHeader::SetAllowFreeCoinNotification(true);
    // No engine step lies between the setter and this check, so the setter itself has to refresh
    // the dot.
    EXPECT_TRUE(h->coinNotification->activeSelf()) << "a change refreshes at once";
    UIGlobalHeader::SetAllowFreeCoinNotification(false);
    EXPECT_FALSE(h->coinNotification->activeSelf());
}

TEST_F(UIGlobalHeaderTest, AHeaderWaitsForTheRegistryBeforeItActivates) {
    engine::Destroy(global->gameObject());
    // Destroy takes effect during the step, so only after it is the registry really gone.
    engine.Step(kStep);
    ASSERT_FALSE(UIGlobal::hasInstance());
    UIGlobalHeader* h = MakeHeader();
    // Waiting longer does not activate the header as long as there is no registry to register
    // with.
    engine.RunFor(0.2f, kStep);
    EXPECT_FALSE(h->isShowingCoins());
    UIGlobal::Create(nullptr, PopupStyle::Light());
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_TRUE(h->isShowingCoins());
    EXPECT_EQ(Coins(h), "120");
}

}  // namespace
