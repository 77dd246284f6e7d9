#pragma once
// The tiles the coin store and the offers are built from, drawn in code in
// the popup style's colours on the 960 px reference: a product tile (title,
// bottom line, coin price pill, purchased mark) and a wide tile (title and
// bottom line at the left, an action at the right), each a button.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

class UIStoreProductButton;

class StoreParts {
public:
    static constexpr float kTileRadius = 20.0f;
    static constexpr float kWideTileHeight = 120.0f;
    static constexpr float kPriceHeight = 48.0f;

    // A product tile named `name` of `size` under `parent` selling `productId`.
    static UIStoreProductButton* ProductTile(engine::GameObject* parent, const PopupStyle& style,
                                             const std::string& name, const std::string& productId,
                                             engine::Vector2 size);
    // A tile as wide as its layout row, `kWideTileHeight` high: `title` and
    // an empty bottom line at the left; `onClick` runs on a tap. `bottom`
    // answers the bottom line's label.
    static engine::GameObject* WideTile(engine::GameObject* parent, const PopupStyle& style, const std::string& name,
                                        const std::string& title, engine::Rgba8 fill, std::function<void()> onClick,
                                        engine::ui::Label** bottom);
    // Pins a product tile at `position` from `anchor` of its parent (pivot
    // at the anchor).
    static void Pin(UIStoreProductButton* tile, engine::Vector2 anchor, engine::Vector2 position);
    // An offer's card under `root`: a card that fits its rows, entering with
    // the house tween, with the heading and message rows.
    static engine::GameObject* OfferCard(engine::GameObject* root, const PopupStyle& style, const std::string& header,
                                         const std::string& message);
    // The "No thanks" row of an offer's card, pressed by the back key too.
    static void DeclineRow(engine::GameObject* card, const PopupStyle& style, const std::string& name,
                           std::function<void()> onClick);
    // A coin disc with `value` beside it, centred in `parent`.
    static engine::ui::Label* CoinPrice(engine::GameObject* parent, const PopupStyle& style, const std::string& value);
    // A rounded tile fill, a shade of `base` towards the card colour.
    static engine::Rgba8 TileFill(const PopupStyle& style, engine::Rgba8 base);
};

}  // namespace zelto::inline ui
