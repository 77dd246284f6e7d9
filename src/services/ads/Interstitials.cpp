/*
 * Decides at each gate pass between going straight on, making the remove-ads offer and showing an
 * interstitial. DisplayAdvertIfRequired applies the skip rules and counts the passes that remain;
 * Show then hands the continuation to the shared AdShowFlow. The service's closed and show-failed
 * reports reach OnComplete, which ends the flow and runs that continuation. Load-failed reports
 * drive a retry loop whose delay grows until an ad is ready.
 */
#include "services/ads/Interstitials.h"

#include <string>
#include <utility>

#include "config/BusinessModelConfig.h"
#include "config/DebugFlags.h"
#include "engine/core/Log.h"
#include "engine/scene/Weak.h"
#include "playerdata/PlayerData.h"
#include "services/ads/Adverts.h"
#include "services/gameservice/GameService.h"
#include "services/sharing/StoreRating.h"
#include "shell/level/LevelContext.h"
#include "ui/popups/UIGlobal.h"
#include "ui/store/UIPopup_RemoveAds.h"

namespace zelto::inline services {

namespace {

// Without player data the player counts as not VIP.
bool IsVIP() {
    const PlayerData* data = PlayerData::Current();
    return data && data->IsVIP();
}

}  // namespace

Interstitials::Interstitials()
    : flow_(*this, AdShowFlow::Texts{"Interstitials::InterstitialAdReadyEvent", "Interstitials::User Cancelled",
                                     "Interstitials::DoInterstitalComplete",
                                     "Interstitials::DoInterstitalComplete: Close busy indicator",
                                     "Interstitials::DoInterstitalComplete: Invoking callback"}) {}

void Interstitials::Init() {
    Subscribe();
}

void Interstitials::OnEnable() {
    Subscribe();
}

void Interstitials::Subscribe() {
    platform::IAdMediation& service = platform::AdMediation::Get();
    // Called from many places, so it does nothing while the reports of the same service are still
    // active. readyReport_ stands for the whole set here.
    if (subscribedTo_ == &service && readyReport_.Active()) return;
    subscribedTo_ = &service;
    // Old subscriptions go first, otherwise each report would be handled twice after a new
    // subscription.
    reports_.Clear();
    engine::Weak<Interstitials> self(this);
    // A ready ad resets the count, so the next failure is retried without delay.
    readyReport_ = service.onInterstitialReady.Subscribe([self] {
        if (Interstitials* i = self.Get()) i->_retryCount = 0;
    });
    reports_ += service.onInterstitialLoadFailed.Subscribe([self](int code, const std::string& description) {
        engine::Log::Info("Interstitials::InterstitialOnAdLoadFailed, code: " + std::to_string(code) +
                          ", description : " + description);
        if (Interstitials* i = self.Get()) i->StartRoutine(i->HandleLoadFailed());
    });
    reports_ +=
        service.onInterstitialOpened.Subscribe([] { engine::Log::Info("Interstitials::InterstitialOnAdOpened"); });
    reports_ +=
        service.onInterstitialClicked.Subscribe([] { engine::Log::Info("Interstitials::InterstitialOnAdClicked"); });
    reports_ += service.onInterstitialShowSucceeded.Subscribe([] { AdShowFlow::RecordPlayDate(); });
    reports_ += service.onInterstitialShowFailed.Subscribe([self](int code, const std::string& description) {
        engine::Log::Info("Interstitials::InterstitialOnAdShowFailed, code :  " + std::to_string(code) +
                          ", description : " + description);
        // A failed show ends like a closed one, so the game goes on either way.
        if (Interstitials* i = self.Get()) i->OnComplete();
    });
    reports_ += service.onInterstitialClosed.Subscribe([self] {
        // Recorded at the show and again here, so the last play date ends up as the moment the ad
        // closed.
        AdShowFlow::RecordPlayDate();
        if (Interstitials* i = self.Get()) i->OnComplete();
    });
}

void Interstitials::OnComplete() {
    engine::Log::Info("Interstitials::HandleInterstitialComplete");
    // With the switch on only the player's cancel ends the flow.
    if (DebugFlags::FORCE_ADS_FAIL_TO_COMPLETE) return;
    flow_.Complete(kCompleteDelay);
}

bool Interstitials::IsLoaded() const {
    // In placeholder mode an ad counts as loaded at all times, so the gate can be passed without
    // the service.
    return _placeholderMode || platform::AdMediation::Get().IsInterstitialReady();
}

void Interstitials::Load() {
    if (_placeholderMode) return;
    Subscribe();
    engine::Log::Info("Interstitials::Load");
    platform::AdMediation::Get().LoadInterstitial();
}

engine::Routine Interstitials::HandleLoadFailed() {
    engine::Log::Info("Interstitials::HandleLoadFailed");
    // The delay uses the count before it is raised: count 0 waits 0 s, 1 waits 5 s, 2 waits 10 s.
    co_await engine::WaitSeconds{static_cast<float>(_retryCount) * kRetryStepSeconds};
    ++_retryCount;
    Load();
}

bool Interstitials::IsOfferDue(int adCount, int first, int step) {
    if (adCount == first) return true;
    if (adCount <= first) return false;
    // With first 3 and step 4 the offer falls on passes 3, 7 and 11, as (7 - 3) % 4 is 0. Step 0
    // is ruled out before the remainder, which would otherwise divide by zero.
    return step == -1 || (step != 0 && (adCount - first) % step == 0);
}

bool Interstitials::ShouldShowAfter(ZLXGameMode gameMode) {
    if (DebugFlags::ADVERTS_INTERSTITIALS_DISSABLED) return false;
    // The store review takes the ad's place.
    if (StoreRating::ShouldRequestReview()) return false;
    // Test mode skips the chapter, daily and timer rules below, but not the two checks above.
    if (Adverts::TestMode()) return IsLoaded();
    PlayerData* data = PlayerData::Current();
    if (gameMode == ZLXGameMode::Classic) {
        // No ads in the first chapter.
        const LevelContext& level = LevelContext::current();
        if (level.result && level.result->packIndex == 0) return false;
    }
    if (gameMode == ZLXGameMode::Daily) {
        // None after the first daily puzzle completed on this device.
        if (!data || data->GetDailyPuzzleCompleteCount() <= 1) return false;
    }
    const AppTimers* timers = data ? data->appTimers() : nullptr;
    // Time left on the interstitial timer blocks the ad; without timers this rule does not apply.
    if (timers && timers->NextInterstitial() > TimeSpan::zero()) return false;
    return IsLoaded();
}

void Interstitials::DisplayAdvertIfRequired(ZLXGameMode gameMode, const std::string& packId,
                                            IAdverts::PuzzleContext puzzleContext, std::function<void()> Next,
                                            bool wasPurchased) {
    Subscribe();
    const PlayerData* data = PlayerData::Current();
    const bool testMode = Adverts::TestMode();
    // ShouldShowAfter is asked only after a puzzle, so a pass in a context other than these two
    // ignores the pacing rules. Test mode lifts the VIP exemption but not the one for a purchased
    // chapter.
    const bool skip = (!testMode && IsVIP()) || puzzleContext == IAdverts::PuzzleContext::BeforePuzzle ||
                      (puzzleContext == IAdverts::PuzzleContext::AfterPuzzle && !ShouldShowAfter(gameMode)) ||
                      (!packId.empty() && data && data->HasPurchasedChapter(packId)) || wasPurchased;
    if (skip) {
        if (Next) Next();
        return;
    }
    // Counts each pass that was not skipped, even when no ad turns out to be loaded.
    ++_sessionAdCount;
    const BusinessModelConfig& config = BusinessModelConfig::Get();
    // A pass whose offer is not allowed still uses up its number: with first 3 and step 4, a
    // refusal at 3 moves the offer to 7.
    const bool offerAllowed = data && (!data->HasWelcomeBundleAvailable() || data->CanAffordAdFreeDay());
    if (IsLoaded() && (testMode || !IsVIP()) && offerAllowed &&
        IsOfferDue(_sessionAdCount, config.FirstAdsOffOfferAdNumber, config.SubsequenctAdsOffOfferAdNumber)) {
        OfferThenShow(std::move(Next));
        return;
    }
    StartRoutine(Show(std::move(Next)));
}

void Interstitials::OfferThenShow(std::function<void()> Next) {
    engine::Weak<Interstitials> self(this);
    auto afterOffer = [self, Next = std::move(Next)] {
        // A player who bought ad-free days in the offer goes on without the ad.
        Interstitials* interstitials = self.Get();
        // VIP status is read again because the offer may have changed it. If this object is gone,
        // Next still runs so that the game does not stall.
        if (interstitials && !IsVIP()) {
            interstitials->StartRoutine(interstitials->Show(Next));
        } else if (Next) {
            Next();
        }
    };
    if (zelto::ui::UIPopup_RemoveAds* offer = zelto::ui::UIGlobal::RemoveAds()) {
        offer->OpenPopup(std::move(afterOffer));
    } else {
        // Without the popup the ad follows directly.
        afterOffer();
    }
}

engine::Routine Interstitials::Show(std::function<void()> onComplete) {
    engine::Log::Info("Interstitials::Show");
    // Read before the access point is hidden, so that the wrapper brings it back only if it was
    // visible.
    const bool accessPointShowing = GameService::isShowingAccessPoint;
    GameService::ShowGlobalAchievementAccessPoint(false);
    auto wrapper = [accessPointShowing, onComplete = std::move(onComplete)] {
        if (accessPointShowing) GameService::ShowGlobalAchievementAccessPoint(true);
        if (onComplete) onComplete();
    };
    // Routines with owning arguments are made before they are awaited: an
    // argument built inside a co_await expression is not safe with g++ 12.
    if (_placeholderMode) {
        engine::Routine placeholder = flow_.Placeholder(std::move(wrapper), &AdShowFlow::RecordPlayDate);
        co_await std::move(placeholder);
    } else if (IsLoaded()) {
        engine::Routine start = flow_.Start(std::move(wrapper), [] {
            // With the switch on no ad is requested, and the busy indicator stays until the player
            // cancels, which is possible from 4 s on.
            if (!DebugFlags::FORCE_ADS_FAIL_TO_START) platform::AdMediation::Get().ShowInterstitial();
        });
        // This wait ends once the cancel is armed or the show is no longer pending, not when the
        // ad closes; the wrapper is run by the flow's completion.
        co_await std::move(start);
    } else {
        // The ad may be gone by now, for example after an offer; the caller then goes on at once
        // without a busy indicator.
        wrapper();
    }
}

}  // namespace zelto::inline services
