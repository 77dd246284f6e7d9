/*
 * Shows one past day and sells or starts its puzzle. Load copies the day's state from the player
 * data and the repositories into the flags, and OnClick decides by those flags alone, so they are
 * as fresh as the last Load. A free day goes straight to Main, while a priced one passes the coin
 * check and the dialog before BuyAndPlay. Build only creates the parts; the button has no date
 * until Load is called.
 */
#include "ui/landings/UIPrevDailyPuzzleButton.h"

#include <string>

#include "config/BusinessModelConfig.h"
#include "content/DailyPuzzleRepository.h"
#include "content/PackRepository.h"
#include "content/Translation.h"
#include "content/TranslationKeys.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/level/Main.h"
#include "shell/ports/IAnalytics.h"
#include "ui/levelselect/ListParts.h"
#include "ui/levelselect/ListTexts.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Read from the configuration at each call and not cached, so the badge and a later click can see
// different values.
int Cost() {
    return BusinessModelConfig::Get().PlayRecentDailyCost;
}

}  // namespace

bool UIPrevDailyPuzzleButton::HasDailyPuzzle(DateTime date) {
    int packIndex = -1;
    int puzzleIndex = 0;
    // The pack is looked up only after the entry was found, so the starting value of packIndex is
    // not used as an index when there is no entry. The puzzle index is required by the call and
    // dropped here.
    return DailyPuzzleRepository::GetDailyPuzzleEntry(date, packIndex, puzzleIndex) &&
           PackRepository::GetPack(packIndex) != nullptr;
}

void UIPrevDailyPuzzleButton::Load(DateTime date) {
    dailyDate = date;
    const PlayerData* player = PlayerData::Current();
    // Without a current player both flags are false, and the day shows as neither complete nor
    // bought.
    isComplete = player && player->GetDailyPuzzleComplete(date);
    isPurchased = player && player->GetDailyPuzzlePurchased(date);
    hasPuzzle = HasDailyPuzzle(date);
    if (engine::ui::Label* label = dateText.Get())
        label->SetText(Translation::GetTranslatedDateString(TranslationKeys::DATE_SHORT, date));
    if (engine::ui::Label* label = unlockPrice.Get()) label->SetText(std::to_string(Cost()));
    // Price and tick are cleared first because Refresh runs this again on a button that may show
    // either, for instance the price of a day bought since.
    SetActive(rootPrice, false);
    SetActive(rootTick, false);
    SetActive(rootMissing, !hasPuzzle);
    // Complete wins over bought, and a bought but unfinished day shows neither badge. The price
    // needs hasPuzzle, so it never appears together with the missing text, which takes the same
    // place at the bottom of the button.
    if (isComplete)
        SetActive(rootTick, true);
    else if (!isPurchased && hasPuzzle)
        SetActive(rootPrice, true);
}

void UIPrevDailyPuzzleButton::OnClick() {
    // Comes before the test for free days: even a bought or completed day cannot start while its
    // pack is not loaded.
    if (!hasPuzzle) {
        engine::Log::Warning("UIPrevDailyPuzzleButton::OnClick() no daily puzzle is loaded for " +
                             GameTime::ToString(dailyDate));
        return;
    }
    if (isComplete || isPurchased) {
        Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI3);
        ClosePopup();
        Main::LoadDailyPuzzle(dailyDate, false);
        return;
    }
    const int cost = Cost();
    // A balance equal to the cost is enough: at a cost of 50, 50 coins lead to the question and 49
    // to the store. The click ends at the store, so the player has to press the day again after
    // getting coins.
    if (Services::Get<IPlayerData>().GetCoinBalance() < cost) {
        ListParts::OfferStore();
        return;
    }
    UIPopup_DynamicDialog* dialog = UIGlobal::Dialog();
    if (!dialog) {
        engine::Log::Error("UIPrevDailyPuzzleButton::OnClick() has no dialog to ask with");
        return;
    }
    // The answer comes through a callback, so the date and the cost are copied and BuyAndPlay is
    // static: nothing in it depends on this button still existing. The amount charged is the one
    // named in the question, even if the configuration has changed meanwhile.
    const DateTime date = dailyDate;
    dialog->Confirm(
        [date, cost](bool confirmed) {
            if (confirmed) BuyAndPlay(date, cost);
        },
        ListParts::Text(ListTexts::PREV_SPEND, {cost}), "", "", true, ListParts::Text(TranslationKeys::CANCEL));
}

