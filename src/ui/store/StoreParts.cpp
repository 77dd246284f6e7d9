/*
 * Builds the pieces of the store and offer popups from PopupParts primitives. ProductTile makes a
 * fixed-size tile and links its labels and price areas to a UIStoreProductButton, which takes the
 * clicks; WideTile makes a row that runs the caller's own action instead. Both tint their
 * background through TileFill. Offers start with OfferCard and pass the card it returns to
 * DeclineRow for the refusal. No state is kept here: what a caller needs later comes back as a
 * return value or through an out parameter.
 */
#include "ui/store/StoreParts.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "ui/kit/HardwareBackButton.h"
#include "ui/popups/PopupParts.h"
#include "ui/store/UIStoreProductButton.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Linear blend from `a` (t = 0) to `b` (t = 1), with the fraction cut off, not rounded: 250
// towards 105 at 0.14 is 229.7 and gives 229. Keep t within 0 to 1, as a result outside the byte
// range has no defined conversion.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
}

engine::ui::Label* LeftText(const std::string& name, GameObject* parent, const std::string& text, float size, bool bold,
                            Rgba8 colour) {
    engine::ui::Label* label = PopupParts::Text(name, parent, text, size, bold, colour);
    label->alignment = engine::TextAlign::Left;
    label->enableWordWrapping = false;
    return label;
}

}  // namespace

// The result is 86% card colour and 14% `base`, so callers pass the full accent colour and not an
// already softened one. The alpha of neither colour is carried over.
Rgba8 StoreParts::TileFill(const PopupStyle& style, Rgba8 base) {
    const float t = 0.14f;
    return Rgba8(Mix(style.card.r, base.r, t), Mix(style.card.g, base.g, t), Mix(style.card.b, base.b, t));
}

engine::ui::Label* StoreParts::CoinPrice(GameObject* parent, const PopupStyle& style, const std::string& value) {
    engine::ui::RectTransform* disc = PopupParts::Place("Coin", parent, Vector2(0.5f, 0.5f), Vector2(-32, 0),
                                                        Vector2(style.coinSize * 0.6f, style.coinSize * 0.6f));
    // With centred pivots the offsets are measured to the middle of each part: the disc's centre
    // lies 32 left of the parent's, and the 72 wide text centred at 18 spans from -18 to 54.
    disc->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::Circle(disc->gameObject(), 64, style.gold);
    engine::ui::RectTransform* text =
        PopupParts::Place("Cost", parent, Vector2(0.5f, 0.5f), Vector2(18, 0), Vector2(72, kPriceHeight));
    text->SetPivot(Vector2(0.5f, 0.5f));
    engine::ui::Label* label =
        PopupParts::Text("Text", text->gameObject(), value, style.small + 2, true, style.onPrimary);
    label->enableWordWrapping = false;
    return label;
}

UIStoreProductButton* StoreParts::ProductTile(GameObject* parent, const PopupStyle& style, const std::string& name,
                                              const std::string& productId, Vector2 size) {
    GameObject* tile = PopupParts::Rect(name, parent)->gameObject();
    // The size is given twice: the size delta serves a tile placed by hand, as with Pin, and the
    // LayoutElement serves one inside a layout group. The minimum height keeps such a group from
    // squeezing the tile vertically.
    static_cast<engine::ui::RectTransform*>(tile->transform())->SetSizeDelta(size);
    auto* element = tile->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
    element->SetMinHeight(size.y);
    // The background takes the touches, which makes the whole tile pressable and not just its
    // texts.
    PopupParts::RoundedFill(tile, kTileRadius, TileFill(style, style.primary), 2.0f, style.cardBorder)->raycastTarget =
        true;
    auto* button = tile->AddComponent<engine::ui::Button>();

    engine::ui::RectTransform* title =
        PopupParts::Place("Label", tile, Vector2(0.5f, 1), Vector2(0, -16), Vector2(size.x - 16, 52));
    engine::ui::Label* label = PopupParts::Text("Text", title->gameObject(), "", style.body + 2, true, style.ink);
    label->enableWordWrapping = false;
    // The offset of 68 is the title's 16 plus its height of 52, so this line begins where the
    // title ends; change them together.
    engine::ui::RectTransform* bottom =
        PopupParts::Place("Bottom", tile, Vector2(0.5f, 1), Vector2(0, -68), Vector2(size.x - 16, 32));
    engine::ui::Label* bottomLabel =
        PopupParts::Text("Text", bottom->gameObject(), "", style.small, false, style.muted);

    engine::ui::RectTransform* price =
        PopupParts::Place("PriceCoins", tile, Vector2(0.5f, 0), Vector2(0, 14), Vector2(size.x - 24, kPriceHeight));
    PopupParts::RoundedFill(price->gameObject(), kPriceHeight / 2, style.primary);
    engine::ui::Label* cost = CoinPrice(price->gameObject(), style, "");
    // Shares the price pill's exact rectangle, so the two must not be active together. The tile
    // starts with the price shown and this mark hidden.
    engine::ui::RectTransform* purchased =
        PopupParts::Place("PricePurchased", tile, Vector2(0.5f, 0), Vector2(0, 14), Vector2(size.x - 24, kPriceHeight));
    PopupParts::Text("Text", purchased->gameObject(), "Purchased", style.small, true, style.primary);
    purchased->gameObject()->SetActive(false);

    auto* product = tile->AddComponentWith<UIStoreProductButton>([&](UIStoreProductButton& p) {
        p.productId = productId;
        p.label = label;
        p.bottomLabel = bottomLabel;
        p.coinCost = cost;
        p.priceCoinsRoot = price->gameObject();
        p.pricePurchasedRoot = purchased->gameObject();
    });
    const engine::Weak<UIStoreProductButton> self = product;
    button->onClick.Add([self] {
        if (UIStoreProductButton* p = self.Get()) p->OnClick_Purchase();
    });
    return product;
}

