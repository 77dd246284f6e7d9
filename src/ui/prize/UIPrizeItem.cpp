/*
 * Builds the card that shows one prize, draws its reward icons in code and animates it in and out.
 * Build leaves an inactive card with an empty reward list, Load fills that list from a prize, and
 * Show and TransitionOutImmediate only pick a state and restart its clock. Update then works out
 * the scale, and during the fade the alpha, from that state and the seconds spent in it. Show does
 * not activate the object, so the caller has to do that itself.
 */
#include "ui/prize/UIPrizeItem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/LayoutElement.h"
#include "ui/kit/KeyedText.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

constexpr float kCardWidth = 380.0f;
constexpr float kTitleHeight = 64.0f;

engine::Rgba8 ColourOf(UIPrizeItem::PrizeType type, const PopupStyle& style) {
    switch (type) {
        case UIPrizeItem::PrizeType::Coin:
            return style.gold;
        case UIPrizeItem::PrizeType::Powerup:
            return engine::Rgba8(236, 112, 64);
        case UIPrizeItem::PrizeType::AdFreeHr:
            return engine::Rgba8(64, 178, 120);
        case UIPrizeItem::PrizeType::Clue:
            return style.primary;
    }
    // Reached only by a value outside the listed kinds, since each case returns. IconArt draws
    // such a value as a plain disc without a mark.
    return style.primary;
}

// A disc with a simple mark: a coin's inner ring, a clue's dot and stem, a
// powerup's diamond, the ad-free slash.
engine::Bitmap IconArt(UIPrizeItem::PrizeType type, engine::Rgba8 fill) {
    using Type = UIPrizeItem::PrizeType;
    const int d = 128;
    const float c = d / 2.0f;
    engine::Bitmap art(d, d);
    // The radius is 62 in a 128 px bitmap, which leaves two pixels clear around the edge. The
    // second colour is four fifths of the fill, multiplied before dividing so that integer maths
    // keeps the value: 236 gives 188.
    engine::Art::FillCircle(
        art, c, c, c - 2, engine::Paint::Vertical(fill, engine::Rgba8(fill.r * 4 / 5, fill.g * 4 / 5, fill.b * 4 / 5)));
    const auto mark = engine::Paint::Solid(engine::Rgba8(255, 255, 255, 230));
    switch (type) {
        case Type::Coin:
            engine::Art::FillRing(art, c, c, c * 0.68f, c * 0.12f, mark);
            break;
        case Type::Clue:
            // A magnifying glass.
            engine::Art::FillRing(art, c * 0.88f, c * 0.88f, c * 0.42f, c * 0.13f, mark);
            // The handle is a chain of overlapping discs from 76.8 to 96 on both axes. Each step
            // moves about 0.4 px against a radius of 6.4, so it reads as one solid stroke.
            for (float t = 0; t <= 1; t += 0.02f) {
                engine::Art::FillCircle(art, c * (1.2f + 0.3f * t), c * (1.2f + 0.3f * t), c * 0.1f, mark);
            }
            break;
        case Type::Powerup:
            // The diamond is stacked from thin bars whose half width shrinks from 28.8 px at the
            // middle to 0 at both tips. Bars are 2 px high and 0.77 px apart, so no gaps show
            // between them.
            for (float t = -1; t <= 1; t += 0.02f) {
                const float w = (1 - std::abs(t)) * c * 0.45f;
                engine::Art::FillRect(art, engine::RectF{c - w, c + t * c * 0.6f, 2 * w, 2.0f}, mark);
            }
            break;
        case Type::AdFreeHr:
            engine::Art::FillRing(art, c, c, c * 0.62f, c * 0.12f, mark);
            for (float t = -0.5f; t <= 0.5f; t += 0.02f) {
                engine::Art::FillCircle(art, c + t * c, c + t * c, c * 0.08f, mark);
            }
            break;
    }
    return art;
}

}  // namespace

std::shared_ptr<engine::Sprite> UIPrizeItem::IconOf(PrizeType type, const PopupStyle& style) {
    // Each call draws a new bitmap, as nothing is cached here; Load therefore draws one for each
    // reward row.
    return engine::Sprite::FromBitmap(IconArt(type, ColourOf(type, style)));
}

std::string UIPrizeItem::TextKeyOf(PrizeType type, int amount) {
    // Only an amount of exactly 1 takes the singular key; 0 takes the plural one.
    const bool one = amount == 1;
    switch (type) {
        case PrizeType::Coin:
            return one ? "prize_reward_coin" : "prize_reward_coins";
        case PrizeType::Powerup:
            return one ? "prize_reward_powerup" : "prize_reward_powerups";
        case PrizeType::AdFreeHr:
            return one ? "prize_reward_adfree_day" : "prize_reward_adfree";
        case PrizeType::Clue:
            return one ? "prize_reward_clue" : "prize_reward_clues";
    }
    return "prize_reward_coins";
}

