#pragma once
// What the end-of-puzzle screens share: the frame time their motions step
// by, the pictures of tokens and chapter titles, the token a solved phrase
// carries, translated texts and fades.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/TokenModel.h"
#include "content/ZLXPackEntryData.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/collection/UITokenSet.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/results/ResultsStyle.h"

namespace zelto::inline gameplay {
class ZLXPhraseModel;
}

namespace zelto::inline ui {}  // namespace zelto::inline ui

namespace zelto::inline ui {

class ResultsParts {
public:
    // The smallest step a motion takes per frame, so that a loop on elapsed
    // time ends even while the clock stands still.
    static constexpr float kMinFrameTime = 1.0f / 240.0f;

    // The engine's scaled frame time, never below kMinFrameTime.
    static float FrameTime();
    // elapsed / duration; a duration of 0 or less counts as one frame (1).
    static float Fraction(float elapsed, float duration);

    // A picture file (PNG) as a sprite; none (logged) when it cannot be read.
    static std::shared_ptr<engine::Sprite> LoadPicture(const std::filesystem::path& file);
    // A chapter's title picture (ChapterTitleRepository), or none.
    static std::shared_ptr<engine::Sprite> ChapterTitle(int chapterIndex);
    // The cell of the token's sheet, or none without a picture.
    static std::shared_ptr<engine::Sprite> TokenPicture(const TokenModel& token);

    // The token of a phrase with a token word, or none. A token id the
    // catalogue does not know counts as no token word; it is logged once per
    // call with `caller` as the prefix.
    static std::shared_ptr<TokenModel> PhraseToken(const ZLXPhraseModel* phrase, const std::string& caller);
    // The set of the token that the pack's token unlocks list first (lowest
    // puzzle, then lowest phrase), or none.
    static std::shared_ptr<TokenSetModel> FirstUnlockSet(const ZLXPackEntryData& entry);

    // A soft round glow of `colour`, fading out from its middle.
    static std::shared_ptr<engine::Sprite> Glow(int diameter, engine::Rgba8 colour);
    // The root of an end-of-puzzle screen under `parent`: a full-screen
    // object with an overlay canvas on the "UI" layer at `sortingOrder`.
    static engine::GameObject* ScreenRoot(const std::string& name, engine::GameObject* parent, int sortingOrder);
    // A full-screen tap area (a transparent button) running `onTap`.
    static engine::GameObject* TapArea(const std::string& name, engine::GameObject* parent,
                                       std::function<void()> onTap);
    static void SetActive(const engine::Weak<engine::GameObject>& go, bool active);
    // Glides `rig` from where it stands to `target`'s current place over
    // `duration`, eased by `curve` (values clamped to 0..1).
    static engine::Routine GlideTo(engine::Weak<engine::ui::RectTransform> rig, engine::Weak<engine::Transform> target,
                                   float duration, engine::AnimationCurve curve);
    // Follows the active theme: the labels on `labels` take its ink colour,
    // `cover` its background colour (keeping the cover's opacity).
    static void ApplyTheme(const std::vector<engine::Weak<engine::GameObject>>& labels,
                           const engine::Weak<engine::ui::Image>& cover = nullptr);
    // The token set's look on these screens.
    static UITokenSetStyle TokenSetLook(const ResultsStyle& style);
    // A centred label showing the text of `key` under `parent`: wrapping, or
    // on one line shrunk to fit.
    static LocalizedLabel* KeyText(const std::string& name, engine::GameObject* parent, const std::string& key,
                                   float size, bool bold, engine::Rgba8 colour, bool oneLine = false);
    // Fades the group to `to` over `seconds` (ease-out), stepped by FrameTime.
    static engine::Routine Fade(engine::Weak<engine::ui::CanvasGroup> group, float to, float seconds);
};

}  // namespace zelto::inline ui
