#pragma once
// The row of pips under a multi-phrase puzzle's phrase box: one pip per
// phrase, filled for the phrases done, with a prize marker at its end while
// a daily puzzle or a special event still has its prize to give.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UIClassicPhrasePip;

class UIClassicPhraseProgress : public engine::Component, public IUIClassicPhraseProgress {
public:
    // The pips among the children in hierarchy order, collected on creation.
    std::vector<engine::Weak<UIClassicPhrasePip>> pips;
    engine::Weak<CorvitLib::Tween::TweenGroup> tweenGroup;
    engine::Weak<engine::GameObject> prizeRoot;

    // The row of `pipCount` pips (at most that many phrases) with its prize
    // marker, `size` high, centred under the top of `parent`.
    static UIClassicPhraseProgress* Build(engine::GameObject* parent, int pipCount, float size);

    // The board's entry of a puzzle or phrase: the prize marker for an
    // unfinished daily puzzle or special event, the pips from the level, and
    // the row tweened in.
    void Show() override;
    // The special-event landing's form.
    void Show(int puzzleIndex, int puzzleCount, bool showGift, bool immediate);
    void Hide(bool immediate);
    // The pips from the level context's current phrase and result.
    void Refresh();
    // Pip i is hidden from `puzzleCount` on, filled below `puzzleIndex` (one
    // more when the puzzle is complete) and unfilled otherwise.
    void Refresh(int puzzleIndex, int puzzleCount, bool didCompletePuzzle);

protected:
    void Awake() override;

private:
    void ShowPrize(bool show);
};

}  // namespace zelto::inline ui
