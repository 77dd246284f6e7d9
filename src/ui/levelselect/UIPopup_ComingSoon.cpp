/*
 * Shows the player's current chapter while it waits behind the time lock, and sells its early
 * opening. Create builds the hidden card once and hands its changing parts to the popup as weak
 * references. OnShow refills them from the configuration and the progress on each opening, so one
 * popup serves whichever chapter is current. It is left either through OnClick_Close, which the
 * back action shares, or through the offer, which closes it only when the chapter has been opened.
 */
#include "ui/levelselect/UIPopup_ComingSoon.h"

#include <string>

#include "config/AppConfig.h"
#include "config/ChapterConfig.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "shell/level/Main.h"
#include "shell/startup/MainController.h"
#include "ui/kit/ThemeData.h"
#include "ui/kit/UIChapterComingSoonTimer.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/levelselect/ListTexts.h"
#include "ui/levelselect/UIChapterComingSoon.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

void UIPopup_ComingSoon::OnShow() {
    UIPopup::OnShow();
    UIGlobal::SetScreenSpaceCamera(gameObject(), true);
    if (engine::GameObject* f = fit.Get()) ListParts::FitToCanvas(f, kCardHeight, 24);
    if (engine::ui::Label* label = price.Get()) label->SetText(std::to_string(ChapterConfig::Get().chapterUnlockCost));
    // The prefix goes in before the update, so that the text refreshed here can already carry it.
    if (UIChapterComingSoonTimer* countdown = timer.Get()) {
        countdown->prefix = ListParts::Text(ListTexts::OPENS_IN);
        countdown->UpdateTimer();
    }
    const int chapter = Services::Get<IPlayerData>().GetClassicData().chapterIndex;
    if (engine::ui::Label* heading = chapterHeading.Get()) heading->SetText(ListParts::ChapterHeading(chapter));
    // Despite its name this image holds the chapter's title picture. It and the heading are never
    // shown together: the heading stands in when there is no sprite.
    if (engine::ui::Image* picture = classicChapterNumber.Get()) {
        picture->sprite = ListParts::ChapterPicture(chapter);
        picture->gameObject()->SetActive(picture->sprite != nullptr);
        if (engine::ui::Label* heading = chapterHeading.Get())
            heading->gameObject()->SetActive(picture->sprite == nullptr);
    }
    // The theme may be null. The background picture is then hidden, and the box keeps the colour
    // it had, white from Create or that of an earlier showing.
    const ThemeData* theme = AppConfig::Get().theme.GetPackTheme(ZLXGameMode::Classic, chapter);
    if (engine::ui::RawImage* image = backgroundImage.Get()) {
        image->texture = theme ? theme->backgroundImage : nullptr;
        image->gameObject()->SetActive(image->texture != nullptr);
    }
    if (engine::ui::Image* box = boxImage.Get(); box && theme) box->SetColor(theme->primaryColour);
}

void UIPopup_ComingSoon::OnClick_Close() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
    Close();
    // When the main controller is already loaded, closing simply uncovers what is there; otherwise
    // the main scene has to be loaded, or the player would be left without one.
    if (!MainController::isLoaded()) Main::LoadMain(ITitleUI::EnterMode::Half);
}

// The popup closes from the callback, which runs once the chapter is open and before its level
// loads. A refused purchase does not reach it, so the popup stays up. The weak reference covers a
// popup destroyed in the meantime.
void UIPopup_ComingSoon::OnClick_PlayNow() {
    const engine::Weak<UIPopup_ComingSoon> self = this;
    UIChapterComingSoon::UnlockAndPlay(Services::Get<IPlayerData>().GetClassicData().chapterIndex, [self] {
        if (UIPopup_ComingSoon* popup = self.Get()) popup->Close();
    });
}

