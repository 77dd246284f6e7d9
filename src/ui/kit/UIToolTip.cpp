/*
 * Builds a tooltip card with a tail, a label and a close button, and runs its showing and hiding.
 * Show activates the content and fires the animator's Show trigger; Hide fires the Hide trigger,
 * and the event at the end of that clip switches the content off. The isShown flag follows the
 * requests, not the animation, so it is already false during the fade-out. While enabled, the
 * tooltip also listens to the board's piece activations, which can hide it, and Show can first
 * place it above the highest piece.
 */
#include "ui/kit/UIToolTip.h"

#include "core/camera/GameCamera.h"
#include "core/view/GameView.h"
#include "core/view/PieceView.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameController.h"
#include "ui/kit/LocalizedLabel.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::ui::RectTransform;

namespace {

engine::Color ToColor(engine::Rgba8 c) {
    return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
}

// The size is relative to the anchors: with stretched anchors {0, 0} to {1, 1}, a size of {0, 0}
// fills the parent, while with anchors at one point it is the plain width and height.
RectTransform* Rect(const std::string& name, GameObject* parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                    engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::ui::Image* Sliced(GameObject* go, const engine::SlicedImage& art) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = engine::Sprite::FromArt(art, 100);
    image->type = engine::ui::Image::Type::Sliced;
    return image;
}

// The card's states: hidden, showing (fades in and grows from 0.9 with an
// ease-out) and hiding (fades out, then reports its exit).
std::shared_ptr<engine::AnimatorController> TooltipController(const UIToolTipStyle& style) {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto show = std::make_shared<engine::AnimationClip>("ToolTip_Show", style.showSeconds);
    AnimationCurve fadeIn = AnimationCurve::Linear(0, 0, style.showSeconds, 1);
    AnimationCurve grow({{0, 0.9f, 0.3f, 0.3f}, {style.showSeconds, 1, 0, 0}});
    // Tracks find their target by name, so the child made in Build has to stay called "Content".
    show->Track("Content", AnimatedProperty::Alpha, fadeIn).Track("Content", AnimatedProperty::LocalScaleX, grow);
    show->Track("Content", AnimatedProperty::LocalScaleY, grow);
    auto hide = std::make_shared<engine::AnimationClip>("ToolTip_Hide", style.hideSeconds);
    // The event fires when the fade is complete, and its name must match the handler added in
    // Awake; otherwise the transparent content would stay active.
    hide->Track("Content", AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, style.hideSeconds, 0))
        .Event(style.hideSeconds, "Animator_onExited");

    auto controller = std::make_shared<engine::AnimatorController>("ToolTip");
    controller->AddTrigger("Show").AddTrigger("Hide");
    auto& base = controller->AddLayer("Base");
    base.AddState("Hidden", nullptr);
    base.AddState("Shown", show);
    base.AddState("Hiding", hide);
    base.AddTransition("", "Shown").If("Show");
    base.AddTransition("", "Hiding").If("Hide");
    return controller;
}

}  // namespace

