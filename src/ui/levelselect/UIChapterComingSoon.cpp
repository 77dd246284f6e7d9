/*
 * Builds and drives the card of a chapter that is not open yet. Build lays out both a padlock
 * block and an offer block, Init fills in what does not depend on the chapter, and LoadPackIndex
 * then switches the blocks by the chapter's throttle state. A click on the price pill goes through
 * OnClick_PlayNow to UnlockAndPlay, which settles the purchase before it loads the puzzle. The
 * card remembers just the pack index, so the click acts on the chapter loaded last.
 */
#include "ui/levelselect/UIChapterComingSoon.h"

#include <optional>
#include <string>

#include "config/ChapterConfig.h"
#include "content/PackRepository.h"
#include "content/ZLXPackEntryData.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/level/GameContext.h"
#include "shell/level/Main.h"
#include "ui/kit/UIChapterComingSoonTimer.h"
#include "ui/levelselect/ListParts.h"
#include "ui/levelselect/ListTexts.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Does nothing when the reference is empty or its object is gone, so a card lacking one of the
// blocks still works.
void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

// Build sizes the card with this, so whoever reserves room for a card should ask here with the
// same flag and style.
float UIChapterComingSoon::Height(bool throttled, const ListStyle& style) {
    return throttled ? style.throttledHeight : style.comingSoonHeight;
}

void UIChapterComingSoon::Init() {
    rectTransform = static_cast<RectTransform*>(transform());
    if (engine::ui::Label* cost = playNowButtonCostValue.Get())
        cost->SetText(std::to_string(ChapterConfig::Get().chapterUnlockCost));
    // Text is read here and now, unlike the keyed labels of Build, which wait for the table; so
    // Init belongs after the translations are loaded.
    if (UIChapterComingSoonTimer* countdown = timer.Get()) countdown->prefix = ListParts::Text(ListTexts::OPENS_IN);
}

void UIChapterComingSoon::LoadPackIndex(int pack) {
    // Stored before the entry is checked, because OnClick_PlayNow reads it later.
    packIndex = pack;
    if (engine::ui::Label* label = header.Get()) label->SetText(ListParts::ChapterHeading(pack));
    if (engine::ui::Image* image = background.Get())
        image->SetColor(PopupParts::ToColor(ListParts::ChapterColour(pack, engine::Rgba8(120, 126, 150))));
    const auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(pack));
    if (!entry) {
        engine::Log::Error("UIChapterComingSoon::LoadPackIndex() no chapter at index " + std::to_string(pack));
        // The heading and colour are already those of the new index, while the blocks keep the
        // state they had.
        return;
    }
    using State = ZLXPackEntryData::ThrottleState;
    switch (entry->GetThrottleState()) {
        case State::Locked:
            // Hides the whole offer area at once: the countdown, the waiting note and the coin
            // offer are all its children.
            SetActive(ctaRoot, false);
            SetActive(lockedIcon, true);
            break;
        case State::Pending:
            SetActive(ctaRoot, true);
            // The countdown runs but coins cannot shorten the wait, so the offer and the "or"
            // before it are off. The children are set explicitly because the object may have shown
            // a throttled chapter before.
            SetActive(coinUnlockOffer, false);
            SetActive(separator, false);
            SetActive(lockedIcon, false);
            break;
        case State::Throttled:
            SetActive(ctaRoot, true);
            SetActive(coinUnlockOffer, true);
            SetActive(separator, true);
            SetActive(lockedIcon, false);
            break;
        case State::Unlocked:
            break;
    }
}

void UIChapterComingSoon::OnClick_PlayNow() {
    UnlockAndPlay(packIndex, nullptr);
}

bool UIChapterComingSoon::IsBought(int pack) {
    const auto entry = PackRepository::GetPackEntry(pack);
    const PlayerData* player = PlayerData::Current();
    // Also false when the pack has no entry or no player is loaded, in which case UnlockAndPlay
    // goes on to the purchase.
    return entry && player && player->HasPurchasedChapter(entry->id);
}

bool UIChapterComingSoon::UnlockAndPlay(int pack, const std::function<void()>& beforeLoad) {
    // A chapter bought before stays under its time lock's state until the
    // lock runs out: it is open, and is not sold again.
    if (!IsBought(pack) && !Main::PurchaseChapterUnlock(pack)) {
        ListParts::OfferStore();
        return false;
    }
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::PurchaseComplete);
    GameContext::current().SetNavigation(NavigationContext::LevelSelect);
    // Runs once access is settled and before the load starts, the moment for a caller to put its
    // own screen away.
    if (beforeLoad) beforeLoad();
    // The answer is that of the load, so false can mean a refused unlock or a puzzle that did not
    // load after the unlock went through.
    return Main::LoadPuzzle(pack, 0, 0, std::nullopt, nullptr, true, false);
}

// The prefab ------------------------------------------------------------------

