#pragma once
// The pool of flying token views. A drop runs from startPoint to endPoint,
// which the caller sets before each drop; a view is idle whenever its object
// is off, and the pool reuses idle views before it makes new ones. It never
// shrinks; every view is switched off when the spawner is.

#include <vector>

#include "content/TokenModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "ui/results/ResultsStyle.h"
#include "ui/results/TokenView.h"

namespace zelto::inline ui {

class TokenSpawner : public engine::Component {
public:
    engine::Weak<engine::Transform> startPoint;
    engine::Weak<engine::Transform> endPoint;
    // The look of the views the pool makes.
    ResultsStyle tokenTemplate;

    const std::vector<engine::Weak<TokenView>>& tokenPool() const { return tokenPool_; }

    // An idle view showing the token's picture.
    TokenView* GetToken(const TokenModel& token);
    // Starts the view's drop from startPoint to endPoint; its handle, so the
    // caller can wait for it (none without both points).
    engine::RoutineHandle Spawn(TokenView& view);
    // Switches the spawner off (a handler for the scene).
    void Hide();

protected:
    void OnDisable() override;

private:
    std::vector<engine::Weak<TokenView>> tokenPool_;
};

}  // namespace zelto::inline ui