UIToolTip* UIToolTip::Build(GameObject* parent, const std::string& name, const UIToolTipStyle& style) {
    // The pivot is the middle of the bottom edge, so setting the tooltip's position places the
    // tail end and the card rises above it. The height includes the tail.
    RectTransform* root =
        Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {style.width, style.height + style.tail});
    RectTransform* contentRect = Rect("Content", root->gameObject(), {0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 0});
    GameObject* contentGo = contentRect->gameObject();
    contentGo->AddComponent<engine::ui::CanvasGroup>();

    RectTransform* shadow = Rect("Shadow", contentGo, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -6}, {16, 16 - style.tail});
    // Sets the left and bottom edges outright: 8 beyond the card's side and 14 below its bottom
    // edge, which itself lies style.tail above the content's.
    shadow->SetOffsetMin({-8, style.tail - 14});
    Sliced(shadow->gameObject(), engine::Art::SlicedShadow(style.radius, 12, engine::Rgba8(0, 0, 0, 60)));

    // The tail: a rotated square under the card's middle.
    const float tailSide = style.tail * 1.42f;
    // 1.42 is about the square root of 2, so the turned square reaches roughly style.tail from its
    // centre. A tail of 20 gives a side of 28.4 and, centred at 22, a tip about 2 above the bottom
    // edge.
    RectTransform* tail =
        Rect("Tail", contentGo, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, style.tail + 2}, {tailSide, tailSide});
    tail->SetLocalEulerAngles(engine::Vector3(0, 0, 45));
    Sliced(tail->gameObject(), engine::Art::SlicedRoundedRect(4, engine::Paint::Solid(style.panel)));

    RectTransform* body = Rect("Body", contentGo, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    body->SetOffsetMin({0, style.tail});
    engine::ui::Image* card =
        Sliced(body->gameObject(), engine::Art::SlicedRoundedRect(style.radius, engine::Paint::Solid(style.panel)));
    auto* bodyButton = body->gameObject()->AddComponent<engine::ui::Button>();
    bodyButton->targetGraphic = card;
    bodyButton->transition = engine::ui::Transition::None;

    RectTransform* textRect = Rect("Label", body->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    textRect->SetOffsetMin({32, 16});
    // Keeps the text clear of the close button, whose centre is 12 inside the right edge. With a
    // closeSize of 48 the button reaches 36 inwards and the text stops at 48.
    textRect->SetOffsetMax({-(style.closeSize * 0.5f + 24), -16});
    auto* text = textRect->gameObject()->AddComponent<engine::ui::Label>();
    text->fontSize = style.fontSize;
    text->alignment = engine::TextAlign::Center;
    text->verticalAlignment = engine::ui::VerticalAlign::Middle;
    text->enableAutoSizing = true;
    // Long texts shrink from the style's size down to 18 at the least.
    text->fontSizeMin = 18;
    text->fontSizeMax = style.fontSize;
    text->SetColor(ToColor(style.ink));
    auto* localized = textRect->gameObject()->AddComponent<LocalizedLabel>();

    RectTransform* close =
        Rect("Close", body->gameObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-12, -12}, {style.closeSize, style.closeSize});
    // Drawn at twice the layout size and shown at 200 pixels per unit, against 100 for the sliced
    // art. In this bitmap closeSize is therefore both the circle's radius and its centre
    // coordinate.
    engine::Bitmap closeArt(static_cast<int>(style.closeSize * 2), static_cast<int>(style.closeSize * 2));
    const float r = style.closeSize;
    engine::Art::FillCircle(closeArt, r, r, r, engine::Paint::Solid(style.closeFill));
    // The cross is two diagonals of overlapping dots. With a closeSize of 50 they run 16 pixels
    // either way from the centre on each axis, in steps of 0.5 with a dot radius of 4.5.
    for (float t = -0.32f; t <= 0.32f; t += 0.01f) {
        engine::Art::FillCircle(closeArt, r + t * r, r + t * r, r * 0.09f,
                                engine::Paint::Solid(engine::Rgba8::White()));
        engine::Art::FillCircle(closeArt, r + t * r, r - t * r, r * 0.09f,
                                engine::Paint::Solid(engine::Rgba8::White()));
    }
    auto* closeImage = close->gameObject()->AddComponent<engine::ui::Image>();
    closeImage->sprite = engine::Sprite::FromBitmap(closeArt, 200);
    auto* closeButton = close->gameObject()->AddComponent<engine::ui::Button>();
    closeButton->targetGraphic = closeImage;

    auto* anim = root->gameObject()->AddComponentWith<engine::Animator>(
        [&](engine::Animator& a) { a.controller = TooltipController(style); });
    // Awake uses content and animator, so they are set in this callback and not on the returned
    // pointer.
    UIToolTip* tip = root->gameObject()->AddComponentWith<UIToolTip>([&](UIToolTip& t) {
        t.label = localized;
        t.closeButton = close->gameObject();
        t.content = contentGo;
        t.animator = anim;
    });
    // The click handlers hold a weak handle, so a click after the tooltip component is gone does
    // nothing instead of reaching a dead pointer.
    engine::Weak<UIToolTip> weak = tip;
    bodyButton->onClick.Add([weak] {
        if (UIToolTip* t = weak.Get()) t->OnClick_Body();
    });
    closeButton->onClick.Add([weak] {
        if (UIToolTip* t = weak.Get()) t->OnClick_Close();
    });
    return tip;
}

void UIToolTip::Awake() {
    if (GameObject* c = content.Get()) c->SetActive(false);
    if (engine::Animator* a = animator.Get())
        exitSubscription_ =
            a->AddEventHandler("Animator_onExited", [this](const engine::AnimationEvent&) { Animator_onExited(); });
}

