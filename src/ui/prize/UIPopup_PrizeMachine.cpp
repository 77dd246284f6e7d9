/*
 * Runs the opening of a prize capsule, from its flight to the middle of the screen to the granted
 * reward. OpenPopup stores the pool, the start point and the opener, and OnShow places the
 * capsule. Collect then starts OpeningRoutine, which moves and opens the capsule, draws a prize,
 * waits for the player and hands over to CollectReward before Finish closes the popup and runs the
 * caller's callback. The routine and the input handlers meet in isWaitingForCollect, which
 * OnClick_Collect clears to let the routine go on.
 */
#include "ui/prize/UIPopup_PrizeMachine.h"

#include <algorithm>
#include <utility>

#include "config/DebugFlags.h"
#include "config/HintType.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/startup/MainController.h"
#include "ui/kit/KeyedText.h"
#include "ui/kit/ThemeManager.h"
#include "ui/kit/UIBlingToken.h"
#include "ui/kit/UIBlinger.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/prize/UIPrizeItem.h"
#include "ui/prize/UIPrizeRig.h"
#include "utility/Services.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

using PrizeSettings = AppConfig::PrizeSettings;
using PrizeType = PrizeSettings::PrizeType;

void Play(SoundscapeEvents e) {
    Services::Get<ISoundEvents>().Play(e);
}

