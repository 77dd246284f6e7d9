#pragma once
// One word slot of the phrase box. It stands empty (an outlined pill that
// shows only the letters clue hints revealed, from the left), can be marked
// on the hint selector's overlay, and is filled when its word is found or
// solved: in white bold on the card, or in token style (the accent colour
// with a token glyph) when the word carried the puzzle's token.
//
// A clue hint reveals as many further letters as the hinted piece has tiles,
// pulses the revealed letters' glow and flies a hint collectable from the
// last revealed letter down to the piece on the board.

#include <memory>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "ui/game/UIClassicPhraseStyle.h"
#include "utility/tween/TweenBehaviour.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UIClassicPhrase;
class UIClassicPhraseLine;

class UIClassicPhraseWord : public engine::Component, public IUIClassicPhraseWord {
public:
    // Designer values.
    int nonTokenLayer = 1;
    int tokenLayer = 2;
    engine::Color hintPulseColour = engine::Color(1.0f, 0.91f, 0.59f, 1.0f);
    float hintPulseDuration = 0.3f;
    float hintPulseStrength = 0.8f;
    engine::AnimationCurve hintPulseCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // Parts (set by Build).
    engine::Weak<UIClassicPhraseLine> line;
    engine::Weak<engine::ui::Canvas> canvas;  // optional: the slot's own sorting
    engine::Weak<engine::ui::Label> emptyLabel;
    engine::Weak<engine::ui::Label> selectorLabel;
    engine::Weak<engine::ui::Label> filledLabel;
    engine::Weak<engine::ui::Label> filledTokenLabel;
    engine::Weak<engine::GameObject> filledRoot;
    engine::Weak<engine::GameObject> background;
    engine::Weak<engine::GameObject> backgroundToken;
    engine::Weak<CorvitLib::Tween::TweenGroup> hintSelector;
    engine::Weak<engine::ui::Image> selectorBackground;
    std::shared_ptr<engine::Sprite> selector3Letter;
    std::shared_ptr<engine::Sprite> selector4Letter;
    std::shared_ptr<engine::Sprite> selector6Letter;
    std::shared_ptr<engine::Sprite> selector9Letter;
    engine::Weak<CorvitLib::Tween::TweenBehaviour> collectGlow;
    engine::Weak<CorvitLib::Tween::TweenBehaviour> collectAttract;
    engine::Weak<engine::ui::LayoutElement> layoutElement;
    // The pill images, drawn again at the slot's size whenever it loads a word.
    engine::Weak<engine::ui::Image> emptyImage;
    engine::Weak<engine::ui::Image> backgroundImage;
    engine::Weak<engine::ui::Image> backgroundTokenImage;
    engine::Weak<engine::ui::Image> glowImage;
    UIClassicPhraseStyle look;
    // The box the slot belongs to (its progress decides the collect sound,
    // its board and pools serve the hint flight).
    engine::Weak<UIClassicPhrase> phrase;

    // An empty slot under `parent`, drawn in `style`.
    static UIClassicPhraseWord* Build(engine::GameObject* parent, const UIClassicPhraseStyle& style);

    // --- state ------------------------------------------------------------
    std::string wordText() const override { return wordText_; }
    bool isSolved() const override { return isSolved_; }
    bool isClaimed() const { return isClaimed_; }
    bool isTokenWord() const { return isTokenWord_; }
    int hintCount() const { return hintReveals_; }
    // Unsolved with every letter revealed.
    bool hintComplete() const;
    // The width the slot asks of its line.
    float preferredWidth() const;

    // --- operations -------------------------------------------------------
    // The word's text in every label, nothing revealed, unsolved look, the
    // selector marker by the word's length.
    void Load(const std::string& text);
    void SetHintText(const std::string& text);
    void SetHintReveals(int reveals);
    void Refresh();
    void SetSolved(bool solved, bool isToken, bool animate) override;
    void SetTokenCollected();
    // The results' token collection: the slot's token has flown out.
    void SetTokenCollected(bool collected) override {
        if (collected) SetTokenCollected();
    }
    // The attract pulse of the token word on the results.
    void PlayCollectAttract(bool play) override;
    void ShowHintSelector(bool show);
    // The marker's tap: the slot goes to the hint selector.
    void OnClick_HintSelect();
    void ShowHint(ZLXPieceModel& hintPiece) override;
    void Attract();
    // The slot's centre in the board's world space (where a word flight from
    // the board aims); its canvas position when there is no board.
    engine::Vector3 worldPosition() const override;
    // The slot's centre on its canvas (world space of the canvas).
    engine::Vector3 canvasPosition() const;
    void MarkClaimed() { isClaimed_ = true; }

    // The marker sprite for a word of `length` characters.
    const std::shared_ptr<engine::Sprite>& MarkerFor(int length) const;

    // Runs after each frame of the glow pulse (tests read the label's glow).
    engine::Routine DoPulse();

private:
    engine::Routine DoCollectHint(ZLXPieceModel* hintPiece);
    void PaintPills(float width, float height);
    int textLength() const;

    std::string wordText_;
    bool isSolved_ = false;
    bool isClaimed_ = false;
    bool isTokenWord_ = false;
    int hintReveals_ = 0;
    engine::RoutineHandle pulse_;
};

}  // namespace zelto::inline ui
