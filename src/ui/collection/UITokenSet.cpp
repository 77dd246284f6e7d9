/*
 * Builds a row of token slots in code and switches each slot between a picture with its shadow and
 * a silhouette. Build creates the objects and fills parallel vectors with one entry per slot; Load
 * then binds a set to those slots, picks the art and decides which tokens show. Later calls find a
 * token through SlotOf, which searches the set kept by the last Load, so they need a Load first.
 * Scene objects are held by weak references and checked at use, so a destroyed image is skipped.
 */
#include "ui/collection/UITokenSet.h"

#include <utility>

#include "config/AppConfig.h"
#include "content/TokenRepository.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "ui/collection/TokenArt.h"
#include "ui/kit/ThemeData.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Does nothing once the image is destroyed. It toggles the component and not its object, so the
// transform stays reachable while the picture is off.
void Enable(const engine::Weak<engine::ui::Image>& image, bool enabled) {
    if (engine::ui::Image* i = image.Get()) i->SetEnabled(enabled);
}

// Centres a square image in the slot; it takes no taps, so the picture cannot block what lies
// behind it.
engine::ui::Image* SlotImage(const std::string& name, GameObject* slot, float size) {
    RectTransform* rt = PopupParts::Place(name, slot, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(size, size));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->raycastTarget = false;
    return image;
}

// A white tick in a green disc.
std::shared_ptr<engine::Sprite> TickArt(int size) {
    engine::Bitmap art(size, size);
    const float s = static_cast<float>(size);
    engine::Art::FillCircle(art, s / 2, s / 2, s / 2 - 1, engine::Paint::Solid(engine::Rgba8(64, 178, 120)));
    const auto ink = engine::Paint::Solid(engine::Rgba8::White());
    // Both legs are stamped as overlapping discs in one pass. The short leg ends at (0.44, 0.68)
    // of the size at t = 1, which is where the long leg starts at t = 0, so they join at the foot
    // of the tick.
    for (float t = 0; t <= 1; t += 0.02f) {
        engine::Art::FillCircle(art, s * (0.28f + 0.16f * t), s * (0.52f + 0.16f * t), s * 0.06f, ink);
        engine::Art::FillCircle(art, s * (0.44f + 0.3f * t), s * (0.68f - 0.38f * t), s * 0.06f, ink);
    }
    return engine::Sprite::FromBitmap(art);
}

}  // namespace