void SetActive(const engine::Weak<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

// Returns the first match, or null for an unknown id. The pointer leads into settings.prizes and
// holds only while that list is unchanged.
const PrizeSettings::PrizeItem* FindPrize(const PrizeSettings& settings, const std::string& id) {
    for (const auto& prize : settings.prizes) {
        if (prize.id == id) return &prize;
    }
    return nullptr;
}

// A prize may list the same type more than once: clue rewards of 1 and 2 give 3. Without the type
// the sum is 0.
int SumOf(const PrizeSettings::PrizeItem& prize, PrizeType type) {
    int sum = 0;
    for (const auto& reward : prize.rewards) {
        if (reward.type == type) sum += reward.amount;
    }
    return sum;
}

bool Has(const PrizeSettings::PrizeItem& prize, PrizeType type) {
    return std::any_of(prize.rewards.begin(), prize.rewards.end(), [type](const auto& r) { return r.type == type; });
}

// A fading group on `go`: shown it fades in, hidden it fades out and
// switches `go` off.
CorvitLib::Tween::TweenGroup* FadeGroup(GameObject* go, float seconds) {
    go->AddComponent<engine::ui::CanvasGroup>();
    auto* fade = go->AddComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
    fade->GetTween().from = 0.0f;
    fade->GetTween().to = 1.0f;
    fade->duration = seconds;
    return go->AddComponent<CorvitLib::Tween::TweenGroup>();
}

// The background picture: a vertical gradient between two colours.
std::shared_ptr<engine::Sprite> Backdrop(engine::Rgba8 top, engine::Rgba8 bottom) {
    // The colour changes only from top to bottom, so a picture 8 pixels wide is enough to be
    // stretched over the screen.
    return engine::Sprite::FromBitmap(*engine::Art::Gradient(8, 256, engine::Paint::Vertical(top, bottom)));
}

engine::Rgba8 ToRgba(engine::Color c) {
    // Clamped first, because converting a float outside the byte's range is undefined. Adding 0.5
    // rounds to the nearest value: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes 255.5, cut to
    // 255.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(engine::Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return engine::Rgba8(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// The screen point of a rectangle's centre (the screen centre without one).
Vector2 ScreenPoint(const RectTransform* rect) {
    if (!rect) {
        return Vector2(static_cast<float>(engine::Screen::width()) / 2,
                       static_cast<float>(engine::Screen::height()) / 2);
    }
    const Vector3 p = UIBlingToken::ScreenPointOf(*rect);
    return Vector2(p.x, p.y);
}

// A footer badge: a disc with the hint's icon and the count beside it.
GameObject* Badge(UIPopup_PrizeMachine& popup, GameObject* footer, const PopupStyle& style, PrizeType type, float x) {
    // This flag chooses which of the popup's two sets of fields is filled. The conditional
    // expressions below name the member to assign to, so the clue and the powerup badge share one
    // piece of code.
    const bool clue = type == PrizeType::Clue;
    RectTransform* badge =
        PopupParts::Place(clue ? "Clue" : "Powerup", footer, Vector2(0.5f, 0.5f), Vector2(x, 0), Vector2(180, 88));
    badge->SetPivot(Vector2(0.5f, 0.5f));
    RectTransform* icon =
        PopupParts::Place("Icon", badge->gameObject(), Vector2(0, 0.5f), Vector2(0, 0), Vector2(72, 72));
    auto* image = icon->gameObject()->AddComponent<engine::ui::Image>();
    image->sprite = UIPrizeItem::IconOf(type, style);
    image->raycastTarget = false;
    RectTransform* countArea =
        PopupParts::Place("Count", badge->gameObject(), Vector2(1, 0.5f), Vector2(0, 0), Vector2(96, 72));
    engine::ui::Label* count = PopupParts::Text("Text", countArea->gameObject(), "0", style.heading, true, style.ink);
    (clue ? popup.costClue : popup.costPowerup) = count;
    (clue ? popup.costClueImage : popup.costPowerupImage) = image;
    (clue ? popup.clueBlingTarget : popup.powerupBlingTarget) = icon;
    CorvitLib::Tween::TweenGroup* tween = FadeGroup(badge->gameObject(), 0.25f);
    (clue ? popup.footerClueTween : popup.footerPowerupTween) = tween;
    // Starts off. CollectReward calls Show on the badge's tween when the prize holds this kind of
    // hint.
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

}  // namespace

// Swaps a drawn prize the player cannot use yet or has no room for. With a hintCap of 10 and 8
// clues, a prize of 3 clues would make 11, so it is replaced, and by the big override since its
// sum is at least 3. With 7 clues it makes exactly 10 and stays.
std::string UIPopup_PrizeMachine::ResolvePrizeId(const PrizeSettings& settings, const std::string& drawnId,
                                                 const HintState& hints, bool ignoreRestrictions) {
    const PrizeSettings::PrizeItem* prize = FindPrize(settings, drawnId);
    // An unknown id goes back unchanged, and ResolvePrize reports it when its own lookup fails.
    if (!prize || ignoreRestrictions) return drawnId;
    std::string id = drawnId;
    const auto replacement = [&](PrizeType type, bool learnt, int balance, int cap) {
        // A prize without this type is left alone, whatever the tutorial state or balance.
        if (!Has(*prize, type)) return;
        const int sum = SumOf(*prize, type);
        if (!learnt || balance + sum > cap) id = sum >= 3 ? settings.overrideBigPrizeId : settings.overridePrizeId;
    };
    // Both checks look at the prize that was drawn, not at a replacement. If both fail, the
    // powerup check runs second and its override is the one returned.
    replacement(PrizeType::Clue, hints.clueTutorialDone, hints.clues, settings.hintCap);
    replacement(PrizeType::Powerup, hints.powerupTutorialDone, hints.powerups, settings.powerupCap);
    return id;
}

UIPopup_PrizeMachine::HintState UIPopup_PrizeMachine::CurrentHintState() {
    PlayerData* data = PlayerData::Current();
    // Without player data both tutorials count as not done, so prizes with clues or powerups are
    // replaced unless restrictions are ignored.
    if (!data) return HintState{false, false, 0, 0};
    return HintState{data->HasCompletedHintTutorial(HintType::Clue), data->HasCompletedHintTutorial(HintType::Powerup),
                     data->GetClueBalance(), data->GetPowerupBalance()};
}

void UIPopup_PrizeMachine::Awake() {
    BindItems();
}

// Pairs each configured prize with its item in the scene by name: an item's game object carries
// the prize id. Missing items are built before the search, so that it finds them too. Without a
// reward root the lists stay as they are.
void UIPopup_PrizeMachine::BindItems() {
    GameObject* root = rewardRoot.Get();
    if (!root) return;
    const PrizeSettings& settings = AppConfig::Get().prizes;
    // One item per configured prize that has none yet.
    for (const auto& prize : settings.prizes) {
        if (!root->transform()->Find(prize.id)) UIPrizeItem::Build(root, style_, prize.id);
    }
    // Emptied first, so binding again does not list an item twice.
    prizeItems.clear();
    prizeItemLookup.clear();
    for (UIPrizeItem* item : root->GetComponentsInChildren<UIPrizeItem>(true)) {
        // Switched off before the data check, so an item with no configured prize stays hidden. It
        // also stays out of the lookup and cannot be drawn.
        item->gameObject()->SetActive(false);
        const std::string name = item->gameObject()->name();
        const PrizeSettings::PrizeItem* prize = FindPrize(settings, name);
        if (!prize) {
            engine::Log::Error("Missing prize item data for " + name);
            continue;
        }
        item->Load(*prize);
        prizeItems.emplace_back(item);
        prizeItemLookup[prize->id] = item;
    }
}

void UIPopup_PrizeMachine::OpenPopup(const PrizePool& prizePool, engine::Weak<RectTransform> prizeLocation,
                                     std::function<void()> openerContinue) {
    currentPrizePool = prizePool;
    prizeSourceTransform = std::move(prizeLocation);
    openerContinue_ = std::move(openerContinue);
    isWaitingForCollect = false;
    SetActive(backgroundRoot, false);
    SetActive(rewardRoot, false);
    SetActive(prizeRoot, false);
    SetActive(collectButton, false);
    SetActive(prizeRoot, true);
    if (UIPrizeRig* rig = prizeRig.Get()) rig->Reset();
    // Opened last, so OnShow finds the new source transform and not the one of the previous
    // opening.
    UIPopup::OpenPopup();
}

void UIPopup_PrizeMachine::Layout() {
    const bool portrait = engine::Screen::portrait();
    if (GameObject* rewards = rewardRoot.Get()) {
        static_cast<RectTransform*>(rewards->transform())
            ->SetAnchoredPosition(portrait ? rewardOffsetPortrait : rewardOffsetLandscape);
    }
    if (GameObject* button = collectButton.Get()) {
        auto* rt = static_cast<RectTransform*>(button->transform());
        // In portrait the button hangs on the bottom edge and extends upwards from its offset. In
        // landscape it is placed by its centre, relative to the middle of the screen. Equal
        // minimum and maximum anchors keep its size fixed.
        const Vector2 anchor = portrait ? Vector2(0.5f, 0) : Vector2(0.5f, 0.5f);
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(Vector2(0.5f, portrait ? 0.0f : 0.5f));
        rt->SetAnchoredPosition(portrait ? collectOffsetPortrait : collectOffsetLandscape);
    }
}

void UIPopup_PrizeMachine::OnShow() {
    UIPopup::OnShow();
    Layout();
    if (engine::ui::Image* picture = background.Get()) {
        const ThemeData* theme = nullptr;
        // The configured default theme comes first once the main controller is loaded. Otherwise,
        // or if no default is set, the active theme is used. With neither, the picture keeps the
        // sprite it has.
        if (MainController::isLoaded()) theme = AppConfig::Get().theme.defaultTheme.get();
        if (!theme) {
            if (const ThemeManager* manager = ThemeManager::Current()) theme = manager->activeTheme();
        }
        if (theme) picture->sprite = Backdrop(ToRgba(theme->backgroundTop), ToRgba(theme->backgroundBottom));
    }
    for (const auto& item : prizeItems) {
        if (UIPrizeItem* i = item.Get()) {
            // Every item starts hidden and at full size, whatever state the last opening left it
            // in.
            i->gameObject()->SetActive(false);
            i->transform()->SetLocalScale(Vector3::one());
        }
    }
    if (RectTransform* frame = prizeRigRoot.Get()) {
        const RectTransform* source = prizeSourceTransform.Get();
        const RectTransform* target = prizePresentationTarget.Get();
        // Starts at the place the opener named, else at the presentation target, else where the
        // capsule already is.
        Vector3 at = source ? source->position() : (target ? target->position() : frame->position());
        frame->SetPosition(at);
        Vector3 local = frame->localPosition();
        // The source may lie at another depth. Setting the local z to 0 puts the capsule back in
        // the plane of its parent.
        local.z = 0;
        frame->SetLocalPosition(local);
        // OpeningRoutine grows it from this size to 1 during the flight.
        frame->SetLocalScale(Vector3::one() * prizeStartSize);
    }
}

void UIPopup_PrizeMachine::Collect(std::function<void()> callback) {
    // A call during a running opening is dropped together with its callback. Finish clears the
    // handle, after which a new opening can start.
    if (isOpeningGift()) {
        engine::Log::Warning("UIPopup_PrizeMachine::Collect() ignored: an opening is running");
        return;
    }
    Play(SoundscapeEvents::PrizeMachineSpin);
    openingGiftRoutine = StartRoutine(OpeningRoutine(std::move(callback)));
}

engine::Routine UIPopup_PrizeMachine::OpeningRoutine(std::function<void()> callback) {
    SetActive(backgroundRoot, true);
    if (RectTransform* frame = prizeRigRoot.Get()) {
        // Both ends of the flight are read once, so the path stays a straight line even if the
        // target moves meanwhile.
        const Vector3 from = frame->position();
        const RectTransform* target = prizePresentationTarget.Get();
        const Vector3 to = target ? target->position() : from;
        if (UIPrizeRig* rig = prizeRig.Get()) rig->Present();
        // A duration of 0 or less takes one frame.
        const float duration = std::max(prizeTransitionDuration, 1e-4f);
        float elapsed = 0.0f;
        // Each pass waits a frame before it moves the capsule. With a duration of 0.5 s and 0.25 s
        // elapsed, the curve is read at 0.5. The last pass usually reads it a little beyond 1, and
        // the clamp on its result keeps the capsule from going past the target.
        while (elapsed < duration) {
            co_await engine::NextFrame{};
            elapsed += engine::Time::deltaTime();
            const float k = engine::Mathf::Clamp01(prizeTransitionCurve.Evaluate(elapsed / duration));
            // Fetched anew after each wait, since the capsule may be gone by then.
            if (RectTransform* f = prizeRigRoot.Get()) {
                f->SetPosition(Vector3::Lerp(from, to, k));
                f->SetLocalScale(Vector3::one() * engine::Mathf::Lerp(prizeStartSize, 1.0f, k));
            }
        }
    }
    if (UIPrizeRig* rig = prizeRig.Get()) co_await rig->Open();
    SetActive(rewardRoot, true);
    // The prize is drawn only now, so the tutorial state and balances it is checked against are
    // those of this moment.
    UIPrizeItem* item = ResolvePrize();
    if (!item) {
        // Even without a prize the popup closes and the callback runs, so the caller is not left
        // waiting.
        Finish(callback);
        co_return;
    }
    item->gameObject()->SetActive(true);
    Play(SoundscapeEvents::PrizeMachineFinish);
    // Set before the item's entrance, so the back key can already collect while it plays. In that
    // case the flag is false again afterwards and the button is never shown.
    isWaitingForCollect = true;
    co_await item->Show();
    if (isWaitingForCollect) SetActive(collectButton, true);
    // The condition is tested again and again until OnClick_Collect clears the flag.
    co_await engine::WaitWhile{[this] { return isWaitingForCollect; }};
    co_await CollectReward(engine::Weak<UIPrizeItem>(item));
    Finish(callback);
}

void UIPopup_PrizeMachine::Finish(const std::function<void()>& callback) {
    // Taken first: closing stops this popup's routines.
    const std::function<void()> then = callback;
    // The reference parameter leads to a value owned by OpeningRoutine, which may end with Close,
    // so only the copy is used from here on. The handle is cleared before the copy runs, so that a
    // callback may open the popup and call Collect again.
    openingGiftRoutine = engine::RoutineHandle{};
    isWaitingForCollect = false;
    SetActive(collectButton, false);
    // Skipped if the popup has been closed in the meantime.
    if (isOpen()) Close();
    SetActive(prizeRoot, false);
    if (then) then();
}

// Draws one id from the pool, applies the restrictions and returns its item. Each failure is
// logged and gives null, on which OpeningRoutine finishes without a grant.
UIPrizeItem* UIPopup_PrizeMachine::ResolvePrize() {
    const std::vector<std::string>& ids = currentPrizePool.prizeIds;
    if (ids.empty()) {
        engine::Log::Error("UIPopup_PrizeMachine::ResolvePrize() the prize pool is empty; nothing is granted");
        return nullptr;
    }
    // An id listed twice in the pool takes up two indices and so has more chances to be drawn.
    const std::string drawn = ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))];
    const PrizeSettings& settings = AppConfig::Get().prizes;
    const std::string id = ResolvePrizeId(settings, drawn, CurrentHintState(), DebugFlags::IGNORE_PRIZE_RESTRICTIONS);
    // Checked after the replacement, so an override id that matches no configured prize is caught
    // here too.
    if (!FindPrize(settings, id)) {
        engine::Log::Error("UIPopup_PrizeMachine::ResolvePrize() no prize " + id + "; nothing is granted");
        return nullptr;
    }
    // A configured prize can still lack an item, if none was bound or the bound one is gone.
    const auto found = prizeItemLookup.find(id);
    UIPrizeItem* item = found == prizeItemLookup.end() ? nullptr : found->second.Get();
    if (!item) engine::Log::Error("UIPopup_PrizeMachine::ResolvePrize() no prize item " + id + "; nothing is granted");
    return item;
}

