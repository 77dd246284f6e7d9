#pragma once
// The base of the UI controls the player works: an interactable flag (also
// off while a canvas group above it is not interactable), a visual state and
// a transition that shows it on a target graphic.
//
// State, first that applies: Disabled (not interactable), Pressed (the left
// pointer is down on it), Selected (it is the event system's selection),
// Highlighted (a pointer is over it), Normal.
//
// Transitions:
//   - ColorTint: the target graphic's "_Color" tint fades to the state's
//     colour (times colorMultiplier) over fadeDuration seconds of unscaled
//     engine time; instantly when the control is enabled or not active.
//   - SpriteSwap: the target image shows the state's sprite (its own sprite
//     for Normal and for a state without one).
//   - None.
// A press on an interactable control selects it. Arrow keys and the d-pad
// move the selection to the nearest interactable control in that direction
// (by the screen positions of their centres).

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Weak.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Graphic;
class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color pressedColor = Color(0.9f, 0.9f, 0.9f, 1.0f);  // pressed darkens by a tenth
    Color selectedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic the transition shows on; the Graphic on the same object
    // when none is set at wake-up.
    Weak<Graphic> targetGraphic;

    ~Selectable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    // Makes it the current event system's selection.
    void Select();
    // The nearest active, interactable control in a screen direction, or null.
    Selectable* FindSelectable(Vector2 direction) const;
    // Enabled controls on active objects, in enable order.
    static std::vector<Selectable*> allSelectables();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Shows `state` on the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-evaluates the state and shows it when it changed.
    void EvaluateAndTransition(bool instant);

private:
    void StartColorTween(Color target, bool instant);
    Vector2 ScreenCenter() const;

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool shownValid_ = false;
    SelectionState shown_ = SelectionState::Normal;
    std::shared_ptr<Sprite> normalSprite_;
    bool normalSpriteKnown_ = false;
    // The running colour fade.
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    int fadeStartFrame_ = -1;
    bool fading_ = false;
};

}  // namespace engine::ui
