#pragma once
// The builders the administration window, its panels and the navigation bar
// share: compact buttons, text fields and status lines in the popup style,
// on the 960 px reference. Debug tools, so their texts are literal.

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

class AdminParts {
public:
    static constexpr float kButtonHeight = 88.0f;
    static constexpr float kFieldHeight = 64.0f;

    // A rounded button of `width` with `text`, as a row of a stacked layout
    // when `width` is 0.
    static engine::ui::Button* Button(const std::string& name, engine::GameObject* parent, const PopupStyle& style,
                                      const std::string& text, float width, std::function<void()> onClick);
    // A one-line (or, `height` above kFieldHeight, wrapped) text field.
    static engine::ui::InputField* Field(const std::string& name, engine::GameObject* parent, const PopupStyle& style,
                                         float height);
    // A row holding a label of small print.
    static engine::ui::Label* Line(const std::string& name, engine::GameObject* parent, const PopupStyle& style,
                                   float height, float size);
};

}  // namespace zelto::inline ui