UIPopup_ComingSoon* UIPopup_ComingSoon::Create(engine::GameObject* parent, const ListStyle& style) {
    const PopupStyle& ps = style.popup;
    engine::GameObject* root = PopupParts::PopupRoot("ComingSoon", parent);
    root->SetActive(false);
    auto* popup = root->AddComponent<UIPopup_ComingSoon>();
    const engine::Weak<UIPopup_ComingSoon> self = popup;
    PopupParts::Backdrop(root, ps)->ShowImmediate();
    UIGlobalHeader::Create(root, ps);

    const float width = ps.cardWidth;
    // Width left for the content between the side margins.
    const float inner = width - 2 * ps.margin;
    // The card scales down to fit a short (landscape) screen.
    engine::GameObject* fit = PopupParts::Stretch("Fit", root)->gameObject();
    engine::GameObject* card = PopupParts::Card(fit, ps, Vector2(width, kCardHeight));
    PopupParts::EnterTween(card, ps);

    // From the top: the chapter on its theme (a coloured box with the
    // background picture and the title picture over it), the heading, the
    // countdown, the message and the offer; the close button in the corner.
    const float pad = ps.spacing * 1.5f;
    RectTransform* boxRect =
        PopupParts::Place("Box", card, Vector2(0.5f, 1), Vector2(0, -pad), Vector2(inner, kBoxHeight));
    engine::ui::Image* box = PopupParts::RoundedFill(boxRect->gameObject(), 18, engine::Rgba8(255, 255, 255));
    RectTransform* bgRect = PopupParts::Stretch("Background", boxRect->gameObject());
    // Inset by 6 on each side, so the box colour frames the picture; the low alpha below lets that
    // colour shine through as well.
    bgRect->SetSizeDelta(Vector2(-12, -12));
    auto* raw = bgRect->gameObject()->AddComponent<engine::ui::RawImage>();
    raw->SetColor(engine::Color(1, 1, 1, 0.35f));
    raw->raycastTarget = false;
    RectTransform* pictureRect = PopupParts::Stretch("ChapterNumber", boxRect->gameObject());
    pictureRect->SetSizeDelta(Vector2(-48, -40));
    auto* picture = pictureRect->gameObject()->AddComponent<engine::ui::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    engine::ui::Label* heading = PopupParts::Text("Heading", boxRect->gameObject(), "", ps.heading, true, style.onCard);

    // From here y is the distance from the card's top edge to the next element. With a spacing of
    // 16 the pad is 24, so the title starts at 24 + 150 + 12 = 186, the timer at 238 and the
    // message at 278, ending at 334.
    float y = pad + kBoxHeight + ps.spacing * 0.75f;
    ListParts::PlacedText("Title", card, Vector2(0.5f, 1), Vector2(0, -y), Vector2(inner, 48), ListTexts::COMING_SOON,
                          ps.heading, true, ps.ink);
    y += 52;
    UICountdownTimerStyle timerLook;
    timerLook.ink = ps.muted;
    timerLook.width = inner;
    timerLook.height = 36;
    timerLook.fontSize = ps.body;
    auto* countdown = UICountdownTimer::Build<UIChapterComingSoonTimer>(card, "Timer", timerLook);
    // The timer is built by its own class and not through Place, so it is anchored to the top
    // centre by hand to follow y like its neighbours.
    auto* timerRect = static_cast<RectTransform*>(countdown->transform());
    timerRect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    timerRect->SetPivot(Vector2(0.5f, 1));
    timerRect->SetAnchoredPosition(Vector2(0, -y));
    y += 40;
    ListParts::PlacedText("Message", card, Vector2(0.5f, 1), Vector2(0, -y), Vector2(inner, 56),
                          ListTexts::SOON_MESSAGE, ps.small, false, ps.muted);

    // Hangs from the bottom edge, independent of y. In the example above 460 - 334 - 24 leaves 102
    // for the button; a taller text block needs a larger kCardHeight.
    RectTransform* offer =
        PopupParts::Place("PlayNow", card, Vector2(0.5f, 0), Vector2(0, pad), Vector2(inner, ps.buttonHeight));
    engine::ui::Label* cost = ListParts::PricePill(offer->gameObject(), ps, ListTexts::UNLOCK_NOW, inner, [self] {
        if (UIPopup_ComingSoon* p = self.Get()) p->OnClick_PlayNow();
    });

    // Shifted 8 right and 8 up from the corner. The circle is made a raycast target because it has
    // to catch the click for the button added below.
    RectTransform* close = PopupParts::Place("Close", card, Vector2(1, 1), Vector2(8, 8), Vector2(64, 64));
    PopupParts::Circle(close->gameObject(), 128, ps.card)->raycastTarget = true;
    PopupParts::Circle(PopupParts::Stretch("Ring", close->gameObject())->gameObject(), 128, engine::Rgba8(0, 0, 0, 0));
    PopupParts::Text("Text", close->gameObject(), "X", ps.body, true, ps.ink);
    close->gameObject()->AddComponent<engine::ui::Button>()->onClick.Add([self] {
        if (UIPopup_ComingSoon* p = self.Get()) p->OnClick_Close();
    });

    // OnShow reaches the parts through these references and skips any that is empty.
    popup->price = cost;
    popup->classicChapterNumber = picture;
    popup->chapterHeading = heading;
    popup->backgroundImage = raw;
    popup->boxImage = box;
    popup->timer = countdown;
    popup->fit = fit;
    return popup;
}

}  // namespace zelto::inline ui
