#pragma once
// Builders the menu screens share: the full-screen root of a screen (its own
// canvas, the background gradient and the safe area), the top bar with its
// back button and heading, a scrolling column, toggle and link rows, round
// icon buttons, notification dots and the game's name drawn as letter tiles
// with its flip-book. Every text is a translation key.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/TokenModel.h"
#include "engine/core/Math.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/ZLXButton.h"
#include "ui/screens/MenuStyle.h"

namespace zelto::inline ui {

class UITextureAnimation;

class MenuParts {
public:
    // The resources folder of the title's flip-book.
    static constexpr const char* kTitleAnimationPath = "TitleAnimation";
    static constexpr float kTitleAnimationFps = 30.0f;
    // The size of one flip-book frame in reference units (and pixels).
    static constexpr float kTitleWidth = 480.0f;
    static constexpr float kTitleHeight = 240.0f;

    // A screen's root named `name` under `parent`: a full-screen overlay
    // canvas with the background gradient (which takes stray taps) and a
    // child "SafeArea" kept clear of the unsafe margins; answers the safe area.
    static engine::GameObject* ScreenRoot(const std::string& name, engine::GameObject* parent, const MenuStyle& style);
    // The top bar of a screen: a round back button ("TopBar/Back") and the
    // heading of `headingKey`.
    static ZLXButton* TopBar(engine::GameObject* safeArea, const MenuStyle& style, const std::string& headingKey,
                             std::function<void()> onBack);
    // A vertical list under the top bar that scrolls when it is longer than
    // the screen; its rows are stacked in "Scroll/Content", the column's width.
    static engine::ui::RectTransform* ScrollColumn(engine::GameObject* safeArea, const MenuStyle& style,
                                                   engine::ui::ScrollRect** scroll = nullptr);
    // A row of the list showing `labelKey` on the left and a tick box on the
    // right; SetTick shows the tick.
    static ZLXButton* ToggleRow(engine::GameObject* list, const std::string& name, const std::string& labelKey,
                                const MenuStyle& style, std::function<void()> onClick);
    // A pill button of the list's width.
    static ZLXButton* ListButton(engine::GameObject* list, const std::string& name, const std::string& labelKey,
                                 const MenuStyle& style, bool primary, std::function<void()> onClick);
    // A text row of the list that wraps and is as high as its text.
    static LocalizedLabel* TextRow(engine::GameObject* list, const std::string& name, const std::string& key,
                                   float size, bool bold, engine::Rgba8 colour);
    // A small caption above a group of rows.
    static LocalizedLabel* SectionRow(engine::GameObject* list, const std::string& name, const std::string& key,
                                      const MenuStyle& style);
    // A round button with a glyph drawn from the type face and a small
    // caption of `captionKey` under it.
    static ZLXButton* IconButton(engine::GameObject* parent, const std::string& name, const std::string& glyph,
                                 const std::string& captionKey, const MenuStyle& style, std::function<void()> onClick);
    // Gives `image` a rounded rectangle of `size` drawn whole (not sliced), so
    // it stays clean when its section is scaled to fit a short screen.
    static void Face(engine::ui::Image* image, engine::Vector2 size, float radius, const engine::Paint& fill,
                     float borderWidth = 0, const engine::Paint& border = {});
    // Gives a square button a round face with the primary rim.
    static void MakeRound(ZLXButton* button, const MenuStyle& style, float size);
    // A notification dot at the top-right corner of `parent`, hidden.
    static engine::GameObject* Dot(engine::GameObject* parent, const MenuStyle& style);
    // A round tick badge (a completed puzzle) of `size` at the top-right of `parent`, hidden.
    static engine::GameObject* TickBadge(engine::GameObject* parent, const MenuStyle& style, float size);
    // The game's name as letter tiles ("Title/Static") with the flip-book over
    // it ("Title/Animated"), in a rectangle of the frame's size.
    struct Title {
        engine::GameObject* root = nullptr;
        engine::GameObject* still = nullptr;
        UITextureAnimation* animated = nullptr;
    };
    static Title TitleMark(engine::GameObject* parent, const MenuStyle& style);

    // The picture of a token from its sheet among the built-in resources
    // ("Tokens/<sheet>.png", square cells in a row); none (logged) when the
    // sheet or the cell is missing.
    static std::shared_ptr<engine::Sprite> TokenSpriteOf(const TokenSprite& token);

    // Shows the key's text (with `args` as a pattern) now when the table is
    // loaded, else once it is: scenes are built before the table loads.
    static void SetKey(LocalizedLabel* label, const std::string& key, std::optional<FormatArgs> args = std::nullopt);

    // A translated label filling `parent`.
    static LocalizedLabel* Label(const std::string& name, engine::GameObject* parent, const std::string& key,
                                 float size, bool bold, engine::Rgba8 colour);
};

}  // namespace zelto::inline ui