engine::Routine UIPopup_PrizeMachine::CollectReward(engine::Weak<UIPrizeItem> item) {
    UIPrizeItem* prizeItem = item.Get();
    if (!prizeItem) co_return;
    // A copy, because the item may disappear during the waits below while the list of rewards is
    // still needed.
    const PrizeSettings::PrizeItem prize = prizeItem->prizeData;
    PlayerData* data = PlayerData::Current();
    UIGlobalHeader* header = UIGlobal::Header();
    // Tokens arrive over many frames, so their callbacks reach the header through this weak
    // reference.
    const engine::Weak<UIGlobalHeader> headerWatch = header;
    // The counters show the balances from before the grant.
    int frames = 0;
    bool hintShown = false;
    // These two numbers are what the labels display, not the balance. With 5 clues and a reward of
    // 3, the label starts at 5 and reaches 8 as the tokens' amounts are added, though the player
    // owns all 8 from the start.
    clueShown_ = data ? data->GetClueBalance() : 0;
    powerupShown_ = data ? data->GetPowerupBalance() : 0;
    if (auto* l = costClue.Get()) l->SetText(std::to_string(clueShown_));
    if (auto* l = costPowerup.Get()) l->SetText(std::to_string(powerupShown_));
    for (const auto& reward : prize.rewards) {
        switch (reward.type) {
            case PrizeType::Coin:
                if (header) header->ShowCoins();
                // Each coin or ad-free reward adds one frame of waiting before the flights: a
                // prize with one of each waits two.
                ++frames;
                break;
            case PrizeType::AdFreeHr:
                if (header) header->ShowNoAds();
                ++frames;
                break;
            case PrizeType::Clue:
            case PrizeType::Powerup: {
                if (auto* t = footerBackgroundTween.Get()) t->Show();
                auto& badge = reward.type == PrizeType::Clue ? footerClueTween : footerPowerupTween;
                if (auto* t = badge.Get()) t->Show();
                auto& picture = reward.type == PrizeType::Clue ? costClueImage : costPowerupImage;
                const int before = reward.type == PrizeType::Clue ? clueShown_ : powerupShown_;
                if (auto* i = picture.Get()) {
                    engine::Color c = i->color();
                    // The icon is half transparent while the player has none of this hint. The
                    // first amount a token adds makes it opaque.
                    c.a = before <= 0 ? 0.5f : 1.0f;
                    i->SetColor(c);
                }
                hintShown = true;
                break;
            }
        }
    }
    // Granted silently, all at once, before any token flies.
    int coinTotal = 0;
    // Stands before the first co_await of this routine, so closing the popup during the animation
    // cannot cost the player the reward.
    if (data) {
        for (const auto& reward : prize.rewards) {
            switch (reward.type) {
                case PrizeType::Coin:
                    data->EarnCoins(reward.amount, true);
                    coinTotal += reward.amount;
                    break;
                case PrizeType::Powerup:
                    data->EarnPowerups(reward.amount, true);
                    break;
                case PrizeType::AdFreeHr:
                    data->AddAdFreeDays(reward.amount, true);
                    break;
                case PrizeType::Clue:
                    data->EarnClues(reward.amount, true);
                    break;
            }
        }
    } else {
        engine::Log::Error("UIPopup_PrizeMachine::CollectReward() has no player data; nothing is granted");
    }
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};

    // The item may have gone during the waits. The reward is already granted, so only the
    // animation is given up.
    prizeItem = item.Get();
    if (!prizeItem) co_return;
    prizeItem->TransitionOutImmediate();
    const Vector2 from = ScreenPoint(static_cast<const RectTransform*>(prizeItem->transform()));
    const engine::Weak<GameObject> templates = prizeItem->blingerTemplate;
    UIBlinger* blinger = UIGlobal::Blinger();
    const engine::Weak<UIPopup_PrizeMachine> self = this;
    for (const auto& reward : prize.rewards) {
        // Without a blinger the flights are skipped and the routine carries on with the closing
        // steps.
        if (!blinger) break;
        switch (reward.type) {
            case PrizeType::Coin:
                blinger->Bling(
                    blinger->tokens.coin, reward.amount, from,
                    header ? header->coinBlingTarget : engine::Weak<RectTransform>(),
                    [headerWatch](int n) {
                        if (UIGlobalHeader* h = headerWatch.Get()) h->IncrementCoins(n);
                    },
                    nullptr);
                break;
            case PrizeType::AdFreeHr:
                blinger->Bling(
                    tokenAdFree ? tokenAdFree : blinger->tokens.adFree, reward.amount, from,
                    header ? header->noAdsBlingTarget : engine::Weak<RectTransform>(),
                    [headerWatch](int n) {
                        if (UIGlobalHeader* h = headerWatch.Get()) h->IncrementNoAds(n);
                    },
                    nullptr, templates);
                break;
            case PrizeType::Clue:
            case PrizeType::Powerup: {
                const bool clue = reward.type == PrizeType::Clue;
                blinger->Bling(
                    clue ? tokenClue : tokenPowerup, reward.amount, from, clue ? clueBlingTarget : powerupBlingTarget,
                    [self, clue](int n) {
                        UIPopup_PrizeMachine* p = self.Get();
                        if (!p) return;
                        int& shown = clue ? p->clueShown_ : p->powerupShown_;
                        shown += n;
                        if (auto* l = (clue ? p->costClue : p->costPowerup).Get()) l->SetText(std::to_string(shown));
                        if (auto* i = (clue ? p->costClueImage : p->costPowerupImage).Get()) {
                            engine::Color c = i->color();
                            c.a = 1.0f;
                            i->SetColor(c);
                        }
                    },
                    nullptr, templates);
                break;
            }
        }
    }
    const engine::Weak<UIBlinger> flights = blinger;
    // A blinger that is missing or gone ends the wait at once instead of holding the popup open.
    // Capturing flights by reference works because it lives in the routine's frame for the whole
    // wait.
    co_await engine::WaitWhile{[&flights] {
        const UIBlinger* b = flights.Get();
        return b && b->isBlinging();
    }};
    // Plays one animation for the sum of all coin rewards, once the flights are over.
    if (UIGlobalHeader* h = headerWatch.Get(); h && coinTotal > 0) h->PlayCoinsAddedAnimation(coinTotal);
    co_await engine::WaitSeconds{collectHoldSeconds};
    if (UIPrizeItem* i = item.Get()) i->gameObject()->SetActive(false);
    if (hintShown) {
        // All three are hidden together, including the badge that this prize may not have shown.
        for (auto* t : {footerBackgroundTween.Get(), footerClueTween.Get(), footerPowerupTween.Get()}) {
            if (t) t->Hide();
        }
        // Leaves time for the fade before Finish closes the popup.
        co_await engine::WaitSeconds{footerHideSeconds};
    }
}

