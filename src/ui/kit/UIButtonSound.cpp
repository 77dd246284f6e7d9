#include "ui/kit/UIButtonSound.h"

#include "shell/audio/Soundscape.h"

namespace zelto::ui {

void UIButtonSound::OnPointerDown(engine::ui::PointerEventData& /*e*/) {
    Soundscape::Play(SoundscapeEvents::ButtonPress);
}

}  // namespace zelto::ui
