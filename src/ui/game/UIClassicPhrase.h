#pragma once
// The phrase box above the board: the clue header (the puzzle's prefix, or
// the special event's title), the word slots of the current phrase on up to
// three lines, and the caption (a designer credit, or the event's
// description). The box grows downward to fit and shrinks the board's safe
// zone by as much.
//
// Two boxes exist: the game screen's HUD hosts one and drives it through the
// IUIClassicPhrase port (the board view calls it); the share card renders a
// second one, filled with a solved copy of the phrase. Both are made with
//
//   UIClassicPhrase* box = UIClassicPhrase::Build(parent, style);
//
// which lays the box across the top of `parent` (a RectTransform on a
// canvas, inset by style.margin, style.top below its top edge). The HUD then
// sets `puzzleSafezone` (the board's safe zone), `boardView` and
// `collectables` (its collectable pools); a share card leaves them unset and
// calls Load, GenerateLines (a routine: wait for it), ShowLines(true, true),
// ShareSheetSolvePhraseImmediate and RefreshLayout.
//
// Every vertical offset inside the box runs downward from its top: "at y" is
// an anchored position of (0, -y).

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "ui/game/UIClassicPhraseStyle.h"
#include "utility/tween/TweenBehaviour.h"
#include "utility/tween/TweenGroup.h"
#include "utility/tween/TweenScale.h"

namespace zelto::inline gameplay {
class ZLXGameView;
class ZLXPhraseModel;
}  // namespace zelto::inline gameplay

namespace zelto::inline ui {}  // namespace zelto::inline ui

namespace zelto::inline ui {

class UIClassicPhraseLine;
class UIClassicPhraseProgress;
class UIClassicPhraseWord;
class UICollectablePools;

class UIClassicPhrase : public engine::Component, public IUIClassicPhrase {
public:
    static constexpr const char* TRIGGER_NEXT = "Next";
    static constexpr float SAFE_AREA_PADDING = 10.0f;
    static constexpr float FOOTER_HEIGHT = 50.0f;
    static constexpr const char* SPECIAL_EVENT_BODY_DEFAULT = "special_event_generic_body";

    // The look the slots and lines are made in.
    UIClassicPhraseStyle style;
    float enterFadeSeconds = 0.35f;
    float enterPopScale = 0.96f;

    // Parts (set by Build; the optional ones may stay empty).
    engine::Weak<engine::ui::RectTransform> phraseRoot;
    engine::Weak<engine::ui::RectTransform> clueRoot;
    engine::Weak<CorvitLib::Tween::TweenGroup> clueEnterTween;
    engine::Weak<engine::ui::Label> header;
    engine::Weak<engine::ui::RectTransform> puzzleSafezone;  // optional
    engine::Weak<engine::ui::Label> caption;
    engine::Weak<CorvitLib::Tween::TweenGroup> captionTween;
    engine::Weak<engine::GameObject> linkRoot;  // optional
    engine::Weak<engine::ui::Image> background;
    engine::Weak<engine::ui::CanvasGroup> canvasGroup;
    engine::Weak<UIClassicPhraseProgress> progressRow;  // optional
    engine::Weak<engine::GameObject> tapArea;           // optional
    engine::Weak<engine::ui::RectTransform> lineContent;
    engine::Weak<engine::ui::RectTransform> lineRoot;
    engine::Weak<engine::ui::RectTransform> lineSafezone;
    engine::Weak<CorvitLib::Tween::TweenScale> lineResultsGrow;
    engine::Weak<engine::ui::CanvasGroup> lineCanvasGroup;
    engine::Weak<engine::ui::VerticalLayoutGroup> lineLayout;
    engine::Weak<CorvitLib::Tween::TweenBehaviour> lineEnterTween;
    engine::Weak<engine::ui::LayoutElement> clueEnterLayout;     // optional
    engine::Weak<CorvitLib::Tween::TweenGroup> resultsUITween;   // optional
    engine::Weak<CorvitLib::Tween::TweenGroup> shareTween;       // optional
    engine::Weak<CorvitLib::Tween::TweenGroup> playRecentTween;  // optional
    // The board the hint flights aim at and the HUD's collectable pools;
    // unset on a share card.
    engine::Weak<ZLXGameView> boardView;
    engine::Weak<UICollectablePools> collectables;

    // A slot's marker was tapped on the hint selector's overlay.
    engine::Event<UIClassicPhraseWord&> onHintSelect;
    // The box was tapped while its share button shows.
    engine::Event<> onShareTapped;

