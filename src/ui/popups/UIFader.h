#pragma once
// The full-screen fade: its tween group shows and hides a cover over the
// whole screen. FadeIn uncovers (the cover is there at once and fades away),
// FadeOut covers. A routine waits for a fade with its instruction:
//
//   UIFader::FadeInstruction fade = fader->FadeOut();
//   co_await engine::WaitWhile{[&] { return fade.keepWaiting(); }};

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "ui/popups/PopupStyle.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UIFader : public engine::Component {
public:
    class FadeInstruction {
    public:
        explicit FadeInstruction(UIFader* fader) : fader_(fader) {}
        // True while the fader's tween group plays.
        bool keepWaiting() const;

    private:
        engine::Weak<UIFader> fader_;
    };

    engine::Weak<CorvitLib::Tween::TweenGroup> fadeTween;

    // A full-screen cover in the style's colour, fading in and out.
    static UIFader* Create(engine::GameObject* parent, const PopupStyle& style);

    bool isPlaying() const;
    FadeInstruction FadeIn();
    FadeInstruction FadeOut();
    // Covers; `callback` runs once the cover is fully there.
    void FadeOut(std::function<void()> callback);
    void Show();
    void Hide();
};

}  // namespace zelto::inline ui
