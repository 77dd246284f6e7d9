#pragma once
// The administration window: switchable panels (the pack list, the current
// puzzle's texts and JSON, the game-clock shifter) behind a row of tabs,
// opened over whatever shows, in admin mode only (AppSettings::isAdminMode,
// from the debug switch ADMIN_ON; off in a normal build). It lives in the
// main scene beside the popups, so it opens from the title and from the
// board's navigation bar alike:
//
//   UIAdmin* admin = UIAdmin::Create(parent, style);   // hidden
//   admin->Open();                                      // nothing outside admin mode
//
// SaveCurrentPuzzle writes the current level's puzzle into its pack and
// saves the changed packs; outside the authoring tool the built-in content
// root refuses the save, and the answer is that failure, for the caller to
// show: the edit then lives only in the pack held in memory.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"

namespace zelto::inline ui {

class UIAdmin : public UIPopup {
public:
    engine::Weak<engine::GameObject> defaultPanel;
    std::vector<engine::Weak<engine::GameObject>> panels;

    static UIAdmin* Create(engine::GameObject* parent, const PopupStyle& style);
    // The window in the loaded scenes, or none.
    static UIAdmin* Find();

    // Shows the window with the default panel (admin mode only).
    void Open();
    void Close() override;
    void SelectPanel(engine::GameObject* panel);
    bool isOpen() const;
    void Back() override;

    // None when saved; else the failure, already logged.
    static std::optional<std::string> SaveCurrentPuzzle();
    // Shows a save's failure to the admin in the dialog popup.
    static void ShowSaveFailure(const std::string& failure);
};

}  // namespace zelto::inline ui
