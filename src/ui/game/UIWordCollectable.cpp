#include "ui/game/UIWordCollectable.h"

#include "ui/game/UIClassicPhrase.h"
#include "ui/game/UIClassicPhraseProgress.h"
#include "ui/game/UIClassicPhraseWord.h"
#include "ui/game/UICollectablePools.h"

namespace zelto::inline ui {

void UIWordCollectable::SetWord(IUIClassicPhraseWord* word, bool isToken) {
    phraseWord = dynamic_cast<UIClassicPhraseWord*>(word);
    isTokenWord = isToken;
}

void UIWordCollectable::Collect(engine::Vector2 pathOffset, engine::Vector3 from, engine::Vector3 to, float duration,
                                const engine::AnimationCurve& curve, float delay) {
    UICollectablePools* owner = pools.Get();
    UIPath* path = owner ? owner->wordPaths.GetPath(pathOffset) : nullptr;
    const engine::Vector3 origin = owner ? owner->BoardToCanvas(from) : from;
    // The slot's own place on this canvas, rather than a round trip through the board's space.
    const UIClassicPhraseWord* word = phraseWord.Get();
    const engine::Vector3 target = word ? word->canvasPosition() : (owner ? owner->BoardToCanvas(to) : to);
    UICollectable::Collect(path, origin, target, duration, curve, delay);
}

void UIWordCollectable::OnCollectionComplete() {
    UIClassicPhraseWord* word = phraseWord.Get();
    // The box was rebuilt during the flight: nothing to fill, and the collectable stays taken until the HUD is
    // enabled again.
    if (!word) return;
    word->SetSolved(true, isTokenWord, true);
    StartRoutine(Dispose(disableDelay));
    UIClassicPhrase* box = word->phrase.Get();
    if (!box || box->GetProgress() < 1.0f) return;
    if (UIClassicPhraseProgress* row = box->progressRow.Get()) row->Refresh();
    for (UIClassicPhraseWord* other : box->words()) {
        if (other == word || !other) continue;
        if (auto* glow = other->collectGlow.Get()) glow->ResetAndPlay(true);
    }
}

void UIWordCollectable::OnDisableCollectable() {
    phraseWord = nullptr;
    isTokenWord = false;
}

}  // namespace zelto::inline ui
