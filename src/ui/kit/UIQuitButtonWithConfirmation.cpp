/*
 * Hands the click over to the shared dialog and acts on its answer in a callback.
 */
#include "ui/kit/UIQuitButtonWithConfirmation.h"

#include "engine/core/Application.h"
#include "shell/audio/Soundscape.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"

namespace zelto::inline ui {

void UIQuitButtonWithConfirmation::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
    UIPopup_DynamicDialog* dialog = UIGlobal::Dialog();
    if (!dialog) return;
    // The callback captures nothing, so it does not depend on this button still existing when the
    // answer comes.
    dialog->SeriousConfirm(
        [](bool confirmed) {
            if (confirmed) {
                engine::Application::Quit();
                Soundscape::Play(SoundscapeEvents::UI2);
            } else {
                Soundscape::Play(SoundscapeEvents::UI1);
            }
        },
        kMessage, "", kConfirmText, true);
}

}  // namespace zelto::inline ui
