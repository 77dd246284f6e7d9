#pragma once
// Tints the label on its object to suit the active theme: white on a dark
// theme, black on a light one, whenever it is enabled and whenever the theme
// changes. With applyTheme off the label keeps its own colour.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"

namespace zelto::inline ui {

class ZLXLabel : public engine::Component {
public:
    bool applyTheme = false;
    engine::Weak<engine::ui::Label> label;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription themeSubscription_;
};

}  // namespace zelto::inline ui
