/*
 * Builds one full-screen advert card in code, counts it down and reports how it ended. Host makes
 * the object and Build leaves its card hidden; Play resets the timer and shows the card, and
 * Update then advances it each frame until the button or Escape ends it. The same Update runs the
 * work queued with After, whether or not an advert is showing. Both ways of ending hide the card
 * before raising onClosed with whether the full length had passed.
 */
#include "platform/ads/LocalAdvert.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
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

LocalAdvert* LocalAdvert::Host() {
    // Held weakly, so a host that has been destroyed is noticed and built anew on the next call.
    static engine::Weak<LocalAdvert> host;
    if (LocalAdvert* live = host.Get()) return live;
    GameObject* go = GameObject::Create<RectTransform>("LocalAdvert");
    engine::DontDestroyOnLoad(go);
    auto* advert = go->AddComponent<LocalAdvert>();
    advert->Build();
    host = advert;
    return advert;
}

void LocalAdvert::Build() {
    GameObject* root = gameObject();
    MakeOverlay(root, kSortingOrder);

    GameObject* screen = Stretch("Card", root)->gameObject();
    // Bleeds past the safe-area margins; takes every tap while shown.
    static_cast<RectTransform*>(screen->transform())->SetSizeDelta(Vector2(400, 400));
    auto* back = screen->AddComponent<engine::ui::Image>();
    back->SetColor(Screen());
    back->raycastTarget = true;

    RectTransform* panel = Place("Panel", screen, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(440, 420));
    Rounded(panel->gameObject(), 32, Card())->raycastTarget = false;
    Text(Place("Title", panel->gameObject(), Vector2(0.5f, 1), Vector2(0, -40), Vector2(400, 56))->gameObject(),
         "Advertisement", 40, true, Ink());
    kind = Text(Place("Kind", panel->gameObject(), Vector2(0.5f, 1), Vector2(0, -110), Vector2(400, 40))->gameObject(),
                "", 28, false, Muted());
    RectTransform* count =
        Place("Countdown", panel->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 90));
    countdown = Text(count->gameObject(), "", 72, true, Ink());

    RectTransform* close = Place("Close", panel->gameObject(), Vector2(0.5f, 0), Vector2(0, 36), Vector2(240, 72));
    auto* closeImage = Rounded(close->gameObject(), 36, Button());
    auto* button = close->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = closeImage;
    Text(close->gameObject(), "Close", 30, true, Ink());
    static_cast<void>(button->onClick.Add([this] { Close(); }));
    closeButton = close->gameObject();
    card = screen;
    // Only the card is hidden; the component sits on the root, so delayed answers keep running
    // between adverts.
    screen->SetActive(false);
}

void LocalAdvert::After(float seconds, std::function<void()> work) {
    // Unscaled time lets answers arrive while the game's time scale is zero. A negative delay
    // counts as zero and still waits for an Update.
    pending_.push_back({engine::Time::unscaledTimeAsDouble() + std::max(0.0f, seconds), std::move(work)});
}

void LocalAdvert::Play(const std::string& title, float length, float closableAfter, bool escapeAnyTime) {
    length_ = length;
    closableAfter_ = closableAfter;
    escapeAnyTime_ = escapeAnyTime;
    elapsed_ = 0;
    playing_ = true;
    // In front of every layer the game has set up since the host was made.
    BringToFront(gameObject());
    if (GameObject* c = card.Get()) c->SetActive(true);
    if (auto* label = kind.Get()) label->SetText(title);
    Refresh();
}

void LocalAdvert::Refresh() {
    // Whole seconds, rounded up: a 5 s advert with 3.2 s gone has 1.8 left and shows 2. At zero
    // the text is empty, and the advert stays up until the player closes it.
    const float left = std::max(0.0f, length_ - elapsed_);
    if (auto* label = countdown.Get())
        label->SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "");
    if (GameObject* close = closeButton.Get()) close->SetActive(Closable());
}

void LocalAdvert::Close() {
    if (!playing_ || !Closable()) return;
    // Cleared before the event, so a listener may call Play at once without its new state being
    // undone here.
    playing_ = false;
    if (GameObject* c = card.Get()) c->SetActive(false);
    onClosed.Raise(elapsed_ >= length_);
}

void LocalAdvert::Update() {
    // Delayed answers first, in the order they fall due; work may add more.
    const double now = engine::Time::unscaledTimeAsDouble();
    // Due entries leave pending_ before any of them runs, since work may call After and grow the
    // vector. What it adds waits for a later Update, even with no delay.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // A stable sort keeps answers with the same due time in the order they were asked for.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (auto& p : due) p.work();

    if (!playing_) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    Refresh();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && (Closable() || escapeAnyTime_)) {
        playing_ = false;
        if (GameObject* c = card.Get()) c->SetActive(false);
        onClosed.Raise(elapsed_ >= length_);
    }
}

}  // namespace platform