// Grants nothing itself: clearing the flag releases OpeningRoutine, which then runs CollectReward.
// Both the button and the back key come through here.
void UIPopup_PrizeMachine::OnClick_Collect() {
    Play(SoundscapeEvents::PurchaseComplete);
    isWaitingForCollect = false;
    SetActive(collectButton, false);
}

void UIPopup_PrizeMachine::Back() {
    // While an opening runs, the back key collects if the prize is waiting and is otherwise
    // swallowed, so it cannot close the popup halfway.
    if (isOpeningGift()) {
        if (isWaitingForCollect) OnClick_Collect();
        return;
    }
    const UIPrizeRig* rig = prizeRig.Get();
    // An untouched capsule is not abandoned: the back key goes to the opener's continuation and
    // the popup stays open. Close is reached only when there is no rig or the rig has left its
    // initial state.
    if (rig && rig->GetIsInInitialState()) {
        if (openerContinue_) {
            // Copied: the opener may open the popup again from it.
            const std::function<void()> opener = openerContinue_;
            opener();
        } else {
            engine::Log::Warning("UIPopup_PrizeMachine::Back() has no opener to continue; the capsule stays");
        }
        return;
    }
    Close();
}

UIPopup_PrizeMachine* UIPopup_PrizeMachine::Create(GameObject* parent, const PopupStyle& style) {
    GameObject* root = PopupParts::PopupRoot("PrizeMachine", parent);
    // Switched off before the component is added. BindItems needs style_ and rewardRoot, which are
    // set further down, so Awake has to run after they are filled in.
    root->SetActive(false);
    auto* popup = root->AddComponent<UIPopup_PrizeMachine>();
    popup->style_ = style;
    const engine::Weak<UIPopup_PrizeMachine> self = popup;

    RectTransform* backdrop = PopupParts::Stretch("Background", root);
    // On a stretched rectangle the size delta is added to the parent's size, so the picture is 400
    // larger than the popup in both directions.
    backdrop->SetSizeDelta(Vector2(400, 400));
    popup->background = PopupParts::Fill(backdrop->gameObject(), engine::Rgba8::White(), true);
    // A first gradient from the popup style, which OnShow replaces when it finds a theme.
    popup->background->sprite = Backdrop(style.cover, style.card);
    RectTransform* dim = PopupParts::Stretch("Dim", backdrop->gameObject());
    // An alpha of 60 out of 255 darkens the picture by roughly a quarter.
    PopupParts::Fill(dim->gameObject(), engine::Rgba8(style.backdrop.r, style.backdrop.g, style.backdrop.b, 60), false);
    popup->backgroundRoot = backdrop->gameObject();

    UIGlobalHeader::Create(root, style);

    RectTransform* prizes = PopupParts::Stretch("Prize", root);
    popup->prizeRoot = prizes->gameObject();
    // Has no size, as only its position is used: it is the point the capsule flies to, 140 above
    // the centre.
    RectTransform* target = PopupParts::Place("PresentationTarget", prizes->gameObject(), Vector2(0.5f, 0.5f),
                                              Vector2(0, 140), Vector2(0, 0));
    target->SetPivot(Vector2(0.5f, 0.5f));
    popup->prizePresentationTarget = target;
    UIPrizeRigStyle rigStyle;
    rigStyle.bottom = style.primary;
    rigStyle.band = style.gold;
    rigStyle.glow = engine::Rgba8(style.gold.r, style.gold.g, style.gold.b, 70);
    RectTransform* frame = PopupParts::Place("RigRoot", prizes->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                             Vector2(rigStyle.size, rigStyle.size));
    // With the pivot in the centre, the capsule grows evenly to all sides while its scale changes
    // in flight.
    frame->SetPivot(Vector2(0.5f, 0.5f));
    popup->prizeRigRoot = frame;
    popup->prizeRig = UIPrizeRig::Build(frame->gameObject(), rigStyle);

    RectTransform* rewards = PopupParts::Stretch("Rewards", root);
    // Left empty here. BindItems adds the prize items below it.
    popup->rewardRoot = rewards->gameObject();

    // This position is only a start, as Layout sets anchors, pivot and offset at every show.
    RectTransform* buttonArea =
        PopupParts::Place("Collect", root, Vector2(0.5f, 0), Vector2(0, 220), Vector2(320, style.buttonHeight));
    engine::ui::Button* button = PopupParts::PillButton("Button", buttonArea->gameObject(), style,
                                                        PopupParts::ButtonKind::Primary, "", 320, [self] {
                                                            if (UIPopup_PrizeMachine* p = self.Get())
                                                                p->OnClick_Collect();
                                                        });
    // The pill is built with an empty text, and its caption is set by key.
    if (auto* label = button->gameObject()->GetComponentInChildren<LocalizedLabel>(true))
        KeyedText::Set(label, "prize_collect");
    popup->collectButton = buttonArea->gameObject();

    RectTransform* footer =
        PopupParts::Place("Footer", root, Vector2(0.5f, 0), Vector2(0, style.margin), Vector2(440, 120));
    PopupParts::RoundedFill(footer->gameObject(), style.cardRadius, style.card, 2.0f, style.cardBorder);
    popup->footerBackgroundTween = FadeGroup(footer->gameObject(), 0.25f);
    // Each badge is 180 wide and centred on its x. At -100 the clue badge spans -190 to -10, and
    // at 100 the powerup badge spans 10 to 190, which leaves a gap of 20 and fits the footer's
    // 440.
    Badge(*popup, footer->gameObject(), style, PrizeType::Clue, -100);
    Badge(*popup, footer->gameObject(), style, PrizeType::Powerup, 100);
    footer->gameObject()->SetActive(false);
    // The flying tokens use the same icons as the footer badges they land on.
    popup->tokenClue = UIPrizeItem::IconOf(PrizeType::Clue, style);
    popup->tokenPowerup = UIPrizeItem::IconOf(PrizeType::Powerup, style);
    return popup;
}

}  // namespace zelto::inline ui
