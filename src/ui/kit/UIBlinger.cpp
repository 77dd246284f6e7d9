/*
 * Splits an amount into tokens and launches them one after another from a pool. Bling either
 * starts the routine or, while the blinger is disabled, reports the whole amount at once. The
 * routine picks its levels by amount and token count, takes a hidden token from GetToken, sets its
 * start and scale, and hands it to Collect with a callback that reports its share. It then waits
 * until the launched tokens have landed before it completes. A generation counter, advanced by
 * Clear, ties the running flights together: a flight that finds it changed stops without touching
 * the count of active flights.
 */
#include "ui/kit/UIBlinger.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Art.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/UIBlingToken.h"
#include "ui/kit/UIBlingerTokenTemplate.h"
#include "utility/tween/TweenScale.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

namespace {

constexpr float kFlashSeconds = 0.35f;

// A random point inside the unit circle.
engine::Vector2 InsideUnitCircle() {
    auto& random = engine::Random::Shared();
    const float angle = random.Range(0.0f, 6.2831853f);
    // The square root spreads the points evenly over the area; a plain random radius would crowd
    // them at the centre. A value of 0.25 gives radius 0.5, and the circle of that radius holds a
    // quarter of the area.
    const float radius = std::sqrt(random.Value());
    return engine::Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

float RectHeight(engine::Transform* t) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(t);
    // A transform that is not a rectangle counts as height 0, which callers must check before
    // dividing by it.
    return rect ? rect->rect().height : 0.0f;
}

// A plain token: a 48 px image and its component.
engine::GameObject* DefaultToken(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create<engine::ui::RectTransform>("Token", parent);
    static_cast<engine::ui::RectTransform*>(go->transform())->SetSizeDelta(engine::Vector2(48, 48));
    auto* image = go->AddComponent<engine::ui::Image>();
    image->raycastTarget = false;
    auto* token = go->AddComponent<UIBlingToken>();
    token->spriteRenderer = image;
    return go;
}

template <typename Level>
void CheckLevels(std::vector<Level>& levels, const char* name, Level fallback) {
    // The lookups scan from the back and need ascending minCount. The stable sort keeps levels of
    // equal minCount in their given order, so the last one given wins.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const Level& a, const Level& b) { return a.minCount < b.minCount; });
    if (levels.empty() || levels.front().minCount > 0) {
        engine::Log::Error(std::string("UIBlinger: ") + name + " have no level at minCount 0; one is added");
        // Inserted in front, where minCount 0 keeps the order ascending.
        levels.insert(levels.begin(), fallback);
    }
}

}  // namespace

// The levels are sorted only here, so levels changed later must be given in ascending order.
void UIBlinger::Awake() {
    CheckLevels(incrementLevels, "incrementLevels", IncrementLevel{0, 1});
    CheckLevels(staggerLevels, "staggerLevels", StaggerLevel{0, 0.1f});
}

// Takes the highest level whose minCount the amount reaches. With the default levels an amount of
// 60 skips 200 and takes {50, 10}, so each token carries 10.
UIBlinger::IncrementLevel UIBlinger::IncrementFor(int count) const {
    IncrementLevel chosen{0, 1};
    for (auto it = incrementLevels.rbegin(); it != incrementLevels.rend(); ++it) {
        if (it->minCount <= count) {
            chosen = *it;
            break;
        }
    }
    // An increment of 0 would divide by zero in WaitForBling and never use up the amount.
    if (chosen.increment < 1) {
        engine::Log::Error("UIBlinger: an increment level below 1 counts as 1");
        chosen.increment = 1;
    }
    return chosen;
}

// Works on the number of tokens, not the amount: 25 split into 5 tokens stays below the level at
// 10 and gets 0.1 seconds.
UIBlinger::StaggerLevel UIBlinger::StaggerFor(int tokenCount) const {
    for (auto it = staggerLevels.rbegin(); it != staggerLevels.rend(); ++it) {
        if (it->minCount <= tokenCount) return *it;
    }
    return StaggerLevel{0, 0.1f};
}