// A null `onClick` gives a tile without a Button, and `bottom` may be null when the caller has no
// use for the label. The fill is softened by TileFill, not used as given.
GameObject* StoreParts::WideTile(GameObject* parent, const PopupStyle& style, const std::string& name,
                                 const std::string& title, Rgba8 fill, std::function<void()> onClick,
                                 engine::ui::Label** bottom) {
    GameObject* tile = PopupParts::Rect(name, parent)->gameObject();
    auto* element = tile->AddComponent<engine::ui::LayoutElement>();
    element->SetMinHeight(kWideTileHeight);
    element->SetPreferredHeight(kWideTileHeight);
    PopupParts::RoundedFill(tile, kTileRadius, TileFill(style, fill), 2.0f, style.cardBorder)->raycastTarget = true;
    if (onClick) tile->AddComponent<engine::ui::Button>()->onClick.Add(std::move(onClick));
    // Both texts start at x 24 and are 230 wide, so they end at 254 and leave the rest of the row
    // to whatever the caller adds there.
    engine::ui::RectTransform* titleRect =
        PopupParts::Place("Title", tile, Vector2(0, 1), Vector2(24, -18), Vector2(230, 48));
    LeftText("Text", titleRect->gameObject(), title, style.body, true, style.ink);
    engine::ui::RectTransform* bottomRect =
        PopupParts::Place("Bottom", tile, Vector2(0, 0), Vector2(24, 18), Vector2(230, 40));
    engine::ui::Label* bottomLabel = LeftText("Text", bottomRect->gameObject(), "", style.small, false, style.muted);
    if (bottom) *bottom = bottomLabel;
    return tile;
}

// Equal anchors keep the tile from stretching, so it holds the size ProductTile gave it. With
// anchor (1, 0) and position (-20, 30), its bottom right corner sits 20 left of and 30 above the
// parent's bottom right corner.
void StoreParts::Pin(UIStoreProductButton* tile, Vector2 anchor, Vector2 position) {
    auto* rect = static_cast<engine::ui::RectTransform*>(tile->gameObject()->transform());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
}

GameObject* StoreParts::OfferCard(GameObject* root, const PopupStyle& style, const std::string& header,
                                  const std::string& message) {
    GameObject* card = PopupParts::DialogCard(root, style);
    PopupParts::EnterTween(card, style);
    PopupParts::Text("Text", PopupParts::Row("Header", card, 64), header, style.heading, true, style.ink);
    PopupParts::Text("Text", PopupParts::Row("Message", card, 72), message, style.body, false, style.muted);
    return card;
}

void StoreParts::DeclineRow(GameObject* card, const PopupStyle& style, const std::string& name,
                            std::function<void()> onClick) {
    GameObject* row = PopupParts::Row(name, card, style.buttonHeight);
    // The width is the card's less one margin at each side: a card of 600 with margins of 30 gives
    // a button of 540.
    engine::ui::Button* button =
        PopupParts::PillButton("Button", row, style, PopupParts::ButtonKind::Secondary, "No thanks",
                               style.cardWidth - 2 * style.margin, std::move(onClick));
    button->gameObject()->AddComponent<HardwareBackButton>();
}

}  // namespace zelto::inline ui
