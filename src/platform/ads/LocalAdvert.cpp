#include "platform/ads/LocalAdvert.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace platform {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// The advert's own look: the device's, not the game's theme.
const Color kScreen = Color::FromBytes(12, 14, 22, 255);
const Color kCard = Color::FromBytes(32, 36, 52, 255);
const Color kInk = Color::FromBytes(240, 242, 250, 255);
const Color kMuted = Color::FromBytes(150, 156, 180, 255);
const Color kButton = Color::FromBytes(70, 120, 240, 255);

RectTransform* Place(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Stretch(const std::string& name, GameObject* parent) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    rt->SetSizeDelta(Vector2(0, 0));
    return rt;
}

engine::ui::Image* Rounded(GameObject* go, float radius, Color colour) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = engine::Sprite::FromArt(
        engine::Art::SlicedRoundedRect(radius, engine::Paint::Solid(engine::Rgba8{255, 255, 255, 255})), 100.0f);
    image->type = engine::ui::Image::Type::Sliced;
    image->SetColor(colour);
    return image;
}

engine::ui::Label* Text(GameObject* parent, const std::string& text, float size, bool bold, Color colour) {
    auto* label = Stretch("Text", parent)->gameObject()->AddComponent<engine::ui::Label>();
    label->SetText(text);
    label->fontSize = size;
    label->bold = bold;
    label->alignment = engine::TextAlign::Center;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    label->SetColor(colour);
    label->raycastTarget = false;
    return label;
}

}  // namespace

LocalAdvert* LocalAdvert::Host() {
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
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<engine::ui::CanvasScaler>();
    root->AddComponent<engine::ui::GraphicRaycaster>();

    GameObject* screen = Stretch("Card", root)->gameObject();
    // Bleeds past the safe-area margins; takes every tap while shown.
    static_cast<RectTransform*>(screen->transform())->SetSizeDelta(Vector2(400, 400));
    auto* back = screen->AddComponent<engine::ui::Image>();
    back->SetColor(kScreen);
    back->raycastTarget = true;

    RectTransform* panel = Place("Panel", screen, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(440, 420));
    Rounded(panel->gameObject(), 32, kCard)->raycastTarget = false;
    Text(Place("Title", panel->gameObject(), Vector2(0.5f, 1), Vector2(0, -40), Vector2(400, 56))->gameObject(),
         "Advertisement", 40, true, kInk);
    kind = Text(Place("Kind", panel->gameObject(), Vector2(0.5f, 1), Vector2(0, -110), Vector2(400, 40))->gameObject(),
                "", 28, false, kMuted);
    RectTransform* count =
        Place("Countdown", panel->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 90));
    countdown = Text(count->gameObject(), "", 72, true, kInk);

    RectTransform* close = Place("Close", panel->gameObject(), Vector2(0.5f, 0), Vector2(0, 36), Vector2(240, 72));
    auto* closeImage = Rounded(close->gameObject(), 36, kButton);
    auto* button = close->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = closeImage;
    Text(close->gameObject(), "Close", 30, true, kInk);
    static_cast<void>(button->onClick.Add([this] { Close(); }));
    closeButton = close->gameObject();
    card = screen;
    screen->SetActive(false);
}

void LocalAdvert::After(float seconds, std::function<void()> work) {
    pending_.push_back({engine::Time::unscaledTimeAsDouble() + std::max(0.0f, seconds), std::move(work)});
}

void LocalAdvert::Play(const std::string& title, float length, float closableAfter, bool escapeAnyTime) {
    length_ = length;
    closableAfter_ = closableAfter;
    escapeAnyTime_ = escapeAnyTime;
    elapsed_ = 0;
    playing_ = true;
    if (GameObject* c = card.Get()) c->SetActive(true);
    if (auto* label = kind.Get()) label->SetText(title);
    Refresh();
}

void LocalAdvert::Refresh() {
    const float left = std::max(0.0f, length_ - elapsed_);
    if (auto* label = countdown.Get())
        label->SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "");
    if (GameObject* close = closeButton.Get()) close->SetActive(Closable());
}

void LocalAdvert::Close() {
    if (!playing_ || !Closable()) return;
    playing_ = false;
    if (GameObject* c = card.Get()) c->SetActive(false);
    onClosed.Raise(elapsed_ >= length_);
}

void LocalAdvert::Update() {
    // Delayed answers first, in the order they fall due; work may add more.
    const double now = engine::Time::unscaledTimeAsDouble();
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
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
