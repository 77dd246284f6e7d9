#pragma once
// The game's button: the toolkit button with a sound of the current
// soundscape per pointer event, press and release events raised whether or
// not it is interactable, and an optional tick mark. Pressed it darkens by a
// tenth and shrinks to 0.96.
//
// ZLXButton::Build makes the house pill: primary (the theme's primary colour
// with white bold text) or secondary (outlined), its text from the
// translation table by key.

#include <string>

#include "engine/core/Event.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "gameplay/ports/SoundscapeEvents.h"

namespace zelto::inline ui {

class LocalizedLabel;

// Sizes on the 960 px reference; colours from the theme.
struct ZLXButtonStyle {
    bool primary = true;
    engine::Rgba8 fill = engine::Rgba8(91, 91, 214);    // primary: the pill; secondary: the outline and text
    engine::Rgba8 text = engine::Rgba8::White();        // primary text
    engine::Rgba8 background = engine::Rgba8::White();  // secondary fill
    float width = 320;
    float height = 96;  // hit areas at least 88 high
    float fontSize = 30;
    float outline = 3;
    bool withTick = false;  // a tick mark at the right end, hidden until SetTick(true)
};

class ZLXButton : public engine::ui::Button {
public:
    SoundscapeEvents onPointerDown = SoundscapeEvents::ButtonPress;
    SoundscapeEvents onPointerUp = SoundscapeEvents::None;
    SoundscapeEvents onPointerClick = SoundscapeEvents::None;
    SoundscapeEvents onSubmit = SoundscapeEvents::None;
    engine::Weak<engine::GameObject> tickImage;
    engine::Event<> onPointerDownHandler;
    engine::Event<> onPointerUpHandler;

    static constexpr float kPressedScale = 0.96f;

    // A pill button named `name` under `parent`; its label ("Label") shows
    // the text of `textKey`, or `text` when the key is empty.
    static ZLXButton* Build(engine::GameObject* parent, const std::string& name, const std::string& textKey,
                            const ZLXButtonStyle& style, const std::string& text = {});

    // Shows or hides the tick mark; nothing without one.
    void SetTick(bool enabled);

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnSubmit(engine::ui::BaseEventData& e) override;
    void OnDeselect(engine::ui::BaseEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void DoStateTransition(engine::ui::SelectionState state, bool instant) override;
};

}  // namespace zelto::inline ui