UIPrizeItem* UIPrizeItem::Build(GameObject* parent, const PopupStyle& style, const std::string& prizeId) {
    RectTransform* root =
        PopupParts::Place(prizeId, parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(kCardWidth, 0));
    root->SetPivot(Vector2(0.5f, 0.5f));
    GameObject* card = PopupParts::DialogCard(root->gameObject(), style);
    auto* cardRect = static_cast<RectTransform*>(card->transform());
    cardRect->SetSizeDelta(Vector2(kCardWidth, 0));
    GameObject* title = PopupParts::Row("Title", card, kTitleHeight);
    KeyedText::Make("Text", title, "prize_title", std::nullopt, style.heading, true, style.ink);
    GameObject* list = PopupParts::Row("Rewards", card, 0);
    PopupParts::StackRows(list, 0, style.spacing / 2);
    auto* item = root->gameObject()->AddComponentWith<UIPrizeItem>([&](UIPrizeItem& i) {
        // The card must have a child named "Panel": the result of Find is used directly.
        i.image = card->transform()->Find("Panel")->gameObject()->GetComponent<engine::ui::Image>();
        i.rewardList = list;
        i.group = root->gameObject()->AddComponent<engine::ui::CanvasGroup>();
        // This is the same object as rewardList. Load destroys the rows inside it and never the
        // list itself, so both references outlive a reload.
        i.blingerTemplate = list;
        // A copy is kept because Load lays out its rows with these sizes and colours after Build
        // has returned.
        i.style_ = style;
    });
    root->gameObject()->SetActive(false);
    return item;
}

void UIPrizeItem::Load(const PrizeItem& prize) {
    // Stored before the list is looked up, so prizeData is up to date even when there is no list
    // to fill.
    prizeData = prize;
    GameObject* list = rewardList.Get();
    if (!list) return;
    // The children are copied first, because destroying a row changes the list being walked. They
    // go at once rather than later, so old rows never sit beside the new ones, whose names start
    // again at "Reward0".
    const std::vector<GameObject*> old = list->children();
    for (GameObject* row : old) engine::DestroyImmediate(row);
    int index = 0;
    for (const auto& reward : prize.rewards) {
        GameObject* row = PopupParts::Row("Reward" + std::to_string(index++), list, rowHeight);
        RectTransform* icon =
            PopupParts::Place("Icon", row, Vector2(0, 0.5f), Vector2(style_.margin, 0), Vector2(iconSize, iconSize));
        auto* iconImage = icon->gameObject()->AddComponent<engine::ui::Image>();
        iconImage->sprite = IconOf(reward.type, style_);
        iconImage->raycastTarget = false;
        LocalizedLabel* text = KeyedText::Make("Amount", row, TextKeyOf(reward.type, reward.amount),
                                               FormatArgs{reward.amount}, style_.body, true, style_.ink);
        auto* textRect = static_cast<RectTransform*>(text->transform());
        // Narrowing the text by the icon's room and moving it right by half of that keeps its
        // right edge in place while its left edge clears the icon. With a room of 104, the width
        // shrinks by 104 and the centre moves by 52.
        textRect->SetSizeDelta(Vector2(-(style_.margin + iconSize + style_.spacing), 0));
        textRect->SetAnchoredPosition(Vector2((style_.margin + iconSize + style_.spacing) / 2, 0));
        if (auto* label = text->gameObject()->GetComponent<engine::ui::Label>())
            label->alignment = engine::TextAlign::Left;
    }
}

engine::Routine UIPrizeItem::Show() {
    state_ = "PrizeContentAppear";
    stateSeconds_ = 0.0f;
    // An earlier fade leaves the alpha at 0, and the pop in Update changes only the scale, so the
    // card would stay invisible without this.
    if (auto* g = group.Get()) g->SetAlpha(1.0f);
    // The same 0.6 the pop curve starts from, so the card does not flash at its old size before
    // the next Update.
    transform()->SetLocalScale(Vector3::one() * 0.6f);
    // The wait covers the pop and a pause after it: with the default values the card settles after
    // 0.3 s and the routine ends after 1 s.
    co_await engine::WaitSeconds{showSeconds};
}

void UIPrizeItem::TransitionOutImmediate() {
    // Returns without waiting; Update plays the fade. The card then stays at alpha 0 and 0.85
    // scale, still active, until Show runs again.
    state_ = STATE_DISAPPEAR;
    stateSeconds_ = 0.0f;
}

void UIPrizeItem::Update() {
    stateSeconds_ += engine::Time::deltaTime();
    if (state_ == STATE_DISAPPEAR) {
        // The lower bound of 0.01 s keeps a duration of 0 from dividing by zero.
        const float k = engine::Mathf::Clamp01(stateSeconds_ / std::max(disappearSeconds, 0.01f));
        if (auto* g = group.Get()) g->SetAlpha(1 - k);
        transform()->SetLocalScale(Vector3::one() * (1 - 0.15f * k));
    } else if (!state_.empty()) {
        // A pop with a small overshoot.
        const float k = engine::Mathf::Clamp01(stateSeconds_ / std::max(popSeconds, 0.01f));
        // At k = 0 this is 1 - 2.2 + 1.2 = 0, a scale of 0.6; at k = 1 it is 1, full size. It
        // peaks near k = 0.64 at about 1.05, a scale of 1.02. The end value is written again every
        // frame, so a scale set from elsewhere does not last.
        const float back = 1 + 2.2f * std::pow(k - 1, 3.0f) + 1.2f * std::pow(k - 1, 2.0f);
        transform()->SetLocalScale(Vector3::one() * (0.6f + 0.4f * back));
    }
}

}  // namespace zelto::inline ui
