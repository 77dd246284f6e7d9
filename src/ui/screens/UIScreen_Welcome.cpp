/*
 * Assembles the welcome scene in code and drives it once it is shown. Build lays out the title
 * mark, the greeting and the start button through one UIOrientationLayout, puts the screen
 * component on the root with weak links to the still and the animated title, and returns with the
 * root inactive. OnShow hides the still and starts PlayTitle, which runs the flip-book and waits
 * for its end. A tap on the start button goes through a weak reference to OnClick_StartGame, which
 * plays a sound and loads the puzzle.
 */
#include "ui/screens/UIScreen_Welcome.h"

#include "gameplay/ports/ISoundEvents.h"
#include "shell/level/Main.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/kit/UITextureAnimation.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/screens/MenuCopy.h"
#include "ui/screens/MenuParts.h"
#include "ui/screens/MenuScene.h"
#include "ui/screens/UIOrientationLayout.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::Vector2;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

constexpr float kGreetingHeight = 220.0f;
constexpr float kDesignPortraitHeight = 900.0f;
constexpr float kDesignLandscapeHeight = 540.0f;

// Does nothing while UIGlobal has no header, so callers need no check of their own.
void HideCoins() {
    if (UIGlobalHeader* header = UIGlobal::Header()) header->HideCoins();
}

}  // namespace

UIScreen_Welcome* UIScreen_Welcome::Build(engine::GameObject* parent, const MenuStyle& style) {
    engine::GameObject* safe = MenuParts::ScreenRoot("Welcome", parent, style);
    // ScreenRoot hands back the inner object that holds the visuals; its parent is the screen
    // itself. The screen component and the final SetActive go on that parent, the layout and its
    // content on the inner one.
    engine::GameObject* root = safe->transform()->parent()->gameObject();
    auto* layout = safe->AddComponent<UIOrientationLayout>();
    layout->portraitHeight = kDesignPortraitHeight;
    layout->landscapeHeight = kDesignLandscapeHeight;
    using P = UIOrientationLayout::Placement;

    const MenuParts::Title title = MenuParts::TitleMark(safe, style);
    // The first placement of the three blocks stacks them in one column at x 0.5, with heights
    // 0.7, 0.42 and 0.2. The second puts the title at the left (x 0.26) and the greeting above the
    // button at the right (x 0.735). Move a block in both.
    layout->Add(static_cast<engine::ui::RectTransform*>(title.root->transform()), P{{0.5f, 0.7f}, {0, 0}},
                P{{0.26f, 0.55f}, {0, 0}});

    engine::ui::RectTransform* greeting = PopupParts::Place("Greeting", safe, Vector2(0.5f, 0.5f), Vector2(0, 0),
                                                            Vector2(style.playWidth, kGreetingHeight));
    MenuParts::Label("Heading", greeting->gameObject(), MenuCopy::WELCOME_HEADING, style.popup.heading, true,
                     style.popup.ink);
    // The label stretches over the greeting, so its size delta is taken off the parent's height:
    // 220 - 110 leaves 110, and the shift of 55 up puts the heading in the top half. The body
    // below mirrors this with 55 down.
    static_cast<engine::ui::RectTransform*>(greeting->Find("Heading"))->SetSizeDelta(Vector2(0, -kGreetingHeight / 2));
    static_cast<engine::ui::RectTransform*>(greeting->Find("Heading"))
        ->SetAnchoredPosition(Vector2(0, kGreetingHeight / 4));
    LocalizedLabel* body = MenuParts::Label("Body", greeting->gameObject(), MenuCopy::WELCOME_BODY, style.popup.body,
                                            false, style.popup.muted);
    auto* bodyRect = static_cast<engine::ui::RectTransform*>(body->transform());
    bodyRect->SetSizeDelta(Vector2(0, -kGreetingHeight / 2));
    bodyRect->SetAnchoredPosition(Vector2(0, -kGreetingHeight / 4));
    layout->Add(greeting, P{{0.5f, 0.42f}, {0, 0}}, P{{0.735f, 0.64f}, {0, 0}});

    engine::ui::RectTransform* start = PopupParts::Place("Start", safe, Vector2(0.5f, 0.5f), Vector2(0, 0),
                                                         Vector2(style.playWidth, style.playHeight));
    ZLXButtonStyle look;
    look.fill = style.popup.primary;
    look.text = style.popup.onPrimary;
    look.width = style.playWidth;
    // The button is lower than the rectangle reserved for it: a playHeight of 80 gives a button 60
    // high, and the corner radius of half that, 30, rounds its ends fully.
    look.height = style.playHeight * 0.75f;
    look.fontSize = style.popup.heading * 0.8f;
    ZLXButton* button = ZLXButton::Build(start->gameObject(), "Button", "", look);
    MenuParts::Face(button->gameObject()->GetComponent<engine::ui::Image>(), Vector2(look.width, look.height),
                    look.height / 2, engine::Paint::Solid(style.popup.primary));
    if (engine::Transform* label = button->transform()->Find("Label")) {
        MenuParts::SetKey(label->gameObject()->GetComponent<LocalizedLabel>(), MenuCopy::WELCOME_START);
    }
    layout->Add(start, P{{0.5f, 0.2f}, {0, 0}}, P{{0.735f, 0.22f}, {0, 0}});

    auto* welcome = root->AddComponentWith<UIScreen_Welcome>([&](UIScreen_Welcome& w) {
        w.titleStatic = title.still;
        w.titleAnimated = title.animated;
        w.defaultSelectable = button;
    });
    // The click handler holds the screen weakly, so a click after the screen is gone does nothing.
    const engine::Weak<UIScreen_Welcome> self = welcome;
    button->onClick.Add([self] {
        if (UIScreen_Welcome* w = self.Get()) w->OnClick_StartGame();
    });
    root->SetActive(false);
    return welcome;
}

void UIScreen_Welcome::OnShow() {
    UIGlobal::SetScreenSpaceCamera(gameObject(), false);
    UIGlobalHeader::SetAllowFreeCoinNotification(false);
    // The still has to go before PlayTitle switches the animated title on, or both marks would
    // show at once.
    if (engine::GameObject* still = titleStatic.Get()) still->SetActive(false);
    HideCoins();
    StartRoutine(PlayTitle());
}

engine::Routine UIScreen_Welcome::PlayTitle() {
    HideCoins();
    const engine::Weak<UITextureAnimation> book = titleAnimated;
    if (UITextureAnimation* animation = book.Get()) {
        animation->gameObject()->SetActive(true);
        animation->Play();
    }
    // The animation is looked up again at each check, since it may be destroyed while the routine
    // is suspended; a lost one ends the wait just as a finished one does.
    co_await engine::WaitWhile{[&] {
        const UITextureAnimation* animation = book.Get();
        return animation && animation->isPlaying();
    }};
}

void UIScreen_Welcome::Back() {
    MenuScene::AskToQuit();
}

void UIScreen_Welcome::OnClick_StartGame() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    Main::LoadLatestClassicPuzzle(false);
}

}  // namespace zelto::inline ui
