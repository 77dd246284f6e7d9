#pragma once
// The small dialog of the end-of-content panel: rate the game, stay updated
// or close. Each button hides the dialog and then continues the
// chapter-progress screen that holds it; stayUpdated keeps the last choice.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "ui/results/ResultsStyle.h"

namespace zelto::inline ui {

class UIChapterComplete;

class UIEndGameDialog : public engine::Component {
public:
    bool stayUpdated = false;
    engine::Weak<UIChapterComplete> screen;

    // The dialog's card with its three buttons under `parent`.
    static UIEndGameDialog* Create(engine::GameObject* parent, const ResultsStyle& style);

    void OnClick_RateThisGame();
    void OnClick_StayUpdated();
    void OnClick_Close();

private:
    void Continue();
};

}  // namespace zelto::inline ui
