/*
 * Loads a row's pack at its first puzzle, setting the navigation context before the load, and does
 * nothing outside admin mode.
 */
#include "ui/admin/UIAdminPack.h"

#include "config/AppSettings.h"
#include "shell/level/GameContext.h"
#include "shell/level/Main.h"

namespace zelto::inline ui {

void UIAdminPack::GoTo() {
    if (!AppSettings::isAdminMode()) return;
    GameContext::current().SetNavigation(NavigationContext::Admin);
    Main::LoadPuzzle(index, 0, 0, std::nullopt, nullptr, false, false);
}

}  // namespace zelto::inline ui
