/*
 * Builds a popup that covers the screen with a filled background and a card holding a title, a
 * note and a blank countdown badge, and returns it switched off.
 */
#include "ui/popups/UIPopup_PlaceholderAd.h"

#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

UIPopup_PlaceholderAd* UIPopup_PlaceholderAd::Create(engine::GameObject* parent, const PopupStyle& style) {
    using engine::Vector2;
    engine::GameObject* root = PopupParts::PopupRoot("PlaceholderAd", parent);
    // Made before the card, so the card is drawn over it.
    PopupParts::Fill(PopupParts::Stretch("Background", root)->gameObject(), style.advert, true);
    auto* ad = root->AddComponent<UIPopup_PlaceholderAd>();
    engine::GameObject* card = PopupParts::Card(root, style, Vector2(style.cardWidth, 360));
    PopupParts::EnterTween(card, style);
    // Anchored to the card's top edge, where negative y goes down: a margin of 20 puts the title
    // 40 below it.
    engine::ui::RectTransform* title =
        PopupParts::Place("Title", card, Vector2(0.5f, 1), Vector2(0, -style.margin * 2), Vector2(style.cardWidth, 64));
    PopupParts::Text("Text", title->gameObject(), "Advertisement", style.heading, true, style.ink);
    engine::ui::RectTransform* note = PopupParts::Place("Note", card, Vector2(0.5f, 0.5f), Vector2(0, -20),
                                                        Vector2(style.cardWidth - 2 * style.margin, 80));
    // Centres the note on its anchor point, 20 below the middle of the card.
    note->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::Text("Text", note->gameObject(), "Your game continues when the advert ends.", style.body, false,
                     style.muted);
    // The advert flow writes the seconds left here.
    engine::ui::RectTransform* countdown =
        PopupParts::Place("Countdown", card, Vector2(0.5f, 0), Vector2(0, style.margin), Vector2(120, 56));
    PopupParts::RoundedFill(countdown->gameObject(), 28, style.primary);
    // Starts blank, so no number shows until one is written.
    PopupParts::Text("Text", countdown->gameObject(), "", style.body, true, style.onPrimary);
    root->SetActive(false);
    return ad;
}

}  // namespace zelto::inline ui
