/*
 * Builds a rating card in code on an overlay canvas and turns a button press or Escape into one
 * answer string. Host makes the object on first use, builds it hidden and hands the same one back
 * for as long as it lives. Show sets showing_ and activates the dimmed screen; the buttons and the
 * Escape check both end in Answer, which clears the flag, hides the screen and raises onAnswered.
 * Because Answer does nothing while showing_ is false, one showing gives at most one answer.
 */
#include "platform/review/LocalReviewCard.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/overlay/DeviceUi.h"

namespace platform {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace deviceui;

namespace {

const engine::Color& Star() {
    static const engine::Color colour = engine::Color::FromBytes(255, 196, 61, 255);
    return colour;
}

const engine::Color& Dim() {
    static const engine::Color colour = engine::Color::FromBytes(0, 0, 0, 150);
    return colour;
}

// The pivot sits at the bottom centre, so x is the middle of the button: -112 and 112 with a width
// of 200 leave a gap of 24 between the two.
GameObject* CardButton(GameObject* panel, const std::string& name, float x, const std::string& text, bool primary,
                       LocalReviewCard* card, const char* answer) {
    RectTransform* rt = Place(name, panel, Vector2(0.5f, 0), Vector2(x, 36), Vector2(200, 88));
    rt->SetPivot(Vector2(0.5f, 0));
    auto* image = Rounded(rt->gameObject(), 44, primary ? Button() : Card());
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    // The outline is two stacked shapes: a muted one as large as the button, and over it a fill 4
    // smaller in width and height, which leaves a rim of 2 on each side.
    if (!primary) {
        RectTransform* ring = Stretch("Outline", rt->gameObject());
        Rounded(ring->gameObject(), 44, Muted())->raycastTarget = false;
        RectTransform* inner = Stretch("Fill", ring->gameObject());
        inner->SetSizeDelta(Vector2(-4, -4));
        Rounded(inner->gameObject(), 42, Card())->raycastTarget = false;
    }
    Text(rt->gameObject(), text, 30, true, Ink());
    // Held weakly, so a press after the component is gone does nothing. The answer is kept as a
    // bare pointer, so callers must pass text that outlives the button, as the class constants do.
    const engine::Weak<LocalReviewCard> self = card;
    static_cast<void>(button->onClick.Add([self, answer] {
        if (LocalReviewCard* c = self.Get()) c->Answer(answer);
    }));
    return rt->gameObject();
}

}  // namespace

LocalReviewCard* LocalReviewCard::Host() {
    static engine::Weak<LocalReviewCard> host;
    // A destroyed host reads as null here, and a new one is built in its place.
    if (LocalReviewCard* live = host.Get()) return live;
    GameObject* go = GameObject::Create<RectTransform>("LocalReviewCard");
    engine::DontDestroyOnLoad(go);
    auto* card = go->AddComponent<LocalReviewCard>();
    card->Build();
    host = card;
    return card;
}

void LocalReviewCard::Build() {
    GameObject* root = gameObject();
    MakeOverlay(root, kSortingOrder);

    GameObject* screen = Stretch("Card", root)->gameObject();
    // Bleeds past the safe-area margins; takes every tap while shown.
    static_cast<RectTransform*>(screen->transform())->SetSizeDelta(Vector2(400, 400));
    auto* back = screen->AddComponent<engine::ui::Image>();
    back->SetColor(Dim());
    back->raycastTarget = true;

    GameObject* panel = Place("Panel", screen, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(480, 400))->gameObject();
    Rounded(panel, 32, Card())->raycastTarget = false;
    Text(Place("Title", panel, Vector2(0.5f, 1), Vector2(0, -36), Vector2(440, 56))->gameObject(), "Enjoying the app?",
         38, true, Ink());
    Text(Place("Message", panel, Vector2(0.5f, 1), Vector2(0, -100), Vector2(440, 40))->gameObject(),
         "A rating in the store helps a lot.", 24, false, Muted());
    Text(Place("Stars", panel, Vector2(0.5f, 0.5f), Vector2(0, 10), Vector2(440, 80))->gameObject(),
         "\u2605\u2605\u2605\u2605\u2605", 64, false, Star());
    notNowButton = CardButton(panel, "NotNow", -112, "Not now", false, this, kNotNow);
    rateButton = CardButton(panel, "Rate", 112, "Rate", true, this, kRate);
    card = screen;
    // Only the screen is switched off. The root with this component stays active, so Update keeps
    // running.
    screen->SetActive(false);
}

void LocalReviewCard::Show() {
    showing_ = true;
    BringToFront(gameObject());
    if (GameObject* c = card.Get()) c->SetActive(true);
}

void LocalReviewCard::Answer(const std::string& answer) {
    if (!showing_) return;
    // Cleared before the event is raised, so a handler may call Show again without its new showing
    // being undone here.
    showing_ = false;
    if (GameObject* c = card.Get()) c->SetActive(false);
    onAnswered.Raise(answer);
}

void LocalReviewCard::Update() {
    if (showing_ && engine::Input::GetKeyDown(engine::KeyCode::Escape)) Answer(kClosed);
}

}  // namespace platform
