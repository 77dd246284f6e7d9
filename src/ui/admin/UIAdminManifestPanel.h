#pragma once
// The administration window's pack list: one row per pack of the manifest
// (rows are added as the manifest needs them; spare rows hide), each showing
// its index, id and name and going to the pack's first puzzle when tapped.
// It refreshes whenever it is enabled with a current level.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline gameplay {
class ZLXGameModel;
}

namespace zelto::inline ui {}  // namespace zelto::inline ui

namespace zelto::inline ui {

class UIAdminManifestPanel : public engine::Component {
public:
    engine::Weak<engine::GameObject> packList;
    ZLXGameModel* gameModel = nullptr;  // the current level's, when last enabled

    static UIAdminManifestPanel* Create(engine::GameObject* parent, const PopupStyle& style);
    void Refresh();

protected:
    void OnEnable() override;

private:
    PopupStyle style_;
};

}  // namespace zelto::inline ui
