#pragma once
// The administration window's puzzle panel: the current phrase's text, the
// puzzle's caption (editable) and its puzzle record as JSON. Saving the
// caption writes it into the puzzle and saves the puzzle; a refused save is
// shown on the panel and in a dialog, and the caption then lives only in
// memory. The panel takes the current level's model when it first wakes.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline gameplay {
class ZLXGameModel;
}

namespace zelto::inline ui {}  // namespace zelto::inline ui

namespace zelto::inline ui {

class UIAdminPuzzlePanel : public engine::Component {
public:
    engine::Weak<engine::ui::InputField> captionTextInput;
    engine::Weak<engine::ui::InputField> phraseTextInput;
    engine::Weak<engine::ui::InputField> puzzleJSONTextInput;
    engine::Weak<engine::ui::Label> statusLabel;
    ZLXGameModel* gameModel = nullptr;
    bool isAwake = false;

    static UIAdminPuzzlePanel* Create(engine::GameObject* parent, const PopupStyle& style);
    void Refresh();
    void SaveCaption();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace zelto::inline ui