void UIBlinger::Bling(std::shared_ptr<engine::Sprite> tokenImage, int count, engine::Vector2 fromPosition,
                      engine::Weak<engine::ui::RectTransform> toPosition, std::function<void(int)> onCollect,
                      std::function<void()> onComplete, engine::Weak<engine::GameObject> tokenTemplates) {
    // The callbacks run before Bling returns here. An amount of 0 or less reports no share but
    // still completes, as it does in a flight.
    if (!isActiveAndEnabled()) {
        engine::Log::Warning("UIBlinger::Bling() runs while the blinger is hidden: the amount lands at once");
        if (onCollect && count > 0) onCollect(count);
        if (onComplete) onComplete();
        return;
    }
    StartRoutine(WaitForBling(std::move(tokenImage), count, fromPosition, std::move(toPosition), std::move(onCollect),
                              std::move(onComplete), std::move(tokenTemplates)));
}

engine::Routine UIBlinger::WaitForBling(std::shared_ptr<engine::Sprite> tokenImage, int count,
                                        engine::Vector2 fromPosition,
                                        engine::Weak<engine::ui::RectTransform> toPosition,
                                        std::function<void(int)> onCollect, std::function<void()> onComplete,
                                        engine::Weak<engine::GameObject> tokenTemplates) {
    // A caller may run this routine itself, so it can outlive the blinger; the weak reference
    // makes that visible.
    const engine::Weak<UIBlinger> self = this;
    const std::uint64_t generation = generation_;
    // Cleared, or the blinger has gone: the flight ends without its callbacks.
    auto ended = [&] { return !self.IsAlive() || generation_ != generation; };

    std::deque<engine::Weak<UIBlingerTokenTemplate>> templates;
    if (engine::GameObject* root = tokenTemplates.Get()) {
        // The flag is the same one GetToken passes; the templates are used up in the order they
        // are found.
        for (UIBlingerTokenTemplate* t : root->GetComponentsInChildren<UIBlingerTokenTemplate>(true)) {
            templates.emplace_back(t);
        }
    }
    ++numActiveBlings_;
    const IncrementLevel increment = IncrementFor(count);
    // Rounded up so that a remainder gets a token of its own: 12 at 5 each makes 3 tokens carrying
    // 5, 5 and 2.
    const int tokenCount = count > 0 ? static_cast<int>(std::ceil(static_cast<float>(count) / increment.increment)) : 0;
    const StaggerLevel stagger = StaggerFor(tokenCount);
    // With the defaults 0.1 becomes 0.08 seconds between launches.
    const float effectiveStagger = stagger.stagger * staggerMultiplyer;

    int remaining = count;
    // Shared with the landing callbacks, because a token's callback can outlive this routine's
    // frame.
    auto activeTokens = std::make_shared<int>(0);
    int launched = 0;
    while (remaining > 0) {
        const bool firstToken = launched == 0;
        float duration = travelDuration;
        // Tokens launched while templates remain do not wait; their travel times are spread out
        // instead. The first token starts at once in either case.
        if (!firstToken && templates.empty()) {
            co_await engine::WaitSeconds{effectiveStagger};
            // Leaves numActiveBlings_ alone, since Clear has already set it to 0.
            if (ended()) co_return;
        }
        const int amount = std::min(increment.increment, remaining);
        remaining -= amount;
        UIBlingToken* token = GetToken(tokenImage);
        if (!token) break;
        ++launched;
        // Thins out the sounds of a dense stream: above 20, tokens 1, 3, 5 and so on may sound.
        // The test uses the stagger before the multiplier.
        const bool mayPlay = stagger.stagger > 0.3f || count <= 20 || launched % 2 == 1;

        engine::Vector2 start;
        std::optional<engine::Vector2> curveOffset;
        bool isTemplate = false;
        UIBlingerTokenTemplate* from = nullptr;
        // Templates that have gone since the start are dropped; if none is left, the token starts
        // scattered around fromPosition.
        while (!templates.empty() && !from) {
            from = templates.front().Get();
            templates.pop_front();
        }
        if (from) {
            isTemplate = true;
            // Counts the templates still waiting after this one. Three templates at 0.08 seconds
            // and a travel time of 1 give 1.16, 1.08 and 1.0 seconds.
            duration += effectiveStagger * static_cast<float>(templates.size());
            const engine::Vector3 p = [&] {
                auto* rect = dynamic_cast<engine::ui::RectTransform*>(from->transform());
                return rect ? UIBlingToken::ScreenPointOf(*rect) : from->transform()->position();
            }();
            start = engine::Vector2(p.x, p.y);
            curveOffset = from->GetCurveOffset();
            const float tokenHeight = RectHeight(token->transform());
            if (tokenHeight > 0.0f) {
                // Makes the token start as tall as its template: a template 96 high and a token 48
                // high give scale 2. In a flight of more than 3 the coin size curve replaces this
                // scale.
                const float s = RectHeight(from->transform()) / tokenHeight;
                token->transform()->SetLocalScale(engine::Vector3(s, s, s));
            }
        } else {
            const engine::Vector2 scatter = InsideUnitCircle();
            const float scale = transform()->lossyScale().x;
            start = engine::Vector2(fromPosition.x + scatter.x * spread * scale,
                                    fromPosition.y + scatter.y * spread * scale);
        }
        // Counted before Collect, so the landing callback has something to take off.
        ++*activeTokens;
        // The amount is reported before the token is counted off, so onComplete cannot run ahead
        // of the last onCollect.
        auto landed = [onCollect, amount, activeTokens] {
            if (onCollect) onCollect(amount);
            --*activeTokens;
        };
        // The amount decides the kind of flight, whatever the image shows. Up to 3, only the first
        // token sounds, with the alternative sound, and each landing leaves a flash. From 4 on,
        // the tokens count as coins: they use the coin sounds, start at a random size and leave no
        // flash.
        token->Collect(start, toPosition, duration, firstToken, remaining == 0, mayPlay && (count > 3 || firstToken),
                       firstToken && count<4, std::move(landed), isTemplate, count> 3, curveOffset);
    }
    // Tokens hidden by Clear never count themselves off, so the wait also has to end on ended().
    // With nothing launched it is already satisfied.
    co_await engine::WaitUntil{[&] { return *activeTokens == 0 || ended(); }};
    if (ended()) co_return;
    // Taken off before onComplete, so the callback sees isBlinging() without this flight.
    --numActiveBlings_;
    if (onComplete) onComplete();
}