    // The box across the top of `parent` (see above).
    static UIClassicPhrase* Build(engine::GameObject* parent, const UIClassicPhraseStyle& style);

    // --- IUIClassicPhrase -------------------------------------------------
    std::vector<IUIClassicPhraseWord*> phraseWords() override;
    int lineCount() const override { return lineCount_; }
    bool hasClue() const override;
    IUIClassicPhraseProgress& progress() override;
    void Load(bool resetPosition) override;
    void LoadEmpty() override;
    void EnterWithFade() override;
    engine::Routine GenerateLines() override;
    void ShowLines(bool isActive, bool immediate) override;
    void RefreshLayout(float padding, bool footerPadding, bool scalePhrase, bool resizeRect) override;
    void ResizeRect(float padding, bool showFooter, bool scalePhrase) override;
    void AnimatePadding(float toPadding, bool showFooter, bool scalePhrase, float duration,
                        const engine::AnimationCurve& curve) override;
    void AnimateEnter() override;
    void SetLineEnterDelay(float delay) override;
    void PlayLineEnter(bool fromBeginning) override;
    void StopLineEnter() override;
    void SetClueEnterHeight(float height) override;
    float GetSizeWithPadding(float padding, bool phraseScaled) override;
    IUIClassicPhraseWord* GetNextUnclaimed(const std::string& wordText) override;
    void DebugSolvePhraseImmediate() override;

    // --- the rest of the box ----------------------------------------------
    const std::vector<UIClassicPhraseWord*>& words() const { return phraseWords_; }
    const ZLXPhraseModel* phraseModel() const { return phraseModel_; }
    // The words GenerateLines lays out; Load takes them from the current phrase.
    void SetPhraseWords(std::vector<std::string> words) { loadedWords_ = std::move(words); }
    void LoadCaption();
    // Sets the caption text and rewraps it: a last line of one word takes the
    // word before it along.
    void SetCaptionText(const std::string& text);
    static bool isDesignedPuzzle(const std::string& captionText);
    void Clear();
    void EnterImmediate();
    void ShowClueImmediate();
    void ShowCaptionIfAvailable(bool immediate);
    void ShowShareButton();
    bool isShowingCaption() const;
    float GetClueHeight() const;
    float GetPhraseHeight(bool scaled) const;
    float GetCaptionHeight() const;
    engine::Routine DoAnimatePadding(float toPadding, bool showFooter, bool scalePhrase, float duration,
                                     engine::AnimationCurve curve);
    float GetProgress() const;
    bool hasAvailableHint() const;
    UIClassicPhraseWord* GetTokenWord() const;
    // The results' view of the box (IUIClassicPhrase).
    IUIClassicPhraseWord* GetTokenWord() override;
    std::optional<engine::Vector2> LineSafezoneScreenPoint() const override;
    void ShowResults(bool moveClueHeader) override;
    void ShareSheetSolvePhraseImmediate();
    void OnClick_Phrase();
    float currPadding() const { return currPadding_; }
    bool hasDefaultRectValues() const { return hasDefaultRectValues_; }
    // The lines made by the last GenerateLines, top first.
    std::vector<UIClassicPhraseLine*> lines() const;

protected:
    void OnEnable() override;

private:
    void Tint();
    void RecordDefaults();
    void PlaceTop(engine::ui::RectTransform* rect, float y) const;
    // Safe-zone canvas units per unit of the box's canvas.
    float SafeZoneUnitsPerUnit() const;
    engine::Routine DoFade();
    engine::Routine DoEnterPop();

    std::vector<UIClassicPhraseWord*> phraseWords_;
    std::vector<std::string> loadedWords_;
    const ZLXPhraseModel* phraseModel_ = nullptr;
    float currPadding_ = 0.0f;
    int lineCount_ = 0;
    bool hasDefaultRectValues_ = false;
    engine::Vector2 phrasePosition_;
    engine::Vector2 phraseSizeDelta_;
    engine::Vector2 safeZonePosition_;
    engine::Vector2 safeZoneSizeDelta_;
    // What the last resize set, and the canvas size the defaults belong to.
    engine::Vector2 setPhrasePosition_, setPhraseSizeDelta_, setSafeZonePosition_, setSafeZoneSizeDelta_;
    engine::Vector2 defaultsCanvasSize_;
    engine::RoutineHandle fade_;
    engine::RoutineHandle padding_;
    engine::RoutineHandle pop_;
};

}  // namespace zelto::inline ui
