/*
 * Builds the game screen's HUD in code and answers the board view's calls to it. Helpers make the
 * header, tutorial, hint buttons and selector; Build lays them out, hands the pieces to
 * UIClassicMode, UIHintSelector and UIGame, and links these to each other once all exist. Attach
 * is the way in from the game controller: it builds the board's theme, then the HUD, and registers
 * both. Afterwards the footer group's alpha acts as a gate, because taps on back and collection
 * are ignored until it is exactly 1.
 */
#include "ui/game/UIGame.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameController.h"
#include "shell/level/Main.h"
#include "ui/collection/UIPopup_Collection.h"
#include "ui/game/HudParts.h"
#include "ui/game/UIClassicHeader.h"
#include "ui/game/UIClassicMode.h"
#include "ui/game/UIClassicTutorial.h"
#include "ui/game/UICollectionButton.h"
#include "ui/game/UIHintButton.h"
#include "ui/game/UIHintCost.h"
#include "ui/game/UIHintSelector.h"
#include "ui/kit/BoardTheme.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/ThemeManager.h"
#include "ui/kit/UIBlurBackdrop.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/kit/UIPath.h"
#include "ui/kit/UIToolTip.h"
#include "ui/kit/ZLXButton.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup.h"
#include "utility/Services.h"
#include "utility/tween/TweenScale.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

using CorvitLib::Tween::TweenGroup;
using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Sorting inside the UI layer: the HUD, the selector's dimming over it, and
// the chosen hint button above the dimming.
constexpr int kSelectorOrder = 10;
constexpr int kHintButtonOrder = 12;
constexpr const char* kClueKey = "hint_button_clue";
constexpr const char* kPowerupKey = "hint_button_powerup";
constexpr const char* kDailyKey = "hud_daily_puzzle";
constexpr const char* kEventKey = "special_event";

