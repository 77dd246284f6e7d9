#pragma once
// Small builders the popup, header and flight prefabs share: rectangles,
// screen canvases, cards with their shadow, texts, pill buttons and the
// enter and dim tweens, all drawn in code in the style's colours.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/popups/PopupStyle.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class PopupParts {
public:
    static engine::ui::RectTransform* Rect(const std::string& name, engine::GameObject* parent);
    // A rectangle covering its parent.
    static engine::ui::RectTransform* Stretch(const std::string& name, engine::GameObject* parent);
    // A rectangle of `size` at `position` from `anchor` (pivot at the anchor).
    static engine::ui::RectTransform* Place(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                            engine::Vector2 position, engine::Vector2 size);
    // A root canvas on `go`, scaled from the 960 px reference.
    static engine::ui::Canvas* ScreenCanvas(engine::GameObject* go, engine::ui::RenderMode mode);
    static engine::Color ToColor(engine::Rgba8 c);
    static engine::ui::Image* Fill(engine::GameObject* go, engine::Rgba8 colour, bool raycastTarget);
    static engine::ui::Image* RoundedFill(engine::GameObject* go, float radius, engine::Rgba8 colour,
                                          float borderWidth = 0, engine::Rgba8 border = {});
    static engine::ui::Image* Circle(engine::GameObject* go, int diameter, engine::Rgba8 colour);
    // The card of a popup: a soft shadow under a rounded panel.
    static engine::GameObject* Card(engine::GameObject* parent, const PopupStyle& style, engine::Vector2 size);
    static engine::ui::Label* Text(const std::string& name, engine::GameObject* parent, const std::string& text,
                                   float size, bool bold, engine::Rgba8 colour);
    // The house pill button (ZLXButton) of the reference height with its label.
    enum class ButtonKind { Primary, Secondary, Serious };
    static engine::ui::Button* PillButton(const std::string& name, engine::GameObject* parent, const PopupStyle& style,
                                          ButtonKind kind, const std::string& label, float width,
                                          std::function<void()> onClick);
    // A popup's card that stacks its rows from the top and fits their height.
    static engine::GameObject* DialogCard(engine::GameObject* parent, const PopupStyle& style);
    // Stacks the children of `go` from the top, as wide as it less `padding`,
    // each as high as it prefers, and fits the height of `go` to them.
    static void StackRows(engine::GameObject* go, float padding, float spacing);
    // A row of a dialog card, `height` high (0: as high as its content).
    static engine::GameObject* Row(const std::string& name, engine::GameObject* card, float height);
    // The root of a popup: a full-screen object with its own canvas.
    static engine::GameObject* PopupRoot(const std::string& name, engine::GameObject* parent);
    // The dimmed screen behind a popup, fading in at once when shown.
    static CorvitLib::Tween::TweenGroup* Backdrop(engine::GameObject* parent, const PopupStyle& style);
    // Makes `viewport` a masked vertical scroll view whose rows stack in its
    // child "Content" (as wide as the view, `spacing` apart, fitted to them).
    static engine::ui::ScrollRect* VerticalScroll(engine::GameObject* viewport, float spacing);
    // Fast at the start, settling at the end: the house ease-out.
    static engine::AnimationCurve EaseOut();
    // Scales `go` up from 0.9 and fades it in with an ease-out when shown.
    static void EnterTween(engine::GameObject* go, const PopupStyle& style);
};

}  // namespace zelto::inline ui
