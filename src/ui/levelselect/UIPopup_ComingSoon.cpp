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

using engine::Vector2;
using engine::ui::RectTransform;

namespace zelto::ui {

void UIPopup_ComingSoon::OnShow() {
    UIPopup::OnShow();
    UIGlobal::SetScreenSpaceCamera(gameObject(), true);
    if (engine::ui::Label* label = price.Get()) label->SetText(std::to_string(ChapterConfig::Get().chapterUnlockCost));
    if (UIChapterComingSoonTimer* countdown = timer.Get()) {
        countdown->prefix = ListParts::Text(ListTexts::OPENS_IN);
        countdown->UpdateTimer();
    }
    const int chapter = Services::Get<IPlayerData>().GetClassicData().chapterIndex;
    if (engine::ui::Label* heading = chapterHeading.Get()) heading->SetText(ListParts::ChapterHeading(chapter));
    if (engine::ui::Image* picture = classicChapterNumber.Get()) {
        picture->sprite = ListParts::ChapterPicture(chapter);
        picture->gameObject()->SetActive(picture->sprite != nullptr);
        if (engine::ui::Label* heading = chapterHeading.Get())
            heading->gameObject()->SetActive(picture->sprite == nullptr);
    }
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
    if (!MainController::isLoaded()) Main::LoadMain(ITitleUI::EnterMode::Half);
}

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
    const float inner = width - 2 * ps.margin;
    engine::GameObject* card = PopupParts::Card(root, ps, Vector2(width, 560));
    PopupParts::EnterTween(card, ps);

    // The chapter on its theme: a coloured box with the background picture
    // and the title picture over it.
    RectTransform* boxRect =
        PopupParts::Place("Box", card, Vector2(0.5f, 1), Vector2(0, -ps.margin), Vector2(inner, 200));
    engine::ui::Image* box = PopupParts::RoundedFill(boxRect->gameObject(), 18, engine::Rgba8(255, 255, 255));
    RectTransform* bgRect = PopupParts::Stretch("Background", boxRect->gameObject());
    bgRect->SetSizeDelta(Vector2(-12, -12));
    auto* raw = bgRect->gameObject()->AddComponent<engine::ui::RawImage>();
    raw->SetColor(engine::Color(1, 1, 1, 0.35f));
    raw->raycastTarget = false;
    RectTransform* pictureRect = PopupParts::Stretch("ChapterNumber", boxRect->gameObject());
    pictureRect->SetSizeDelta(Vector2(-48, -60));
    auto* picture = pictureRect->gameObject()->AddComponent<engine::ui::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    engine::ui::Label* heading = PopupParts::Text("Heading", boxRect->gameObject(), "", ps.heading, true, style.onCard);

    ListParts::PlacedText("Title", card, Vector2(0.5f, 1), Vector2(0, -(ps.margin + 212)), Vector2(inner, 52),
                          ListTexts::COMING_SOON, ps.heading, true, ps.ink);
    UICountdownTimerStyle timerLook;
    timerLook.ink = ps.muted;
    timerLook.width = inner;
    timerLook.height = 40;
    timerLook.fontSize = ps.body;
    auto* countdown = UICountdownTimer::Build<UIChapterComingSoonTimer>(card, "Timer", timerLook);
    auto* timerRect = static_cast<RectTransform*>(countdown->transform());
    timerRect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    timerRect->SetPivot(Vector2(0.5f, 1));
    timerRect->SetAnchoredPosition(Vector2(0, -(ps.margin + 268)));
    ListParts::PlacedText("Message", card, Vector2(0.5f, 1), Vector2(0, -(ps.margin + 310)), Vector2(inner, 64),
                          ListTexts::SOON_MESSAGE, ps.small, false, ps.muted);

    RectTransform* offer =
        PopupParts::Place("PlayNow", card, Vector2(0.5f, 0), Vector2(0, ps.margin + ps.buttonHeight + ps.spacing),
                          Vector2(inner, ps.buttonHeight));
    ListParts::Pill("Button", offer->gameObject(), ps, true, ListTexts::UNLOCK_NOW, inner, [self] {
        if (UIPopup_ComingSoon* p = self.Get()) p->OnClick_PlayNow();
    });
    engine::GameObject* badge =
        PopupParts::Place("Price", offer->gameObject(), Vector2(1, 0.5f), Vector2(-20, 0), Vector2(110, 52))
            ->gameObject();
    static_cast<RectTransform*>(badge->transform())->SetPivot(Vector2(1, 0.5f));
    PopupParts::RoundedFill(badge, 26, engine::Rgba8(255, 255, 255, 60));
    RectTransform* coin = PopupParts::Place("Coin", badge, Vector2(0, 0.5f), Vector2(8, 0), Vector2(36, 36));
    coin->SetPivot(Vector2(0, 0.5f));
    PopupParts::Circle(coin->gameObject(), 72, ps.gold);
    RectTransform* costRect = PopupParts::Stretch("Cost", badge);
    costRect->SetSizeDelta(Vector2(-44, 0));
    costRect->SetAnchoredPosition(Vector2(22, 0));
    engine::ui::Label* cost = PopupParts::Text("Text", costRect->gameObject(), "", ps.body, true, ps.onPrimary);

    RectTransform* close =
        PopupParts::Place("Close", card, Vector2(0.5f, 0), Vector2(0, ps.margin), Vector2(inner, ps.buttonHeight));
    ListParts::Pill("Button", close->gameObject(), ps, false, ListTexts::CLOSE, inner, [self] {
        if (UIPopup_ComingSoon* p = self.Get()) p->OnClick_Close();
    });

    popup->price = cost;
    popup->classicChapterNumber = picture;
    popup->chapterHeading = heading;
    popup->backgroundImage = raw;
    popup->boxImage = box;
    popup->timer = countdown;
    return popup;
}

}  // namespace zelto::ui