// StopAllRoutines reaches the blinger's own routines; the new generation is what ends those run by
// a caller. Hiding the tokens stops their flights before they land and returns them to the pool.
void UIBlinger::Clear() {
    ++generation_;
    numActiveBlings_ = 0;
    StopAllRoutines();
    for (const auto& token : tokenPool_) {
        if (UIBlingToken* t = token.Get()) t->gameObject()->SetActive(false);
    }
}

// Does not reserve the token: until Collect shows it, another call returns the same one.
UIBlingToken* UIBlinger::GetToken(const std::shared_ptr<engine::Sprite>& tokenImage) {
    UIBlingToken* token = nullptr;
    for (const auto& pooled : tokenPool_) {
        UIBlingToken* t = pooled.Get();
        if (t && !t->gameObject()->activeSelf()) {
            token = t;
            break;
        }
    }
    if (!token) {
        // Runs when no pooled token is free, so the pool grows to the largest number of tokens in
        // flight at one time.
        engine::GameObject* made =
            engine::Instantiate(tokenTemplate ? tokenTemplate : engine::Prefab(DefaultToken), gameObject());
        token = made ? made->GetComponentInChildren<UIBlingToken>(true) : nullptr;
        if (!token) {
            engine::Log::Error("UIBlinger::GetToken(): the token template made no UIBlingToken");
            return nullptr;
        }
        made->transform()->SetPosition(transform()->position());
        // Kept hidden until Collect, so a token that is never launched stays free.
        made->SetActive(false);
        tokenPool_.emplace_back(token);
    }
    // Set on each use, so a changed circleFlash or image also reaches tokens made earlier.
    token->circleFlash = circleFlash;
    if (auto* image = token->spriteRenderer.Get()) image->sprite = tokenImage;
    // An earlier flight may have been cut short at another scale, and tokens without a template or
    // coin size start from this one.
    token->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return token;
}

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// The pictures of the two token kinds, drawn once.
std::shared_ptr<engine::Sprite> CoinToken(const PopupStyle& style) {
    engine::Bitmap image(96, 96);
    // Painted from back to front: the disc of radius 40 over the one of 47 leaves a dark rim 7
    // pixels wide.
    engine::Art::FillCircle(image, 48, 48, 47, engine::Paint::Solid(style.goldDark));
    engine::Art::FillCircle(image, 48, 48, 40, engine::Paint::Vertical(engine::Rgba8(255, 222, 120), style.gold));
    engine::Art::FillRing(image, 48, 48, 30, 5, engine::Paint::Solid(style.goldDark));
    return engine::Sprite::FromBitmap(image);
}

