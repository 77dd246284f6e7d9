#pragma once
// The collectable that flies a found word from the board into its slot of
// the phrase box and fills the slot on arrival. The board view hands it the
// slot and the word's token flag first, and flies it through the
// IUIWordCollectable port in the board's world space; it picks its path from
// its pools' word paths and flies on its own canvas.

#include "engine/scene/Weak.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "ui/game/UICollectable.h"

namespace zelto::inline ui {

class UIClassicPhraseWord;
class UICollectablePools;

class UIWordCollectable : public UICollectable, public IUIWordCollectable {
public:
    engine::Weak<UIClassicPhraseWord> phraseWord;
    bool isTokenWord = false;
    engine::Weak<UICollectablePools> pools;

    // --- IUIWordCollectable -----------------------------------------------
    void SetWord(IUIClassicPhraseWord* word, bool isToken) override;
    void Collect(engine::Vector2 pathOffset, engine::Vector3 from, engine::Vector3 to, float duration,
                 const engine::AnimationCurve& curve, float delay) override;
    bool isCollecting() const override { return UICollectable::isCollecting(); }

protected:
    void OnCollectionComplete() override;
    void OnDisableCollectable() override;
};

}  // namespace zelto::inline ui