void UIToolTip::OnEnable() {
    // Every enable starts hidden: a tooltip that was up when its object was disabled needs a new
    // Show.
    isShown = false;
    if (GameObject* c = content.Get()) c->SetActive(false);
    if (GameController::hasInstance()) {
        // Listens to the view the board has at this moment. Without a controller or view, piece
        // activations do not reach the tooltip until a later enable finds one.
        if (Tarnwick::ZeltoCore::GameView* view = GameController::Instance()->board().GetView())
            pieceSubscription_ =
                view->onPieceActivate.Subscribe([this](Tarnwick::ZeltoCore::PieceView& p) { OnPieceActivate(p); });
    }
}

void UIToolTip::OnDisable() {
    // The handler captures this object, so it must not stay subscribed while the tooltip is
    // disabled.
    pieceSubscription_.Reset();
}

// May be called again while shown: position, close button, text and the hide-on-activate choice
// are updated, but the entrance is not replayed. Without a text the label keeps what it had.
void UIToolTip::Show(bool allowClose, const std::optional<std::string>& text, bool moveAbovePuzzle,
                     bool hideOnActivate) {
    if (moveAbovePuzzle) MoveAboveTopPiece();
    hideOnPieceActivate = hideOnActivate;
    if (GameObject* close = closeButton.Get()) close->SetActive(allowClose);
    if (text) {
        if (LocalizedLabel* l = label.Get()) l->SetText(*text);
    }
    if (GameObject* c = content.Get()) c->SetActive(true);
    if (!isShown) {
        if (engine::Animator* a = animator.Get()) a->SetTrigger("Show");
        isShown = true;
    }
}

void UIToolTip::Hide(bool wasClosed) {
    // A second Hide is ignored, so onClosed is raised at most once per showing.
    if (!isShown) return;
    isShown = false;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Hide");
    // Raised as the fade-out starts, while the content is still active; a Hide with wasClosed
    // false stays silent.
    if (wasClosed) onClosed.Raise();
}

void UIToolTip::Animator_onExited() {
    if (GameObject* c = content.Get()) c->SetActive(false);
}

// Leaves the tooltip where it is when there is no controller, view or piece.
void UIToolTip::MoveAboveTopPiece() {
    if (!GameController::hasInstance()) return;
    Tarnwick::ZeltoCore::GameView* view = GameController::Instance()->board().GetView();
    if (!view) return;
    const Tarnwick::ZeltoCore::PieceView* top = nullptr;
    float topY = 0;
    for (const Tarnwick::ZeltoCore::PieceView* piece : view->pieces()) {
        const float y = piece->transform()->position().y;
        // The first piece is taken whatever its height, so boards below y = 0 work; of equally
        // high pieces the first one stays.
        if (!top || y > topY) {
            top = piece;
            topY = y;
        }
    }
    if (!top) return;
    const engine::Vector3 own = transform()->position();
    // The vertical offset is added in board units, before any conversion to the canvas.
    const engine::Vector3 boardPoint(top->transform()->position().x, topY + topPieceOffset.y, 0);
    // On a canvas the board's point goes through the screen into the canvas's
    // world; off any canvas the tooltip stands in the board's world.
    auto* rect = dynamic_cast<RectTransform*>(transform());
    auto* parent = rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
    const auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>(true);
    const auto* board = dynamic_cast<const ZLXGameView*>(view);
    const engine::Camera* camera = board && board->boardCamera ? board->boardCamera->camera : nullptr;
    engine::Vector2 local;
    // If a part is missing or the conversion fails, control falls through to the board-world
    // placement at the end.
    if (parent && canvas && camera &&
        engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, engine::ui::RectTransformUtility::WorldToScreenPoint(camera, boardPoint),
            canvas->rootCanvas()->drawCamera(), local)) {
        // Only the height of the converted point is used; the horizontal place comes from the
        // tooltip's own x.
        const engine::Vector3 world = parent->TransformPoint(engine::Vector3(local.x, local.y, 0));
        transform()->SetPosition(engine::Vector3(own.x + topPieceOffset.x, world.y, own.z));
        return;
    }
    // A top piece at y = 3 with an offset of 0.5 puts the tooltip at 3.5.
    transform()->SetPosition(engine::Vector3(own.x + topPieceOffset.x, topY + topPieceOffset.y, own.z));
}

void UIToolTip::OnPieceActivate(Tarnwick::ZeltoCore::PieceView& /*piece*/) {
    // Counts as a close, so listeners of onClosed hear of it.
    if (isShown && hideOnPieceActivate) Hide(true);
}

}  // namespace zelto::inline ui