void UIPrevDailyPuzzleButton::BuyAndPlay(DateTime date, int cost) {
    PlayerData* player = PlayerData::Current();
    if (!player) return;
    // The day's level first: a day the game cannot load costs nothing.
    ClosePopup();
    if (!Main::LoadDailyPuzzle(date, true)) {
        engine::Log::Error("UIPrevDailyPuzzleButton::BuyAndPlay() the puzzle of " + GameTime::ToString(date) +
                           " did not load; nothing was charged");
        return;
    }
    // Reached only after the load succeeded. The purchase recorded below is what Load asks for as
    // isPurchased, which moves the day to the free path of OnClick.
    player->SpendCoin(cost);
    Services::Get<IAnalytics>().StoreItem("PlayPreviousDailyPuzzle", std::nullopt);
    player->SetDailyPuzzlePurchased(date);
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::PurchaseComplete);
}

// Finds the popup through UIGlobal, since the static BuyAndPlay has no button to start from.
// Closing this way skips the click sound of OnClick_Close.
void UIPrevDailyPuzzleButton::ClosePopup() {
    if (UIPopup* popup = UIGlobal::PrevDaily()) popup->Close();
}

// The prefab ------------------------------------------------------------------

UIPrevDailyPuzzleButton* UIPrevDailyPuzzleButton::Build(engine::GameObject* parent, const std::string& name,
                                                        Vector2 size, const ListStyle& style) {
    const PopupStyle& ps = style.popup;
    RectTransform* rect = PopupParts::Rect(name, parent);
    rect->SetSizeDelta(size);
    engine::GameObject* go = rect->gameObject();
    // The fill takes the raycasts, so the whole face of the button reacts to a press and not just
    // its texts.
    PopupParts::RoundedFill(go, 18, ps.card, 2, ps.cardBorder)->raycastTarget = true;
    engine::GameObject* date = ListParts::PlacedText("Date", go, Vector2(0.5f, 1), Vector2(0, -10),
                                                     Vector2(size.x - 8, 40), "", ps.small, true, ps.ink);

    // The price badge: a coin and the cost.
    RectTransform* price = PopupParts::Place("Price", go, Vector2(0.5f, 0), Vector2(0, 12), Vector2(size.x - 20, 40));
    PopupParts::RoundedFill(price->gameObject(), 20, ps.primary);
    RectTransform* coin =
        PopupParts::Place("Coin", price->gameObject(), Vector2(0, 0.5f), Vector2(6, 0), Vector2(28, 28));
    PopupParts::Circle(coin->gameObject(), 56, ps.gold);
    RectTransform* costRect = PopupParts::Stretch("Cost", price->gameObject());
    // Keeps the cost clear of the coin, which takes an inset of 6 plus a width of 28, 34 in all.
    // Narrowing the label by 34 and moving it right by 17 shifts only its left edge.
    costRect->SetSizeDelta(Vector2(-34, 0));
    costRect->SetAnchoredPosition(Vector2(17, 0));
    engine::ui::Label* cost = PopupParts::Text("Text", costRect->gameObject(), "", ps.small, true, ps.onPrimary);

    // The tick of a completed day: a disc with a check drawn of two bars.
    RectTransform* tick = PopupParts::Place("Tick", go, Vector2(0.5f, 0), Vector2(0, 10), Vector2(44, 44));
    PopupParts::Circle(tick->gameObject(), 88, engine::Rgba8(70, 178, 110));
    PopupParts::Text("Mark", tick->gameObject(), "\u2713", ps.body, true, ps.onPrimary);

    engine::GameObject* missing =
        ListParts::PlacedText("Missing", go, Vector2(0.5f, 0), Vector2(0, 12), Vector2(size.x - 12, 40),
                              ListTexts::PREV_MISSING, ps.small, false, ps.muted);

    auto* button = go->AddComponentWith<UIPrevDailyPuzzleButton>([&](UIPrevDailyPuzzleButton& b) {
        b.dateText = date->GetComponent<engine::ui::Label>();
        b.unlockPrice = cost;
        b.rootPrice = price->gameObject();
        b.rootTick = tick->gameObject();
        b.rootMissing = missing;
    });
    const engine::Weak<UIPrevDailyPuzzleButton> self = button;
    go->AddComponent<engine::ui::Button>()->onClick.Add([self] {
        if (UIPrevDailyPuzzleButton* b = self.Get()) b->OnClick();
    });
    // All three marks start hidden; Load switches on those that fit the day.
    price->gameObject()->SetActive(false);
    tick->gameObject()->SetActive(false);
    missing->SetActive(false);
    return button;
}

}  // namespace zelto::inline ui
