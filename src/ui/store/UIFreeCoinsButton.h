#pragma once
// The free-coin tile's views: the collect view and its badge once the next
// free coins are due (strictly before now), the countdown view until then.
// While enabled it looks again every 0.3 s and at every collection.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"

namespace zelto::inline ui {

class UIFreeCoinsButton : public engine::Component {
public:
    static constexpr float kPollSeconds = 0.3f;

    engine::Weak<engine::GameObject> timerView;
    engine::Weak<engine::GameObject> collectView;
    engine::Weak<engine::GameObject> badge;
    engine::Weak<engine::ui::Label> bottomLabel;

    // Whether the collect view shows: the next collection date lies strictly
    // before the game clock's now.
    static bool IsReady();
    void UpdateViews();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Poll();

    engine::Subscription collected_;
};

}  // namespace zelto::inline ui
