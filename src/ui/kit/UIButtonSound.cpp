/*
 * Plays the press sound as the pointer goes down, without waiting for a release.
 */
#include "ui/kit/UIButtonSound.h"

#include "shell/audio/Soundscape.h"

namespace zelto::inline ui {

void UIButtonSound::OnPointerDown(engine::ui::PointerEventData& /*e*/) {
    Soundscape::Play(SoundscapeEvents::ButtonPress);
}

}  // namespace zelto::inline ui
