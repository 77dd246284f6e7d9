#pragma once
// One caption of the caption preview: a card with the text.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

class UICaptionPreview : public engine::Component {
public:
    engine::Weak<engine::ui::Label> label;

    // A hidden preview named `name`, a row of a stacked layout `height` high.
    static UICaptionPreview* Build(engine::GameObject* parent, const PopupStyle& style, const std::string& name,
                                   float height);

    // Sets the text and shows the preview.
    void Show(const std::string& text);
    void Hide();
};

}  // namespace zelto::inline ui