UITokenSet* UITokenSet::Build(GameObject* parent, const UITokenSetStyle& style) {
    RectTransform* root =
        PopupParts::Place("TokenSet", parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(style.width, style.height));
    root->SetPivot(Vector2(0.5f, 0.5f));
    engine::ui::Image* fill = PopupParts::RoundedFill(root->gameObject(), style.radius, style.popup.primary);
    RectTransform* inner = PopupParts::Stretch("Inner", root->gameObject());
    // Insets the card by 4 units on each side, and its radius drops by the same 4 (24 to 20 by
    // default) to keep the border even round the corners. The outer fill shows as that border and,
    // as the card has alpha 220, faintly through it.
    inner->SetSizeDelta(Vector2(-8, -8));
    const engine::Rgba8 card = style.popup.card;
    PopupParts::RoundedFill(inner->gameObject(), style.radius - 4, engine::Rgba8(card.r, card.g, card.b, 220));
    RectTransform* header = PopupParts::Place("Header", root->gameObject(), Vector2(0.5f, 1), Vector2(0, -10),
                                              Vector2(style.width - 2 * style.popup.margin, style.headerHeight));
    engine::ui::Label* headerText =
        PopupParts::Text("Text", header->gameObject(), "", style.popup.body, true, style.popup.ink);
    RectTransform* tick = PopupParts::Place("CompletionTick", root->gameObject(), Vector2(1, 1), Vector2(-12, -12),
                                            Vector2(style.tickSize, style.tickSize));
    auto* tickImage = tick->gameObject()->AddComponent<engine::ui::Image>();
    // Drawn at two pixels per unit: the default 40 unit tick gets an 80 pixel bitmap.
    tickImage->sprite = TickArt(static_cast<int>(style.tickSize * 2));
    tickImage->raycastTarget = false;
    RectTransform* slots = PopupParts::Place("Slots", root->gameObject(), Vector2(0.5f, 0), Vector2(0, 16),
                                             Vector2(style.width, style.slotSize + 8));
    auto* set = root->gameObject()->AddComponent<UITokenSet>();
    set->background = fill;
    set->headerLabel = headerText;
    set->completionTick = tick->gameObject();
    // Centres the row on zero: five slots at a step of 88, for example, would run from -176 to
    // 176.
    const float first = -style.slotStep * (TokenSetModel::SIZE - 1) / 2.0f;
    for (int i = 0; i < TokenSetModel::SIZE; ++i) {
        RectTransform* slot =
            PopupParts::Place("Slot" + std::to_string(i), slots->gameObject(), Vector2(0.5f, 0.5f),
                              Vector2(first + style.slotStep * i, 0), Vector2(style.slotSize, style.slotSize));
        slot->SetPivot(Vector2(0.5f, 0.5f));
        PopupParts::Circle(slot->gameObject(), static_cast<int>(style.slotSize * 2), engine::Rgba8(0, 0, 0, 18));
        engine::ui::Image* shadow = SlotImage("Shadow", slot->gameObject(), style.slotSize * 0.9f);
        static_cast<RectTransform*>(shadow->transform())->SetAnchoredPosition(Vector2(3, -4));
        // The four vectors must grow together, so that one index reaches the shadow, silhouette,
        // picture and object of the same slot. slotCount() measures tokenSlots alone, and Load
        // indexes the others by it.
        set->tokenShadow.emplace_back(shadow);
        set->tokenHidden.emplace_back(SlotImage("Hidden", slot->gameObject(), style.slotSize * 0.9f));
        set->tokenCollected.emplace_back(SlotImage("Collected", slot->gameObject(), style.slotSize * 0.9f));
        set->tokenSlots.emplace_back(slot->gameObject());
    }
    return set;
}

void UITokenSet::Load(std::shared_ptr<TokenSetModel> set, std::shared_ptr<SpecialEventData> specialEvent,
                      LoadMode loadMode, bool isTutorialPack) {
    Load(TokenSetInfo{std::move(set), std::move(specialEvent)}, loadMode, isTutorialPack);
}