UIChapterComingSoon* UIChapterComingSoon::Build(engine::GameObject* parent, bool throttled, const ListStyle& style) {
    const PopupStyle& ps = style.popup;
    const float width = style.columnWidth;
    RectTransform* root = PopupParts::Rect(throttled ? THROTTLED_TEMPLATE : COMING_SOON_TEMPLATE, parent);
    root->SetSizeDelta(Vector2(width, Height(throttled, style)));
    engine::GameObject* go = root->gameObject();
    // Plain white here; LoadPackIndex gives it the chapter's colour through the `background`
    // reference.
    engine::ui::Image* card = PopupParts::RoundedFill(PopupParts::Stretch("Background", go)->gameObject(),
                                                      ps.cardRadius, engine::Rgba8(255, 255, 255));
    // A veil over the theme colour: the chapter is not open yet.
    PopupParts::RoundedFill(PopupParts::Stretch("Veil", go)->gameObject(), ps.cardRadius,
                            engine::Rgba8(20, 22, 40, 50));

    // With the default style 476 - 2 * 24 = 428 units, the width shared by the texts and blocks
    // below.
    const float inner = width - 2 * style.cardPadding;
    // No key, as the heading depends on the chapter and is set by LoadPackIndex.
    engine::GameObject* head =
        ListParts::PlacedText("Header", go, Vector2(0.5f, 1), Vector2(0, -8), Vector2(inner, style.chapterHeader), "",
                              ps.heading, true, style.onCard);
    ListParts::PlacedText("Soon", go, Vector2(0.5f, 1), Vector2(0, -8 - style.chapterHeader + 12), Vector2(inner, 36),
                          ListTexts::COMING_SOON, ps.body, false, style.onCard);
    const float bodyTop = -(style.chapterHeader + 48);

    // Locked: a padlock and why.
    engine::GameObject* locked =
        PopupParts::Place("Locked", go, Vector2(0.5f, 1), Vector2(0, bodyTop), Vector2(inner, 150))->gameObject();
    // The padlock is drawn from two shapes, a ring and a rounded body in the same colour. With an
    // icon size of 64 the ring is 44.8 across and the body starts 25.6 down, so it covers the
    // ring's lower part and leaves an arch above.
    engine::GameObject* shackle = PopupParts::Place("Shackle", locked, Vector2(0.5f, 1), Vector2(0, 0),
                                                    Vector2(style.lockIcon * 0.7f, style.lockIcon * 0.7f))
                                      ->gameObject();
    // The ring's bitmap is twice the size it is shown at, 89 pixels for 44.8 units, which keeps
    // its edge smooth on dense screens. Its thickness is in bitmap pixels too, so it looks half as
    // thick.
    shackle->AddComponent<engine::ui::Image>()->sprite = engine::Sprite::FromBitmap(*engine::Art::Ring(
        static_cast<int>(style.lockIcon * 1.4f), style.lockIcon * 0.16f, engine::Paint::Solid(style.onCard)));
    engine::GameObject* body = PopupParts::Place("Body", locked, Vector2(0.5f, 1), Vector2(0, -style.lockIcon * 0.4f),
                                                 Vector2(style.lockIcon, style.lockIcon * 0.7f))
                                   ->gameObject();
    PopupParts::RoundedFill(body, 10, style.onCard);
    ListParts::PlacedText("Why", locked, Vector2(0.5f, 1), Vector2(0, -style.lockIcon * 1.2f), Vector2(inner, 60),
                          ListTexts::LOCKED, ps.small, false, style.onCard);

    // The offer area: the countdown, then "or" and the coin unlock.
    engine::GameObject* cta =
        PopupParts::Place("Cta", go, Vector2(0.5f, 1), Vector2(0, bodyTop), Vector2(inner, 260))->gameObject();
    UICountdownTimerStyle timerLook;
    timerLook.ink = style.onCard;
    timerLook.width = inner;
    timerLook.height = 44;
    timerLook.fontSize = ps.body;
    UIChapterComingSoonTimer* countdown = UICountdownTimer::Build<UIChapterComingSoonTimer>(cta, "Timer", timerLook);
    auto* timerRect = static_cast<RectTransform*>(countdown->transform());
    // Pins the countdown to the top of the area, where its height of 44 ends just as the waiting
    // note begins at -44.
    timerRect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    timerRect->SetPivot(Vector2(0.5f, 1));
    timerRect->SetAnchoredPosition(Vector2(0, 0));
    engine::GameObject* wait = ListParts::PlacedText("Wait", cta, Vector2(0.5f, 1), Vector2(0, -44), Vector2(inner, 36),
                                                     ListTexts::WAIT, ps.small, false, style.onCard);
    engine::GameObject* orText = ListParts::PlacedText("Or", cta, Vector2(0.5f, 1), Vector2(0, -84), Vector2(inner, 32),
                                                       ListTexts::OR, ps.small, true, style.onCard);
    engine::GameObject* offer =
        PopupParts::Place("Offer", cta, Vector2(0.5f, 1), Vector2(0, -124), Vector2(inner, ps.buttonHeight))
            ->gameObject();
    // Added before the pill is built, because the click handler needs a reference to it.
    auto* self = go->AddComponent<UIChapterComingSoon>();
    // Weak, so a click that arrives after the card is destroyed does nothing.
    const engine::Weak<UIChapterComingSoon> weak = self;
    engine::ui::Label* cost = ListParts::PricePill(offer, ps, ListTexts::UNLOCK_NOW, inner - 40, [weak] {
        if (UIChapterComingSoon* c = weak.Get()) c->OnClick_PlayNow();
    });

    self->header = head->GetComponent<engine::ui::Label>();
    self->background = card;
    self->timer = countdown;
    self->ctaRoot = cta;
    self->coinUnlockOffer = offer;
    self->separator = orText;
    self->lockedIcon = locked;
    self->playNowButtonCostValue = cost;
    // The waiting note stands where the offer would be.
    wait->SetActive(!throttled);
    if (!throttled) {
        orText->SetActive(false);
        offer->SetActive(false);
    }
    return self;
}

}  // namespace zelto::inline ui
