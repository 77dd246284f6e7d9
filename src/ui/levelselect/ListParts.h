#pragma once
// What the chapter list, the coming-soon popup and the landings share: their
// look (ListStyle, sizes on the 960 px reference, colours from the theme),
// translated texts, pictures from the built-in resources, and the answer to a
// coin balance that does not cover a price.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/CompositeFormat.h"
#include "content/TokenModel.h"
#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

struct ListStyle {
    // Colours and house sizes of cards, texts and buttons.
    PopupStyle popup;
    engine::Rgba8 backgroundTop{252, 248, 240};
    engine::Rgba8 backgroundBottom{232, 228, 245};
    engine::Rgba8 onCard{255, 255, 255};          // text on a chapter card
    engine::Rgba8 lockedFill{255, 255, 255, 70};  // a locked level's disc
    engine::Rgba8 lockedInk{255, 255, 255, 190};
    engine::Rgba8 reachedInk{38, 42, 58};
    engine::Rgba8 current{246, 190, 48};    // the level the progress stands on
    engine::Rgba8 soonCard{120, 126, 150};  // a chapter with no theme colour yet

    // The list.
    float columnWidth = 476.0f;
    float titleHeight = 120.0f;
    float edgeHeight = 24.0f;  // header and footer spacers before the insets
    float spacing = 24.0f;
    // Chapter cards.
    float chapterHeader = 84.0f;
    float cardPadding = 24.0f;
    float levelButton = 72.0f;
    float starterButton = 104.0f;
    float levelSpacing = 16.0f;
    float levelText = 28.0f;
    float comingSoonHeight = 300.0f;
    float throttledHeight = 380.0f;
    float lockIcon = 64.0f;
    // Landings.
    float landingWidth = 476.0f;
    float landingFoot = 96.0f;  // the buttons above the bottom margin, clear of the footer (portrait)
    float clueCardHeight = 130.0f;
    float tokenSize = 72.0f;
    float pipSize = 18.0f;

    static ListStyle Light() { return {}; }
    static ListStyle Dark() {
        ListStyle s;
        s.popup = PopupStyle::Dark();
        s.backgroundTop = {28, 32, 54};
        s.backgroundBottom = {10, 12, 22};
        s.reachedInk = {34, 38, 60};
        s.soonCard = {70, 76, 104};
        return s;
    }
};

class ListParts {
public:
    // The translation of `key`, or of the pattern `key` filled with `args`.
    static std::string Text(const std::string& key);
    static std::string Text(const std::string& key, const FormatArgs& args);
    static engine::Rgba8 ToRgba(engine::Color c);

    // A picture among the built-in resources ("ChapterTitles/...png"); none
    // (and a logged error) when it cannot be read.
    static std::shared_ptr<engine::Sprite> LoadPicture(const std::filesystem::path& file);
    // The cell of a token sheet; none when the sheet or the cell is missing.
    static std::shared_ptr<engine::Sprite> TokenPicture(const TokenSprite& token);

    // A chapter item's heading: "Tutorial" for pack 0, else "Chapter {0}".
    static std::string ChapterHeading(int packIndex);
    // The primary colour of the pack's theme; `fallback` without a theme.
    static engine::Rgba8 ChapterColour(int packIndex, engine::Rgba8 fallback);
    // The chapter's title picture (ChapterTitles), or none.
    static std::shared_ptr<engine::Sprite> ChapterPicture(int packIndex);

    // The refusal of a short coin balance: plays Herring and asks "Not enough
    // coins."; confirming opens the coin store.
    static void OfferStore();

    // A label under `parent` placed like PopupParts::Place, centred, showing
    // the text of the translation id `key` (following the table); with an
    // empty key its owner sets the text.
    static engine::GameObject* PlacedText(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                          engine::Vector2 position, engine::Vector2 size, const std::string& key,
                                          float fontSize, bool bold, engine::Rgba8 colour);
    // A landing's two blocks for the screen's shape: in portrait the buttons
    // at the foot and the card on them (clear of the phrase box at the top);
    // in landscape side by side, the card on the left.
    static void PlaceLanding(engine::GameObject* card, engine::GameObject* buttons, const ListStyle& style);

    // A primary pill of the translation id `key` with a coin price badge at
    // its right end; answers the badge's price label.
    static engine::ui::Label* PricePill(engine::GameObject* parent, const PopupStyle& style, const std::string& key,
                                        float width, std::function<void()> onClick);

    // Scales `fit` (a rectangle covering its canvas) down so that content
    // `height` high with `margin` above and below fits the canvas.
    static void FitToCanvas(engine::GameObject* fit, float height, float margin);

    // The house pill (ZLXButton) showing the text of the translation id `key`.
    static engine::ui::Button* Pill(const std::string& name, engine::GameObject* parent, const PopupStyle& style,
                                    bool primary, const std::string& key, float width, std::function<void()> onClick);
};

}  // namespace zelto::inline ui
