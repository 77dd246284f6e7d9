/*
 * Drives a cover over the whole screen through one TweenGroup, held weakly. In the group's terms
 * "shown" means the screen is covered, so FadeIn hides the group and FadeOut shows it. Both jump
 * to the opposite end first and then play, and the returned instruction polls the group until it
 * stops.
 */
#include "ui/popups/UIFader.h"

#include <utility>

#include "engine/core/Log.h"

namespace zelto::inline ui {

namespace {

CorvitLib::Tween::TweenGroup* Tween(const UIFader& fader, const char* caller) {
    auto* tween = fader.fadeTween.Get();
    if (!tween) engine::Log::Error(std::string("UIFader::") + caller + "() has no fade tween");
    return tween;
}

}  // namespace

bool UIFader::FadeInstruction::keepWaiting() const {
    const UIFader* fader = fader_.Get();
    // A destroyed fader ends the wait instead of hanging the routine. The group is asked, not one
    // particular fade, so a fade started meanwhile prolongs the wait.
    return fader && fader->isPlaying();
}

bool UIFader::isPlaying() const {
    const auto* tween = fadeTween.Get();
    // A missing tween counts as not playing and is not logged, since this is polled repeatedly.
    return tween && tween->isPlaying();
}

UIFader::FadeInstruction UIFader::FadeIn() {
    if (auto* tween = Tween(*this, "FadeIn")) {
        // Start fully covered, whatever state the last fade left, so there is a cover to fade
        // away.
        tween->ShowImmediate();
        tween->Hide();
    }
    return FadeInstruction(this);
}

UIFader::FadeInstruction UIFader::FadeOut() {
    if (auto* tween = Tween(*this, "FadeOut")) {
        tween->HideImmediate();
        tween->Show();
    }
    return FadeInstruction(this);
}

void UIFader::FadeOut(std::function<void()> callback) {
    auto* tween = Tween(*this, "FadeOut");
    if (!tween) {
        // Nothing to wait for: the caller goes on at once.
        if (callback) callback();
        return;
    }
    tween->HideImmediate();
    tween->Show(std::move(callback));
}

void UIFader::Show() {
    if (auto* tween = Tween(*this, "Show")) tween->ShowImmediate();
}

void UIFader::Hide() {
    if (auto* tween = Tween(*this, "Hide")) tween->HideImmediate();
}

}  // namespace zelto::inline ui

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/popups/PopupParts.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

UIFader* UIFader::Create(engine::GameObject* parent, const PopupStyle& style) {
    engine::GameObject* root = PopupParts::Stretch("Fader", parent)->gameObject();
    auto* canvas = PopupParts::ScreenCanvas(root, engine::ui::RenderMode::ScreenSpaceOverlay);
    // Over the popups, under the flying tokens.
    canvas->SetSortingLayerName(SpriteLayers::UI_POPUP);
    canvas->SetSortingOrder(900);
    auto* fader = root->AddComponent<UIFader>();
    engine::GameObject* cover = PopupParts::Stretch("Cover", root)->gameObject();
    PopupParts::Fill(cover, style.cover, true);
    cover->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.0f);
    auto* fade = cover->AddComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
    fade->GetTween().from = 0.0f;
    fade->GetTween().to = 1.0f;
    fade->duration = 0.3f;
    auto* group = cover->AddComponent<CorvitLib::Tween::TweenGroup>();
    // The cover takes taps, so it has to be switched off once hidden. The tween sits on this child
    // and not on the root, which keeps the fader itself active.
    group->disableOnHide = true;
    fader->fadeTween = group;
    cover->SetActive(false);
    return fader;
}

}  // namespace zelto::inline ui