// Slopes of 2 at the start and 0 at the end give 2t - t * t, so a fade is three quarters done at
// half its time and settles without a jerk.
engine::AnimationCurve EaseOut() {
    return engine::AnimationCurve({engine::Keyframe(0.0f, 0.0f, 2.0f, 2.0f), engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

GameObject* Anchored(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    return PopupParts::Place(name, parent, anchor, position, size)->gameObject();
}

// A rectangle along the top (or bottom) edge of `parent`, `height` high, `offset` in from that edge.
RectTransform* Band(const std::string& name, GameObject* parent, bool top, float offset, float height) {
    RectTransform* rt = PopupParts::Rect(name, parent);
    const float edge = top ? 1.0f : 0.0f;
    rt->SetAnchors(Vector2(0, edge), Vector2(1, edge));
    // The pivot lies on the same edge as the anchors, so a band grows inward when its height
    // changes: a bottom band at offset 0 set to a height of 100 covers 0 to 100. The bands that
    // are built with no height and sized later depend on this.
    rt->SetPivot(Vector2(0.5f, edge));
    rt->SetSizeDelta(Vector2(0, height));
    rt->SetAnchoredPosition(Vector2(0, top ? -offset : offset));
    return rt;
}

// A fade of the group on `go` in `seconds`, shown and hidden through the returned group.
TweenGroup* FadeGroup(GameObject* go, float seconds, bool disableOnHide) {
    go->AddComponent<engine::ui::CanvasGroup>();
    auto* fade = go->AddComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
    fade->GetTween().from = 0.0f;
    fade->GetTween().to = 1.0f;
    fade->duration = seconds;
    fade->curve = EaseOut();
    auto* group = go->AddComponent<TweenGroup>();
    group->disableOnHide = disableOnHide;
    return group;
}

// The pieces of one hint button that Build passes on: the container to UIClassicMode, the canvas,
// both faces and the pulse to the selector, the button and its cost badge to UIGame. The scene
// tree holds the objects; these are plain pointers for use during building.
struct HintParts {
    GameObject* container = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    UIHintButton* button = nullptr;
    UIHintCost* cost = nullptr;
    GameObject* open = nullptr;
    GameObject* close = nullptr;
    CorvitLib::Tween::TweenBehaviour* pulse = nullptr;
};

// A hint button: a pill in the primary colour with its glyph and name, a
// close face (a cross), and its badge at the top-right corner.
HintParts BuildHintButton(GameObject* hints, const UIGameStyle& style, HintType type, float x) {
    // The two kinds share one layout and differ in object names, glyph, label key and the hint
    // type given to the badge.
    const bool clue = type == HintType::Clue;
    const std::string stem = clue ? "Clue" : "Powerup";
    HintParts parts;
    parts.container = Anchored(stem + "ButtonContainer", hints, Vector2(1, 0.5f), Vector2(x, 0),
                               Vector2(style.hintWidth, style.hintHeight));
    GameObject* buttonGo = PopupParts::Stretch(stem + "Button", parts.container)->gameObject();
    parts.canvas = buttonGo->AddComponent<engine::ui::Canvas>();
    // Only a canvas with its own sorting can rise above the selector's dimming while the rest of
    // the footer stays under it: the button is at 12, the dimming at 10.
    parts.canvas->overrideSorting = true;
    parts.canvas->SetSortingLayerName("UI");
    parts.canvas->SetSortingOrder(kHintButtonOrder);

    GameObject* face = PopupParts::Stretch("Face", buttonGo)->gameObject();
    RectTransform* shadow = PopupParts::Stretch("Shadow", face);
    shadow->SetSizeDelta(Vector2(16, 16));
    shadow->SetAnchoredPosition(Vector2(0, -4));
    auto* shadowImage = shadow->gameObject()->AddComponent<engine::ui::Image>();
    shadowImage->sprite = engine::Sprite::FromArt(engine::Art::SlicedShadow(style.hintHeight / 2, 8, style.shadow));
    shadowImage->type = engine::ui::Image::Type::Sliced;
    // The shadow reaches past the pill, so it must not take touches, or the button would react
    // outside its visible shape. The pill is the part that does.
    shadowImage->raycastTarget = false;
    GameObject* pill = PopupParts::Stretch("Pill", face)->gameObject();
    engine::ui::Image* pillImage = HudParts::Pill(pill, style.hintHeight, style.primary);
    pillImage->raycastTarget = true;

    parts.open = PopupParts::Stretch("Open", face)->gameObject();
    GameObject* glyph = Anchored("Glyph", parts.open, Vector2(0, 0.5f), Vector2(18, 0), Vector2(36, 36));
    HudParts::Picture(glyph, *HudParts::GlyphArt(clue ? HudParts::Glyph::Lens : HudParts::Glyph::Bolt, 72),
                      style.onPrimary);
    RectTransform* name = PopupParts::Stretch("Label", parts.open);
    name->SetOffsetMin(Vector2(58, 0));
    name->SetOffsetMax(Vector2(-14, 0));
    HudParts::Text(name->gameObject(), "", style.hintText, true, style.onPrimary);
    name->gameObject()->AddComponent<LocalizedLabel>()->SetKey(clue ? kClueKey : kPowerupKey);
    parts.close = PopupParts::Stretch("Close", face)->gameObject();
    GameObject* cross = Anchored("Glyph", parts.close, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(44, 44));
    HudParts::Picture(cross, *HudParts::GlyphArt(HudParts::Glyph::Cross, 88), style.onPrimary);
    // The open and close faces fill the same area, so one of them has to be off. The selector
    // receives both.
    parts.close->SetActive(false);

    // The badge: the coin glyph and price (or "FREE"), or the held count.
    RectTransform* badgeRect =
        PopupParts::Place("Badge", buttonGo, Vector2(1, 1), Vector2(-style.badgeWidth / 2 + 8, 4),
                          Vector2(style.badgeWidth, style.badgeHeight));
    // With the pivot in the middle the badge sticks out 8 units past the button's right edge,
    // whatever its width: at a width of 80 the centre is at -32 and the right edge at 8.
    badgeRect->SetPivot(Vector2(0.5f, 0.5f));
    GameObject* badge = badgeRect->gameObject();
    engine::ui::Image* badgeFill = HudParts::Pill(badge, style.badgeHeight, style.panel, 2, style.accent);
    badgeFill->raycastTarget = false;
    GameObject* coinRoot = PopupParts::Stretch("Coin", badge)->gameObject();
    GameObject* coin =
        Anchored("CoinGlyph", coinRoot, Vector2(0, 0.5f), Vector2(8, 0), Vector2(style.coinGlyph, style.coinGlyph));
    HudParts::Picture(coin, *HudParts::GlyphArt(HudParts::Glyph::Coin, 56), Rgba8::White());
    RectTransform* price = PopupParts::Stretch("Value", coinRoot);
    price->SetOffsetMin(Vector2(style.coinGlyph + 8, 0));
    price->SetOffsetMax(Vector2(-8, 0));
    engine::ui::Label* priceLabel = HudParts::Text(price->gameObject(), "", style.badgeText, true, style.ink);
    GameObject* tokenRoot = PopupParts::Stretch("Tokens", badge)->gameObject();
    engine::ui::Label* tokenLabel =
        HudParts::Text(PopupParts::Stretch("Value", tokenRoot)->gameObject(), "", style.badgeText, true, style.ink);
    // The coin face and the token face also share one area. UIHintCost gets both roots, and the
    // badge starts with the coin face up.
    tokenRoot->SetActive(false);
    parts.cost = badge->AddComponentWith<UIHintCost>([&](UIHintCost& c) {
        c.hintType = type;
        c.coinRoot = coinRoot;
        c.coinValue = priceLabel;
        c.coinGlyph = coin;
        c.tokenRoot = tokenRoot;
        c.tokenValue = tokenLabel;
    });

    auto* button = buttonGo->AddComponent<ZLXButton>();
    button->targetGraphic = pillImage;
    // The animator is given the face while the pulse scales the button object above it, so the two
    // effects work on separate transforms and can overlap.
    engine::Animator* animator = UIHintButton::BuildAnimator(face, 0.6f);
    parts.button = buttonGo->AddComponentWith<UIHintButton>([&](UIHintButton& b) { b.attractAnimator = animator; });
    auto* pulse = buttonGo->AddComponent<CorvitLib::Tween::TweenScale>();
    // Its end is the button at rest, where ResetEffects leaves it.
    pulse->GetTween().from = engine::Vector3(1.06f, 1.06f, 1);
    pulse->GetTween().to = engine::Vector3(1, 1, 1);
    pulse->mode = CorvitLib::Tween::TweenBehaviour::Mode::PingPong;
    pulse->duration = 0.5f;
    // The pulse is handed to the selector by Build and must not start by itself each time the
    // button's container is switched on.
    pulse->playOnEnable = false;
    parts.pulse = pulse;
    return parts;
}

// The tutorial overlay: its bubble, the fingertip with its fade and its path.
UIClassicTutorial* BuildTutorial(GameObject* classic, const UIGameStyle& style) {
    GameObject* root = PopupParts::Stretch("Tutorial", classic)->gameObject();
    UIToolTipStyle tipStyle;
    tipStyle.panel = style.panel;
    tipStyle.ink = style.ink;
    tipStyle.closeFill = style.primary;
    UIToolTip* tip = UIToolTip::Build(root, "ToolTip", tipStyle);
    static_cast<RectTransform*>(tip->transform())->SetAnchoredPosition(Vector2(0, 120));

    RectTransform* finger = PopupParts::Rect("Finger", root);
    finger->SetSizeDelta(Vector2(style.fingerSize, style.fingerSize));
    // The fingertip, not the finger's middle, is on the point.
    finger->SetPivot(Vector2(0.5f, 0.94f));
    GameObject* fingerArt = PopupParts::Stretch("Art", finger->gameObject())->gameObject();
    HudParts::Picture(fingerArt, HudParts::FingerArt(style, static_cast<int>(style.fingerSize * 2)), Rgba8::White());
    TweenGroup* show = FadeGroup(finger->gameObject(), 0.3f, false);

    GameObject* pathGo = PopupParts::Rect("FingerPath", root)->gameObject();
    auto* path = pathGo->AddComponent<UIPath>();
    // The handles are siblings of the two ends, not children, so moving an end leaves its handle
    // behind. All four points have to be placed for each slide.
    path->origin = PopupParts::Rect("Origin", pathGo)->gameObject();
    path->originHandle = PopupParts::Rect("OriginHandle", pathGo)->gameObject();
    path->target = PopupParts::Rect("Target", pathGo)->gameObject();
    path->targetHandle = PopupParts::Rect("TargetHandle", pathGo)->gameObject();

    // FadeGroup created this tween on the finger. The tutorial gets both the tween itself and the
    // group made along with it.
    auto* fade = finger->gameObject()->GetComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
    return root->AddComponentWith<UIClassicTutorial>([&](UIClassicTutorial& t) {
        t.toolTip = tip;
        t.hintFinger = finger;
        t.fingerPath = path;
        t.fingerFadeTween = fade;
        t.fingerShowTween = show;
    });
}

UIClassicHeader* BuildHeader(GameObject* classic, const UIGameStyle& style) {
    RectTransform* header = Band("Header", classic, true, style.coinBarHeight, style.headingHeight);
    GameObject* go = header->gameObject();
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    RectTransform* labelRect = PopupParts::Stretch("Label", go);
    // The inset is the same on both sides although the badge is only at the right, which keeps the
    // heading centred on the screen. With a margin of 24 and a badge of 56, the text stays 80
    // units from each side.
    labelRect->SetOffsetMin(Vector2(style.margin + style.streakSize, 0));
    labelRect->SetOffsetMax(Vector2(-(style.margin + style.streakSize), 0));
    engine::ui::Label* label = HudParts::Text(labelRect->gameObject(), "", style.headingText, true, style.ink);

    // The streak badge at the right: an accent disc with the number, a tap opens the streak popup.
    GameObject* streak = Anchored("Streak", go, Vector2(1, 0.5f), Vector2(-style.margin, 0),
                                  Vector2(style.streakSize, style.streakSize));
    engine::ui::Image* disc = HudParts::Pill(streak, style.streakSize, style.accent, 3, style.accentDark);
    disc->raycastTarget = true;
    engine::ui::Label* number =
        HudParts::Text(PopupParts::Stretch("Value", streak)->gameObject(), "0", style.streakText, true, Rgba8::White());
    auto* streakButton = streak->AddComponent<ZLXButton>();
    streakButton->targetGraphic = disc;
    // The badge is fully built but off. UIClassicHeader holds its root and number and is the one
    // to bring it up.
    streak->SetActive(false);

    // The bubble under the badge, below the daily ribbon.
    RectTransform* infoRect =
        PopupParts::Place("StreakInfo", go, Vector2(1, 0), Vector2(-style.margin * 0.5f, -56), Vector2(220, 44));
    // A pivot at the top-right corner makes the position that of the bubble's top-right corner, so
    // a change of its size extends it to the left and down, away from the screen's edge and the
    // badge.
    infoRect->SetPivot(Vector2(1, 1));
    GameObject* info = infoRect->gameObject();
    HudParts::Pill(info, 44, style.panel, 2, style.panelBorder);
    engine::ui::Label* infoText =
        HudParts::Text(PopupParts::Stretch("Text", info)->gameObject(), "", 22, false, style.ink);
    info->SetActive(false);

    UIClassicHeader* h = go->AddComponentWith<UIClassicHeader>([&](UIClassicHeader& c) {
        c.label = label;
        c.streakHeaderRoot = streak;
        c.streakHeaderLabel = number;
        c.streakInfoRoot = info;
        c.streakInfoText = infoText;
        c.canvasGroup = group;
    });
    engine::Weak<UIClassicHeader> weak(h);
    // The handler keeps a weak pointer, so a tap after the header is gone does nothing.
    streakButton->onClick.Add([weak] {
        if (UIClassicHeader* c = weak.Get()) c->OnClick_DailyStreak();
    });
    return h;
}

// The selector: the dimming layer over the HUD, the body with the markers and
// the instruction bubble, and the two hint-tutorial bubbles over the buttons.
UIHintSelector* BuildSelector(GameObject* root, GameObject* safeZone, const UIGameStyle& style) {
    GameObject* go = PopupParts::Stretch("HintSelector", root)->gameObject();
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(kSelectorOrder);

    // The body covers the board and the footer from the bottom up (Show sizes it), leaving the header and
    // the phrase box clear; the dimming, the blurred screen under a tint, follows its height and bleeds past
    // the screen's sides and bottom.
    RectTransform* body = Band("Body", go, false, 0, 0);
    RectTransform* dim = Band("Dim", go, false, -UIHintSelector::kDimBleed, 0);
    // The width is widened by twice the bleed, half for each side: a bleed of 50 takes the layer
    // from 50 left of the parent to 50 right of it. The negative offset above does the same for
    // the bottom edge.
    dim->SetSizeDelta(Vector2(2 * UIHintSelector::kDimBleed, 0));
    PopupParts::Stretch("Blur", dim->gameObject())->gameObject()->AddComponent<UIBlurBackdrop>()->raycastTarget = false;
    PopupParts::Fill(PopupParts::Stretch("Tint", dim->gameObject())->gameObject(), style.dim, true);
    // The fade is on the dimming alone, so the markers and bubbles in the body keep their full
    // alpha while it runs.
    TweenGroup* blur = FadeGroup(dim->gameObject(), style.fadeSeconds, true);
    dim->gameObject()->SetActive(false);
    // The dimming was created after the body and would be drawn over it. As the first sibling it
    // lies behind the markers and all the bubbles.
    dim->SetAsFirstSibling();

    GameObject* markers = PopupParts::Stretch("Markers", body->gameObject())->gameObject();
    UIToolTipStyle tipStyle;
    tipStyle.panel = style.panel;
    tipStyle.ink = style.ink;
    tipStyle.closeFill = style.primary;
    UIToolTip* action = UIToolTip::Build(body->gameObject(), "SelectorToolTip", tipStyle);
    auto* actionRect = static_cast<RectTransform*>(action->transform());
    // Just above the footer, its tail towards the hint buttons.
    actionRect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
    actionRect->SetAnchoredPosition(Vector2(0, style.footerHeight + 8));
    body->gameObject()->SetActive(false);

    const auto tutorialTip = [&](const std::string& name, float x) {
        // These bubbles hang from the selector's root and not from its body, which starts switched
        // off, so the hint tutorial can show one while the body is hidden.
        UIToolTip* tip = UIToolTip::Build(go, name, tipStyle);
        auto* rt = static_cast<RectTransform*>(tip->transform());
        rt->SetAnchors(Vector2(1, 0), Vector2(1, 0));
        rt->SetPivot(Vector2(1, 0));
        rt->SetAnchoredPosition(Vector2(x, style.footerHeight + 8));
        // This caps the width and never widens: a bubble built at 520 becomes 400, one of 360
        // stays as it is.
        rt->SetSizeDelta(Vector2(std::min(rt->sizeDelta().x, 400.0f), rt->sizeDelta().y));
        return tip;
    };
    UIToolTip* clueTip = tutorialTip("TutorialClue", -style.margin);
    UIToolTip* powerupTip = tutorialTip("TutorialPowerup", -style.margin);

    return go->AddComponentWith<UIHintSelector>([&](UIHintSelector& s) {
        s.blurTween = blur;
        s.blurCanvas = canvas;
        s.body = body;
        s.safeZone = static_cast<RectTransform*>(safeZone->transform());
        s.selectorToolTip = action;
        s.tutorialToolTipClue = clueTip;
        s.tutorialToolTipPowerup = powerupTip;
        s.markerRoot = static_cast<RectTransform*>(markers->transform());
        s.markerColour = style.marker;
        s.markerPadding = style.markerPadding;
        s.markerRing = style.markerRing;
    });
}

}  // namespace

// --- state --------------------------------------------------------------------------------------------------------

bool UIGame::isShowingFooter() const {
    // A footer in mid-fade counts as showing: at an alpha of 0.3 both this and isEntering are
    // true. A missing group counts as not showing.
    const GameObject* f = footer.Get();
    const engine::ui::CanvasGroup* group = uiFooterCanvas.Get();
    return f && f->activeInHierarchy() && group && group->alpha() > 0.0f;
}

bool UIGame::isEntering() const {
    const engine::ui::CanvasGroup* group = uiFooterCanvas.Get();
    // The comparison is exact, so whatever fades the footer in must end on precisely 1, as
    // SetFooterVisible does. A fully transparent footer counts as entering too, while a missing
    // group does not and so blocks no taps.
    return group && group->alpha() != 1.0f;
}

bool UIGame::GetCanClickBack() const {
    const GameObject* back = backButton.Get();
    return !isEntering() && back && back->activeInHierarchy();
}

void UIGame::OnClick_Back() {
    // The check is repeated here because a tap can arrive while the footer is still fading in, and
    // it would leave the level before the screen is ready.
    if (!GetCanClickBack()) return;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
    Main::LoadMain(std::nullopt);
}

void UIGame::OnClick_Collection() {
    if (isEntering()) return;
    // The instance is tested first so that the HUD also works without a controller. The collection
    // must not open over the results.
    if (GameController::hasInstance() && GameController::Instance()->results().isShowing()) return;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    if (UIPopup* collection = UIGlobal::Collection()) {
        collection->OpenPopup();
    } else {
        engine::Log::Info("UIGame::OnClick_Collection() the token collection is not there yet");
    }
}

void UIGame::RefreshCollectionButton() {
    // This runs when the HUD is enabled and each time the footer is shown, so the button follows
    // the tokens at those moments.
    if (UICollectionButton* button = collectableButton.Get()) button->SetShown(UIPopup_Collection::HasTokensToShow());
}

// --- IUIGame ------------------------------------------------------------------------------------------------------

IUIClassicMode& UIGame::classic() {
    // The interface returns a reference, so an unset panel is replaced by the base class's default
    // and callers need no null check. hintClue and hintPowerup work in the same way, and the
    // button containers below are reached through this method for that reason.
    if (UIClassicMode* c = uiClassic.Get()) return *c;
    return IUIGame::classic();
}

IUIHintButton& UIGame::hintClue() {
    if (UIHintButton* b = uiHintClue.Get()) return *b;
    return IUIGame::hintClue();
}

IUIHintButton& UIGame::hintPowerup() {
    if (UIHintButton* b = uiHintPowerup.Get()) return *b;
    return IUIGame::hintPowerup();
}

GameObject* UIGame::dailyPuzzleHeader() {
    // Unlike the references above, this pointer and the two after it are null when the panel or
    // the object is not there, and the caller has to check.
    UIClassicMode* c = uiClassic.Get();
    return c ? c->dailyPuzzleHeader.Get() : nullptr;
}

GameObject* UIGame::dailyPuzzleHeaderRoot() {
    UIClassicMode* c = uiClassic.Get();
    return c ? c->dailyPuzzleHeaderRoot.Get() : nullptr;
}

GameObject* UIGame::specialEventHeaderRoot() {
    UIClassicMode* c = uiClassic.Get();
    return c ? c->specialEventHeaderRoot.Get() : nullptr;
}

// The HUD's containers: the board view and the hint tutorial switch the same objects.
GameObject* UIGame::clueButtonContainer() {
    return classic().clueButtonContainer();
}

GameObject* UIGame::powerupButtonContainer() {
    return classic().powerupButtonContainer();
}

void UIGame::ShowFooter(bool isShown) {
    if (GameObject* f = footer.Get()) f->SetActive(isShown);
    // Hiding ends here. When showing, the footer is switched on first, so the collection button
    // and the hint effects are brought up to date on live objects.
    if (!isShown) return;
    RefreshCollectionButton();
    if (UIHintSelector* selector = hintSelector.Get()) selector->ResetEffects();
}

void UIGame::LoadTheme(const ThemeData* theme) {
    // The board's theme component goes first, and the theme manager is told directly only when
    // there is none. With neither, the HUD's own colours still change through Restyle.
    if (BoardTheme* b = background.Get()) {
        b->LoadTheme(theme);
    } else if (ThemeManager* themes = ThemeManager::Current()) {
        themes->SetTheme(theme);
    }
    // The theme may be null, as it is in Attach when no theme manager exists, so ForTheme has to
    // cope with that.
    Restyle(UIGameStyle::ForTheme(theme));
}

// Recolours the living HUD in place: the two round buttons' glyphs, the hint pills and the
// heading. Everything else keeps the colours it was built with, so a new part that should follow
// the theme has to be added here as well as in Build.
void UIGame::Restyle(const UIGameStyle& style) {
    const engine::Color primary = PopupParts::ToColor(style.primary);
    for (GameObject* button :
         {backButton.Get(), collectableButton.Get() ? collectableButton.Get()->gameObject() : nullptr}) {
        // The list holds null for a button that is not set, including a collection button whose
        // component is gone.
        if (!button) continue;
        if (auto* z = button->GetComponent<ZLXButton>()) {
            if (engine::ui::Image* glyph = HudParts::GlyphOf(*z)) glyph->SetColor(primary);
        }
    }
    for (UIHintButton* hint : {uiHintClue.Get(), uiHintPowerup.Get()}) {
        if (!hint) continue;
        if (auto* z = hint->GetComponent<ZLXButton>()) {
            // BuildHintButton made the pill the button's target graphic, which is how it is found
            // again. A target of another kind is left alone.
            if (auto* pill = dynamic_cast<engine::ui::Image*>(z->targetGraphic.Get())) pill->SetColor(primary);
        }
    }
    if (UIClassicMode* c = uiClassic.Get()) {
        if (UIClassicHeader* h = c->uiHeader.Get()) {
            if (engine::ui::Label* l = h->label.Get()) l->SetColor(PopupParts::ToColor(style.ink));
        }
    }
}

void UIGame::Hide() {
    gameObject()->SetActive(false);
}

void UIGame::SetFooterVisible() {
    if (engine::ui::CanvasGroup* group = uiFooterCanvas.Get()) {
        // An alpha of 1 also ends isEntering, so from here on back and collection accept taps. The
        // footer object itself is not switched on; that is ShowFooter's part.
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
    }
}

void UIGame::SetPlayAreaOffset(float heightChange) {
    UIClassicMode* c = uiClassic.Get();
    if (!c) return;
    // A negative change makes room: -50 gives the offset band a height of 50, growing down from
    // the heading, and puts the phrase box 50 below its built place. Both are set from fixed bases
    // and not from their current values, so repeated calls do not add up and 0 restores the
    // layout.
    if (RectTransform* offset = c->playAreaOffset.Get()) offset->SetSizeDelta(Vector2(0, -heightChange));
    // The phrase box moves down by the room the daily or event decoration takes.
    if (RectTransform* box = c->phraseRoot.Get()) box->SetAnchoredPosition(Vector2(0, phraseRootY_ + heightChange));
}

void UIGame::OnEnable() {
    RefreshCollectionButton();
}

// --- building -----------------------------------------------------------------------------------------------------

UIGame* UIGame::Build(GameObject* root, const UIGameStyle& style) {
    GameObject* go = PopupParts::Stretch("GameUI", root)->gameObject();
    PopupParts::ScreenCanvas(go, engine::ui::RenderMode::ScreenSpaceOverlay);
    UIGlobal::SetScreenSpaceCamera(go, false);

    // The HUD.
    GameObject* classicGo = PopupParts::Stretch("Classic", go)->gameObject();
    // The popup style is chosen by the ink colour: dark when it equals the dark game style's ink,
    // light for any other. A new dark style with a different ink would therefore get the light
    // header.
    UIGlobalHeader::Create(classicGo, style.ink == UIGameStyle::Dark().ink ? PopupStyle::Dark() : PopupStyle::Light());
    UIClassicHeader* header = BuildHeader(classicGo, style);
    // The offset band, the safe zone and the ribbons all hang from this one sum, so a change in
    // the header's heights moves them together.
    const float headerBottom = style.coinBarHeight + style.headingHeight;
    RectTransform* offset = Band("PlayAreaOffset", classicGo, true, headerBottom, 0);
    // Where the phrase box is hosted: a rectangle over the whole HUD, across whose top the box lays itself
    // under the heading; the daily and event offsets move it down.
    RectTransform* phraseRoot = PopupParts::Stretch("PhraseBox", classicGo);
    RectTransform* safeZone = PopupParts::Stretch("SafeZone", classicGo);
    safeZone->SetOffsetMin(Vector2(0, style.footerHeight));
    // The zone is what remains between the phrase box and the footer: with a coin bar of 80, a
    // heading of 70, a phrase box of 200 and a footer of 140, it begins 350 below the top and ends
    // 140 above the bottom.
    safeZone->SetOffsetMax(Vector2(0, -(headerBottom + style.phraseBoxHeight)));
    // The daily puzzle's and the special event's ribbons under the heading, in the room the play area's
    // offset makes; the daily root holds the ribbon the controller switches on.
    const auto decoration = [&](const std::string& name, GameObject* parent, Rgba8 colour, const char* key) {
        GameObject* d = Anchored(name, parent, Vector2(0.5f, 1), Vector2(0, -headerBottom), Vector2(240, 40));
        HudParts::Pill(d, 40, colour);
        GameObject* text = PopupParts::Stretch("Label", d)->gameObject();
        HudParts::Text(text, "", 24, true, style.onPrimary);
        text->AddComponent<LocalizedLabel>()->SetKey(key);
        d->SetActive(false);
        return d;
    };
    GameObject* dailyRoot = PopupParts::Stretch("DailyPuzzleHeaderRoot", classicGo)->gameObject();
    dailyRoot->SetActive(false);
    header->dailyDecoration = dailyRoot;
    // The daily ribbon sits in a root that is also off, so both must be switched on before it
    // appears. The event ribbon below is its own root and needs one switch.
    GameObject* daily = decoration("DailyPuzzleHeader", dailyRoot, style.accent, kDailyKey);
    GameObject* eventRoot = decoration("SpecialEventHeaderRoot", classicGo, style.primary, kEventKey);
    UIClassicTutorial* tutorial = BuildTutorial(classicGo, style);

    // The footer: back and collection at the left, the hint buttons at the right.
    RectTransform* footerRect = Band("Footer", go, false, 0, style.footerHeight);
    GameObject* footerGo = footerRect->gameObject();
    auto* footerGroup = footerGo->AddComponent<engine::ui::CanvasGroup>();
    ZLXButton* back = HudParts::RoundButton("Back", footerGo, style, HudParts::Glyph::Back, nullptr);
    auto* backRect = static_cast<RectTransform*>(back->transform());
    backRect->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    backRect->SetAnchoredPosition(Vector2(style.margin * 0.75f + style.roundButton / 2, 0));
    ZLXButton* collection = HudParts::RoundButton("Collection", footerGo, style, HudParts::Glyph::Star, nullptr);
    auto* collectionRect = static_cast<RectTransform*>(collection->transform());
    collectionRect->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    // Both positions are button centres. With a margin of 24, buttons of 80 and a spacing of 12,
    // back is centred at 58 and covers 18 to 98; collection is centred at 150 and starts at 110,
    // exactly the spacing away.
    collectionRect->SetAnchoredPosition(Vector2(style.margin * 0.75f + style.roundButton * 1.5f + style.spacing, 0));
    auto* punch = collection->gameObject()->AddComponent<CorvitLib::Tween::TweenScale>();
    // A bump: up to 1.2 and back, so the button rests at its size before and after.
    punch->GetTween().from = engine::Vector3(1, 1, 1);
    punch->GetTween().to = engine::Vector3(1.2f, 1.2f, 1);
    punch->duration = 0.3f;
    // The curve returns to 0, so the tween ends at its starting scale. The peak comes at 0.35 of
    // 0.3 s, about a tenth of a second in, which makes the bump quick to rise and slower to
    // settle.
    punch->curve = engine::AnimationCurve(
        {engine::Keyframe(0, 0, 0, 0), engine::Keyframe(0.35f, 1, 0, 0), engine::Keyframe(1, 0, 0, 0)});
    // CollectToken starts the bump; it must not play just because the button is shown.
    punch->playOnEnable = false;
    GameObject* collectionGo = collection->gameObject();
    auto* shown = collectionGo->AddComponent<TweenGroup>();
    shown->disableOnHide = true;
    auto* collectionButton = collectionGo->AddComponentWith<UICollectionButton>([&](UICollectionButton& c) {
        c.collectTween = punch;
        c.collectButtonTween = shown;
    });
    // The button starts off, and RefreshCollectionButton turns it on when there are tokens to
    // show.
    collectionGo->SetActive(false);

    GameObject* hints = PopupParts::Stretch("Hints", footerGo)->gameObject();
    const float right = -style.margin * 0.75f;
    HintParts powerup = BuildHintButton(hints, style, HintType::Powerup, right);
    HintParts clue = BuildHintButton(hints, style, HintType::Clue, right - style.hintWidth - style.spacing);
    // The positions above are right edges, which holds only with the pivot at the right. With a
    // margin of 24, a width of 200 and a spacing of 12, powerup covers -218 to -18 and clue ends
    // at -230.
    for (HintParts* p : {&clue, &powerup})
        static_cast<RectTransform*>(p->container->transform())->SetPivot(Vector2(1, 0.5f));

    UIHintSelector* selector = BuildSelector(go, safeZone->gameObject(), style);
    selector->clueButtonCanvas = clue.canvas;
    // Both hint canvases are built with the same order, so the clue's value serves for the two.
    selector->buttonSortOrder = clue.canvas->sortingOrder();
    selector->powerupButtonCanvas = powerup.canvas;
    selector->clueOpenButton = clue.open;
    selector->clueCloseButton = clue.close;
    selector->powerupOpenButton = powerup.open;
    selector->powerupCloseButton = powerup.close;
    selector->cluePulse = clue.pulse;
    selector->powerupPulse = powerup.pulse;

    auto* classic = classicGo->AddComponentWith<UIClassicMode>([&](UIClassicMode& c) {
        c.uiHeader = header;
        c.uiTutorial = tutorial;
        c.phraseRoot = phraseRoot;
        c.playAreaOffset = offset;
        c.clueContainer = clue.container;
        c.powerupContainer = powerup.container;
        c.dailyPuzzleHeader = daily;
        c.dailyPuzzleHeaderRoot = dailyRoot;
        c.specialEventHeaderRoot = eventRoot;
        c.hintSelector = selector;
    });
    UIGame* game = go->AddComponentWith<UIGame>([&](UIGame& g) {
        g.uiClassic = classic;
        g.footer = footerGo;
        g.uiFooterCanvas = footerGroup;
        g.backButton = back->gameObject();
        g.collectableButton = collectionButton;
        g.uiHintClue = clue.button;
        g.uiHintPowerup = powerup.button;
        g.clueCost = clue.cost;
        g.powerupCost = powerup.cost;
        g.hintSelector = selector;
        // This is the phrase box's place before any decoration has moved it, the base from which
        // SetPlayAreaOffset works. It has to be read here, ahead of the first offset.
        g.phraseRootY_ = phraseRoot->anchoredPosition().y;
    });
    // The mode and the selector are created before the game component, so their links back to it
    // can only be set now. Neither may count on its game pointer while it is being added.
    classic->game = game;
    selector->game = game;

    engine::Weak<UIGame> weak(game);
    engine::Weak<UIClassicMode> weakClassic(classic);
    // The buttons were built without handlers because the components they call did not exist yet.
    // The handlers hold weak pointers, so a button never keeps the HUD alive or calls into one
    // that is gone.
    back->onClick.Add([weak] {
        if (UIGame* g = weak.Get()) g->OnClick_Back();
    });
    collection->onClick.Add([weak] {
        if (UIGame* g = weak.Get()) g->OnClick_Collection();
    });
    // Hint taps go to UIClassicMode, not to UIGame, so the footer's entering check does not apply
    // to them here. The ZLXButton is on the same object as the UIHintButton.
    clue.button->GetComponent<ZLXButton>()->onClick.Add([weakClassic] {
        if (UIClassicMode* c = weakClassic.Get()) c->OnClick_Hint();
    });
    powerup.button->GetComponent<ZLXButton>()->onClick.Add([weakClassic] {
        if (UIClassicMode* c = weakClassic.Get()) c->OnClick_Powerup();
    });
    // A new player sees no hint buttons until the hint tutorial shows them.
    clue.container->SetActive(false);
    powerup.container->SetActive(false);
    return game;
}

UIGame* UIGame::Attach(GameController& game, ZLXGameView* view, engine::SpriteRenderer* background) {
    BoardTheme* theme = BoardTheme::Build(game.gameObject(), background);
    // The HUD takes the theme that is active at this moment; later changes reach it through
    // LoadTheme. The theme component is linked after building, and from then on LoadTheme goes
    // through it.
    UIGame* ui =
        Build(game.gameObject(),
              UIGameStyle::ForTheme(ThemeManager::Current() ? ThemeManager::Current()->activeTheme() : nullptr));
    ui->background = theme;
    game.uiGame = ui;
    game.uiGameObject = ui->gameObject();
    // Without a view the HUD is still built and registered with the controller. With one, the view
    // gets the selector directly as well as the HUD.
    if (view) {
        view->uiGame = ui;
        view->hintSelector = ui->hintSelector.Get();
    }
    return ui;
}

}  // namespace zelto::inline ui
