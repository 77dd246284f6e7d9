#pragma once
// One row of the administration pack list: its pack's index and name; a tap
// goes to the pack's first puzzle with the navigation context Admin.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"

namespace zelto::inline ui {

class UIAdminPack : public engine::Component {
public:
    engine::Weak<engine::ui::Label> title;
    int index = 0;

    void GoTo();
};

}  // namespace zelto::inline ui
