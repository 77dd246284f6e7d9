/*
 * Assembles the administration tools' buttons, fields and lines from PopupParts pieces. Each
 * builder makes a box or row, adds a label that sizes itself and returns the component the caller
 * goes on to use; buttons and fields also get a rounded fill that catches the pointer.
 */
#include "ui/admin/AdminParts.h"

#include <utility>

#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

engine::ui::Button* AdminParts::Button(const std::string& name, GameObject* parent, const PopupStyle& style,
                                       const std::string& text, float width, std::function<void()> onClick) {
    // A positive width gives a fixed box at the parent's centre, which the caller may then move;
    // zero or less gives a row.
    GameObject* go =
        width > 0 ? PopupParts::Place(name, parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(width, kButtonHeight))
                        ->gameObject()
                  : PopupParts::Row(name, parent, kButtonHeight);
    // A radius of half the height, 44, makes the ends full half circles.
    engine::ui::Image* fill = PopupParts::RoundedFill(go, kButtonHeight / 2, style.primary);
    fill->raycastTarget = true;
    engine::ui::Label* label = PopupParts::Text("Text", go, text, style.small + 2, true, style.onPrimary);
    // Without wrapping, a long caption shrinks towards the minimum size and stays on one line.
    label->enableWordWrapping = false;
    label->enableAutoSizing = true;
    label->fontSizeMin = 14;
    label->fontSizeMax = style.small + 2;
    auto* button = go->AddComponent<engine::ui::Button>();
    if (onClick) button->onClick.Add(std::move(onClick));
    return button;
}

engine::ui::InputField* AdminParts::Field(const std::string& name, GameObject* parent, const PopupStyle& style,
                                          float height) {
    GameObject* row = PopupParts::Row(name, parent, height);
    engine::ui::Image* fill = PopupParts::RoundedFill(row, 12, style.card, 2, style.cardBorder);
    fill->raycastTarget = true;
    engine::ui::Label* text = PopupParts::Text("Text", row, "", style.small, false, style.ink);
    // The negative delta insets the text by 12 units at each side and 6 at top and bottom.
    static_cast<RectTransform*>(text->transform())->SetSizeDelta(Vector2(-24, -12));
    text->alignment = engine::TextAlign::Left;
    // A height of exactly kFieldHeight still counts as one line: centred and unwrapped. Anything
    // taller starts at the top and wraps.
    text->verticalAlignment =
        height > kFieldHeight ? engine::ui::VerticalAlign::Top : engine::ui::VerticalAlign::Middle;
    text->enableWordWrapping = height > kFieldHeight;
    text->enableAutoSizing = true;
    text->fontSizeMin = 12;
    text->fontSizeMax = style.small;
    auto* field = row->AddComponent<engine::ui::InputField>();
    field->textComponent = text;
    return field;
}

engine::ui::Label* AdminParts::Line(const std::string& name, GameObject* parent, const PopupStyle& style, float height,
                                    float size) {
    GameObject* row = PopupParts::Row(name, parent, height);
    // Starts empty; the caller sets the text through the returned label.
    engine::ui::Label* label = PopupParts::Text("Text", row, "", size, true, style.ink);
    label->enableAutoSizing = true;
    label->fontSizeMin = 12;
    label->fontSizeMax = size;
    return label;
}

}  // namespace zelto::inline ui
