#pragma once
// The phrase box above the board as the board view drives it. The bases are
// neutral stand-ins: they show nothing, hold no words and measure 0.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace zelto::inline gameplay {

class ZLXPieceModel;

}  // namespace zelto::inline gameplay
namespace engine::ui {
class RectTransform;
}

namespace zelto::inline gameplay {

// One word slot of the phrase box.
class IUIClassicPhraseWord {
public:
    virtual ~IUIClassicPhraseWord() = default;
    virtual std::string wordText() const { return {}; }
    virtual bool isSolved() const { return false; }
    // Starts the hint collection onto the word unless it is solved.
    virtual void ShowHint(ZLXPieceModel& /*hintPiece*/) {}
    // Marks the word solved and claimed; the token look when `isToken`; a
    // collect sound and the word's glow when `animate`.
    virtual void SetSolved(bool /*isSolved*/, bool /*isToken*/, bool /*animate*/) {}
    // Where a collectable flying to this word lands.
    virtual engine::Vector3 worldPosition() const { return {}; }
    // The token word's slot once its token has flown out of it (or back).
    virtual void SetTokenCollected(bool /*collected*/) {}
    // The token word's attract pulse: restarted, or stopped and reset.
    virtual void PlayCollectAttract(bool /*play*/) {}

    // For the hint selector: a claimed word (solved, or being solved) takes
    // no hint, and a word whose letters clues have all revealed takes no more
    // clues. The slot's rectangle is where its selection marker goes; the
    // slot may change its look while the marker shows.
    virtual bool isClaimed() const { return isSolved(); }
    virtual bool hintComplete() const { return false; }
    virtual engine::ui::RectTransform* slotRect() { return nullptr; }
    virtual void ShowHintSelector(bool /*isShown*/) {}
};

// A word collectable of the classic block's pool: flies a found word from the
// board into its slot of the phrase box.
class IUIWordCollectable {
public:
    virtual ~IUIWordCollectable() = default;
    virtual void SetWord(IUIClassicPhraseWord* /*word*/, bool /*isTokenWord*/) {}
    // Flies along the classic block's word path that fits `pathOffset` (the
    // start's offset from the board's safe zone, CollectPath::GetPath).
    virtual void Collect(engine::Vector2 /*pathOffset*/, engine::Vector3 /*from*/, engine::Vector3 /*to*/,
                         float /*duration*/, const engine::AnimationCurve& /*curve*/, float /*delay*/) {}
    virtual bool isCollecting() const { return false; }
};

// The progress row under the phrase.
class IUIClassicPhraseProgress {
public:
    virtual ~IUIClassicPhraseProgress() = default;
    virtual void Show() {}
};

class IUIClassicPhrase {
public:
    virtual ~IUIClassicPhrase() = default;

    // The word slots in phrase order.
    virtual std::vector<IUIClassicPhraseWord*> phraseWords() { return {}; }
    virtual int lineCount() const { return 0; }
    virtual bool hasClue() const { return false; }
    virtual IUIClassicPhraseProgress& progress();

    // Resets the position when asked, themes the box, sets its header and
    // caption, takes the current phrase and clears the old lines.
    virtual void Load(bool /*resetPosition*/) {}
    virtual void LoadEmpty() {}
    virtual void EnterWithFade() {}
    // Builds the lines of word slots of the current phrase; ends when they are
    // laid out (the stand-in's ends at once).
    virtual engine::Routine GenerateLines();
    virtual void ShowLines(bool /*isActive*/, bool /*immediate*/) {}
    virtual void RefreshLayout(float /*padding*/, bool /*footerPadding*/, bool /*scalePhrase*/, bool /*resizeRect*/) {}
    virtual void ResizeRect(float /*padding*/, bool /*showFooter*/, bool /*scalePhrase*/) {}
    // Starts an animation of the padding towards `toPadding`.
    virtual void AnimatePadding(float /*toPadding*/, bool /*showFooter*/, bool /*scalePhrase*/, float /*duration*/,
                                const engine::AnimationCurve& /*curve*/) {}
    virtual void AnimateEnter() {}
    // The line tween (lineEnterTween) that shows the lines: its delay, a play
    // from its beginning (ResetAndPlay(true)) or from where it is, and a stop
    // back to its beginning (Stop, Reset(true)).
    virtual void SetLineEnterDelay(float /*delay*/) {}
    virtual void PlayLineEnter(bool /*fromBeginning*/) {}
    virtual void StopLineEnter() {}
    // The preferred height of the clue's layout element (clueEnterLayout).
    virtual void SetClueEnterHeight(float /*height*/) {}
    // The daily puzzle's clue tween group (dailyPuzzleClueEnterTween.Show) and
    // its puzzle-enter tween (dailyPuzzlePuzzleEnterTween.ResetAndPlay(true)).
    virtual void ShowDailyClueEnter() {}
    virtual void PlayDailyPuzzleEnter() {}
    virtual float GetSizeWithPadding(float /*padding*/, bool /*phraseScaled*/) { return 0.0f; }
    // The first unclaimed word whose text equals `wordText`, or none.
    virtual IUIClassicPhraseWord* GetNextUnclaimed(const std::string& /*wordText*/) { return nullptr; }
    virtual void DebugSolvePhraseImmediate() {}

    // After a solved puzzle. The token word's slot, or none.
    virtual IUIClassicPhraseWord* GetTokenWord() { return nullptr; }
    // The centre of the line safe zone in screen pixels (bottom-left origin),
    // where a results coin flight starts; none in the stand-in.
    virtual std::optional<engine::Vector2> LineSafezoneScreenPoint() const { return std::nullopt; }
    // The results look: the caption shown (animated), the progress pips
    // hidden and, with `moveClueHeader`, the clue header's text moved into the
    // results header while the word lines hide.
    virtual void ShowResults(bool /*moveClueHeader*/) {}
    // The share button of a sharable solved phrase.
    virtual void ShowShareButton() {}
};

}  // namespace zelto::inline gameplay
