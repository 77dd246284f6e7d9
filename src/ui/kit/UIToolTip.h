#pragma once
// An animated tooltip: a card with a text, an optional close button and a
// tail, shown with the animator trigger "Show" and hidden with "Hide" (the
// card goes away when the hide animation reports its exit through the event
// "Animator_onExited"). It can place itself above the board's topmost piece,
// and hide itself when the player picks up a piece.
//
// UIToolTip::Build makes the house tooltip: a rounded card in the panel
// colour over a soft shadow, its text in the ink colour, a round close button
// at its top-right corner and a tail under it.

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Tarnwick::ZeltoCore {
class PieceView;
}

namespace zelto::inline ui {

class LocalizedLabel;

// Sizes on the 960 px reference; colours from the theme.
struct UIToolTipStyle {
    engine::Rgba8 panel = engine::Rgba8::White();
    engine::Rgba8 ink = engine::Rgba8(38, 40, 58);
    engine::Rgba8 closeFill = engine::Rgba8(91, 91, 214);
    float width = 440;
    float height = 136;
    float fontSize = 28;
    float radius = 24;
    float closeSize = 56;
    float tail = 24;
    float showSeconds = 0.25f;
    float hideSeconds = 0.2f;
};

class UIToolTip : public engine::Component {
public:
    engine::Event<> onClosed;
    engine::Weak<LocalizedLabel> label;
    engine::Event<> onTapBody;
    engine::Weak<engine::GameObject> closeButton;
    engine::Weak<engine::GameObject> content;
    engine::Weak<engine::Animator> animator;
    engine::Vector2 topPieceOffset = engine::Vector2(0, 3);
    bool isShown = false;
    bool hideOnPieceActivate = false;

    static UIToolTip* Build(engine::GameObject* parent, const std::string& name, const UIToolTipStyle& style);

    // Shows the tooltip (the show animation only when it is not up yet);
    // without a text the previous one stays.
    void Show(bool allowClose, const std::optional<std::string>& text, bool moveAbovePuzzle, bool hideOnPieceActivate);
    // Hides it when it is up; raises onClosed when wasClosed.
    void Hide(bool wasClosed);

    void OnClick_Body() { onTapBody.Raise(); }
    void OnClick_Close() { Hide(true); }
    // The hide animation has ended.
    void Animator_onExited();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveAboveTopPiece();
    void OnPieceActivate(Tarnwick::ZeltoCore::PieceView& piece);

    engine::Subscription exitSubscription_;
    engine::Subscription pieceSubscription_;
};

}  // namespace zelto::inline ui
