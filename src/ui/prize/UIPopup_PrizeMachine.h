#pragma once
// The prize machine: hands out the prize a solve has earned. The opener
// (the results panel for a daily puzzle or an event, the chapter-complete
// screen for a chapter) opens it with a prize pool, the spot where the
// capsule waits and its own continue action; the opener's tap asks it to
// Collect: the capsule glides to its presentation spot and opens, a prize is
// drawn from the pool and corrected by the hint caps, and its item shows with
// a collect button. Collecting grants the rewards to the player data at
// once, silently, before their tokens fly to the coin header, the ad-free
// counter or the popup's clue and powerup badges; then the popup closes and
// the Collect callback runs.
//
//   auto* machine = UIGlobal::PrizeMachine();
//   machine->OpenPopup(pool, capsuleSpot, [this] { OnClick_Continue(); });
//   ...  machine->Collect([this] { ... next step ... });
//
// The back key: while an opening runs it presses the collect button when the
// prize waits for it and does nothing otherwise; on a capsule still waiting
// to be opened it runs the opener's continue action; once the capsule is open
// it closes the popup. A second Collect while an opening runs is ignored, so
// one opening draws and grants one prize. An empty pool, or a drawn id
// without a prize or an item, is logged: nothing is granted, the popup closes
// and the callback runs.
//
// The capsule's glide is timed by the engine's frame time.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UIPrizeItem;
class UIPrizeRig;

class UIPopup_PrizeMachine : public UIPopup {
public:
    using PrizeSettings = AppConfig::PrizeSettings;
    using PrizePool = PrizeSettings::PrizePool;
    using PrizeType = PrizeSettings::PrizeType;

    // What the caps look at.
    struct HintState {
        bool clueTutorialDone = true;
        bool powerupTutorialDone = true;
        int clues = 0;
        int powerups = 0;
    };

    // Designer-set references.
    engine::Weak<engine::GameObject> backgroundRoot;
    engine::Weak<engine::GameObject> rewardRoot;
    engine::Weak<engine::GameObject> prizeRoot;
    engine::Weak<engine::ui::Image> background;
    std::shared_ptr<engine::Sprite> tokenClue;
    std::shared_ptr<engine::Sprite> tokenPowerup;
    std::shared_ptr<engine::Sprite> tokenAdFree;
    // The footer's hint badges: the count each shows and its picture.
    engine::Weak<engine::ui::Label> costClue;
    engine::Weak<engine::ui::Label> costPowerup;
    engine::Weak<engine::ui::Image> costClueImage;
    engine::Weak<engine::ui::Image> costPowerupImage;
    engine::Weak<engine::ui::RectTransform> clueBlingTarget;
    engine::Weak<engine::ui::RectTransform> powerupBlingTarget;
    engine::Weak<CorvitLib::Tween::TweenGroup> footerBackgroundTween;
    engine::Weak<CorvitLib::Tween::TweenGroup> footerClueTween;
    engine::Weak<CorvitLib::Tween::TweenGroup> footerPowerupTween;
    engine::Weak<engine::ui::RectTransform> prizeRigRoot;
    engine::Weak<engine::ui::RectTransform> prizePresentationTarget;
    engine::Weak<UIPrizeRig> prizeRig;
    engine::Weak<engine::GameObject> collectButton;

    // Designer values.
    float prizeTransitionDuration = 0.48f;
    engine::AnimationCurve prizeTransitionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float prizeStartSize = 0.6f;
    float collectHoldSeconds = 1.0f;
    // Where the prize card and the collect button sit, from the screen's
    // centre (the button from its bottom in portrait), by orientation.
    engine::Vector2 rewardOffsetPortrait{0, 40};
    engine::Vector2 collectOffsetPortrait{0, 200};
    engine::Vector2 rewardOffsetLandscape{-170, 0};
    engine::Vector2 collectOffsetLandscape{270, 0};
    float footerHideSeconds = 0.5f;

    // State.
    std::vector<engine::Weak<UIPrizeItem>> prizeItems;
    std::map<std::string, engine::Weak<UIPrizeItem>> prizeItemLookup;
    PrizePool currentPrizePool;
    engine::Weak<engine::ui::RectTransform> prizeSourceTransform;
    bool isWaitingForCollect = false;
    engine::RoutineHandle openingGiftRoutine;
    // Draws the prize id; tests seed it.
    engine::Random random;

    // The popup's scene under `parent`, hidden. Its prize items are built
    // when it first wakes, one per configured prize, named by the prize id.
    static UIPopup_PrizeMachine* Create(engine::GameObject* parent, const PopupStyle& style);

    // Prepares and opens the popup for `prizePool` with the capsule at
    // `prizeLocation` (the screen centre without one). `openerContinue` is
    // what the back key runs on a capsule not opened yet: the opener's own
    // continue action, which collects.
    void OpenPopup(const PrizePool& prizePool, engine::Weak<engine::ui::RectTransform> prizeLocation,
                   std::function<void()> openerContinue);
    // Starts the opening; `callback` runs after the prize has been granted
    // and the popup has closed. Ignored while an opening runs.
    void Collect(std::function<void()> callback);
    void OnClick_Collect();
    void Back() override;
    void OnShow() override;

    bool isOpeningGift() const { return openingGiftRoutine.IsRunning(); }

    // The prize to give for `drawnId`: with the restrictions on, a hint prize
    // the player has not learnt the hint for, or whose hints would pass the
    // cap, becomes an override prize (the big one for 3 hints or more); the
    // powerup test comes second and wins.
    static std::string ResolvePrizeId(const PrizeSettings& settings, const std::string& drawnId, const HintState& hints,
                                      bool ignoreRestrictions);
    // The player's hint state from the player data (none: nothing learnt, 0 held).
    static HintState CurrentHintState();

protected:
    void Awake() override;

private:
    void BindItems();
    // Places the prize card and the collect button for the screen's orientation.
    void Layout();
    engine::Routine OpeningRoutine(std::function<void()> callback);
    engine::Routine CollectReward(engine::Weak<UIPrizeItem> item);
    // Draws and corrects the prize; none (logged) for an empty pool or an id
    // without a prize or an item.
    UIPrizeItem* ResolvePrize();
    void Finish(const std::function<void()>& callback);

    PopupStyle style_;
    std::function<void()> openerContinue_;
    int clueShown_ = 0;
    int powerupShown_ = 0;
};

}  // namespace zelto::inline ui
