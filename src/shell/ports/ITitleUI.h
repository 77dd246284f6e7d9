#pragma once
// What the shell calls of the title (TitleUI and the title screen's entry
// mode). The base does nothing.

#include <optional>

namespace zelto::inline shell {

class ITitleUI {
public:
    // How the title screen enters (UIScreen_Title::EnterMode).
    enum class EnterMode : int { Snap = 0, Full = 1, Half = 2 };

    virtual ~ITitleUI() = default;
    // Preloads the title animation's frames from the resources folder "TitleAnimation".
    virtual void Preload() {}
    // Clears the title's run flags, so the next entry behaves as after a fresh start.
    virtual void ResetGame() {}
    // The entry mode the title screen uses the next time it enters
    // (UIScreen_Title::enterMode).
    virtual void SetEnterMode(std::optional<EnterMode> /*enterMode*/) {}
    // The title root is registered and active and the welcome screen is not
    // open: the coin header then shows the coins even before the player has
    // earned any.
    virtual bool IsTitleOpenWithoutWelcome() const { return false; }
};

}  // namespace zelto::inline shell