// Can be called again on the same row. A null set is allowed and leaves the slots and the tick
// inactive; the token pointers that fall within the slots must not be null.
void UITokenSet::Load(const TokenSetInfo& info, LoadMode loadMode, bool isTutorialPack) {
    tokenSet = info;
    const TokenSetModel* set = info.set.get();
    const AppConfig::ThemeConfig& themes = AppConfig::Get().theme;
    // The tutorial pack takes the theme GetPackId(0) names, whatever the set says. A theme that is
    // not found leaves the background's colour as it was.
    const std::string themeId =
        isTutorialPack ? AppConfig::ThemeConfig::GetPackId(0) : (set && set->themeId ? *set->themeId : std::string());
    if (engine::ui::Image* fill = background.Get()) {
        if (const ThemeData* theme = themes.GetTheme(themeId)) fill->SetColor(theme->primaryColour);
    }
    const int count = set ? static_cast<int>(set->tokens.size()) : 0;
    // With 7 tokens and 5 slots, 5 are shown and 2 are left to the log; with 3 tokens, the last 2
    // slots are switched off below.
    const int shown = std::min(count, slotCount());
    if (count > slotCount()) {
        engine::Log::Error("UITokenSet::Load() set " + SetName() + " has " + std::to_string(count) + " tokens for " +
                           std::to_string(slotCount()) + " slots; the rest are left out");
    }
    for (int i = 0; i < slotCount(); ++i) {
        if (GameObject* slot = tokenSlots[static_cast<std::size_t>(i)].Get()) slot->SetActive(i < shown);
    }
    // Starting from shown > 0 keeps the tick off for an empty set. Tokens left out for lack of
    // slots do not count towards it.
    bool all = shown > 0;
    for (int i = 0; i < shown; ++i) {
        const TokenModel& token = *set->tokens[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(i);
        if (token.sprite) {
            if (auto* image = tokenCollected[index].Get())
                image->sprite = TokenArt::Get(*token.sprite, TokenArt::Look::Collected);
            if (auto* image = tokenShadow[index].Get())
                image->sprite = TokenArt::Get(*token.sprite, TokenArt::Look::Shadow);
            if (auto* image = tokenHidden[index].Get())
                image->sprite = TokenArt::Get(*token.sprite, TokenArt::Look::Hidden);
        } else {
            // All three images get the same grey art, so for a token without a sprite only the
            // shadow tells shown from hidden.
            const engine::Rgba8 grey(150, 154, 170);
            for (auto* images : {&tokenCollected, &tokenShadow, &tokenHidden}) {
                if (auto* image = (*images)[index].Get()) image->sprite = TokenArt::Placeholder(grey);
            }
        }
        // Revealed shows each token, Unlocked asks the repository token by token, and Hidden
        // passes neither test, so the silhouettes stay on.
        const bool shows = loadMode == LoadMode::Revealed ||
                           (loadMode == LoadMode::Unlocked && TokenRepository::isTokenUnlocked(token));
        Enable(tokenCollected[index], shows);
        Enable(tokenShadow[index], shows);
        Enable(tokenHidden[index], !shows);
        all = all && shows;
    }
    if (GameObject* tick = completionTick.Get()) tick->SetActive(all);
}

// Matches by address, not by id, so a copy of a token is not found. A token past the last slot,
// such as index 5 with five slots, leaves the loop and is logged just like one from another set.
std::optional<int> UITokenSet::SlotOf(const TokenModel& token) const {
    const TokenSetModel* set = tokenSet.set.get();
    if (set) {
        for (std::size_t i = 0; i < set->tokens.size(); ++i) {
            if (set->tokens[i].get() != &token) continue;
            if (static_cast<int>(i) < slotCount()) return static_cast<int>(i);
            break;
        }
    }
    engine::Log::Error("UITokenSet: token " + token.id.value_or("?") + " has no slot in set " + SetName());
    return std::nullopt;
}

// Reads the picture's enabled state, so it follows SetTokenCollected as well as Load. An index out
// of range or a destroyed image counts as not showing.
bool UITokenSet::IsShowing(int slot) const {
    if (slot < 0 || slot >= slotCount()) return false;
    const auto* image = tokenCollected[static_cast<std::size_t>(slot)].Get();
    return image && image->enabled();
}

// Swaps the picture and the silhouette of one slot; the shadow and the completion tick stay as the
// last Load set them.
void UITokenSet::SetTokenCollected(const TokenModel& token, bool isCollected) {
    const auto slot = SlotOf(token);
    if (!slot) return;
    const auto index = static_cast<std::size_t>(*slot);
    Enable(tokenCollected[index], isCollected);
    Enable(tokenHidden[index], !isCollected);
}

// The catalogue has to return the very object the loaded set holds, since the other overload looks
// it up by address.
void UITokenSet::SetTokenCollected(const std::string& tokenId, bool isCollected) {
    // The catalogue logs an id it does not know.
    if (const auto token = TokenRepository::Get(tokenId)) SetTokenCollected(*token, isCollected);
}

// The silhouette's transform serves for collected tokens too, because its image is then disabled,
// not removed.
engine::Transform* UITokenSet::GetTokenTransform(const TokenModel& token) {
    const auto slot = SlotOf(token);
    if (!slot) return nullptr;
    engine::ui::Image* image = tokenHidden[static_cast<std::size_t>(*slot)].Get();
    return image ? image->transform() : nullptr;
}

engine::Transform* UITokenSet::GetTokenTransform(const std::string& tokenId) {
    const auto token = TokenRepository::Get(tokenId);
    return token ? GetTokenTransform(*token) : nullptr;
}

std::string UITokenSet::SetName() const {
    return tokenSet.set ? tokenSet.set->id : std::string("(none)");
}

}  // namespace zelto::inline ui