std::shared_ptr<engine::Sprite> AdFreeToken(const PopupStyle& style) {
    engine::Bitmap image(96, 96);
    engine::Art::FillCircle(image, 48, 48, 47, engine::Paint::Solid(style.onPrimary));
    // Leaves a rim 5 pixels wide of the disc below.
    engine::Art::FillCircle(image, 48, 48, 42, engine::Paint::Solid(style.primary));
    engine::Art::FillRing(image, 48, 48, 34, 7, engine::Paint::Solid(style.notification));
    return engine::Sprite::FromBitmap(image);
}

}  // namespace

UIBlinger* UIBlinger::Create(engine::GameObject* parent, const PopupStyle& style) {
    engine::GameObject* root = engine::GameObject::Create<engine::ui::RectTransform>("Blinger", parent);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    // In front of every screen and popup.
    canvas->SetSortingLayerName(SpriteLayers::UI_POPUP);
    canvas->SetSortingOrder(1000);
    auto* blinger = root->AddComponent<UIBlinger>();
    blinger->tokens.coin = CoinToken(style);
    blinger->tokens.adFree = AdFreeToken(style);
    const float size = style.tokenSize;
    // The size is captured by value because the template is called long after Create returns, when
    // the style may be gone.
    blinger->tokenTemplate = [size](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create<engine::ui::RectTransform>("Token", parent);
        static_cast<engine::ui::RectTransform*>(go->transform())->SetSizeDelta(engine::Vector2(size, size));
        auto* image = go->AddComponent<engine::ui::Image>();
        image->raycastTarget = false;
        // GetToken puts the picture in through spriteRenderer; without this link the token would
        // stay without one.
        go->AddComponent<UIBlingToken>()->spriteRenderer = image;
        return go;
    };
    const engine::Rgba8 flashColour = style.onPrimary;
    blinger->circleFlash = [flashColour](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create<engine::ui::RectTransform>("CircleFlash", parent);
        static_cast<engine::ui::RectTransform*>(go->transform())->SetSizeDelta(engine::Vector2(72, 72));
        auto* image = go->AddComponent<engine::ui::Image>();
        image->sprite = engine::Sprite::FromBitmap(*engine::Art::Ring(96, 8, engine::Paint::Solid(flashColour)));
        image->raycastTarget = false;
        // A short flash: it widens, fades and goes.
        go->AddComponent<engine::ui::CanvasGroup>();
        auto* fade = go->AddComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
        fade->GetTween().from = 1.0f;
        fade->GetTween().to = 0.0f;
        fade->duration = kFlashSeconds;
        auto* grow = go->AddComponent<CorvitLib::Tween::TweenScale>();
        // The 72-wide ring grows from about 43 to about 115.
        grow->GetTween().from = engine::Vector3(0.6f, 0.6f, 1);
        grow->GetTween().to = engine::Vector3(1.6f, 1.6f, 1);
        grow->duration = kFlashSeconds;
        // Flashes are not pooled. Each one is destroyed after the same 0.35 seconds its fade and
        // growth take.
        engine::Destroy(go, kFlashSeconds);
        return go;
    };
    return blinger;
}

}  // namespace zelto::inline ui
