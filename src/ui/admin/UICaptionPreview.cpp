/*
 * Builds one caption card and switches it on and off. Build leaves the card hidden with an empty
 * label; Show sets the text and activates the row, and Hide only deactivates it, so the old text
 * stays until the next Show.
 */
#include "ui/admin/UICaptionPreview.h"

#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

UICaptionPreview* UICaptionPreview::Build(engine::GameObject* parent, const PopupStyle& style, const std::string& name,
                                          float height) {
    engine::GameObject* row = PopupParts::Row(name, parent, height);
    PopupParts::RoundedFill(row, 14, style.card, 2, style.cardBorder);
    engine::ui::Label* text = PopupParts::Text("Text", row, "", style.small, false, style.ink);
    static_cast<engine::ui::RectTransform*>(text->transform())->SetSizeDelta(engine::Vector2(-24, -8));
    // Long captions shrink to fit the card, down to size 12, while short ones keep the style's
    // small size.
    text->enableAutoSizing = true;
    text->fontSizeMin = 12;
    text->fontSizeMax = style.small;
    auto* preview = row->AddComponent<UICaptionPreview>();
    preview->label = text;
    row->SetActive(false);
    return preview;
}

void UICaptionPreview::Show(const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
    gameObject()->SetActive(true);
}

void UICaptionPreview::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace zelto::inline ui
