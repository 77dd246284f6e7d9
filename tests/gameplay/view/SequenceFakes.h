/*
 * Stands in for the screen ports with objects that note the calls they get and answer from public
 * fields, so a test sets the state first and reads back what happened. FakeGame holds the whole
 * tree by value: its classic block contains the phrase box, tutorial and collectable, and the port
 * methods hand out references into it that last as long as the FakeGame. Only the collectable
 * takes time, measured on the engine's clock; the other calls finish at once.
 */
#pragma once
// Recording stand-ins of the game screen's widgets for the board's timed
// sequences: a phrase box with word slots, a tutorial overlay, a word
// collectable that flies for a set time, hint buttons and a chapter screen,
// and a player data stand-in that keeps hint balances.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "gameplay/GameplayFakes.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/ports/IUIClassicTutorial.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/ports/IUIGlobal.h"
#include "gameplay/ports/IUIHintSelector.h"
#include "gameplay/ports/IUIScreens.h"

using namespace zelto;

namespace sequences {

class FakeWord : public IUIClassicPhraseWord {
public:
    std::string text;
    bool solved = false;
    // Set by FakePhrase::GetNextUnclaimed and independent of `solved`: claiming a word does not
    // solve it.
    bool claimed = false;
    // Pieces passed to ShowHint, in call order and not owned. A piece hinted twice appears twice.
    std::vector<ZLXPieceModel*> hinted;
    engine::Vector3 position{0.0f, 40.0f, 0.0f};

    explicit FakeWord(std::string t) : text(std::move(t)) {}
    std::string wordText() const override { return text; }
    bool isSolved() const override { return solved; }
    // The phrase box marks the piece when its hint collection lands; here at once.
    void ShowHint(ZLXPieceModel& piece) override {
        hinted.push_back(&piece);
        piece.SetHinted();
    }
    void SetSolved(bool isSolved, bool, bool) override { solved = isSolved; }
    engine::Vector3 worldPosition() const override { return position; }
};

class FakePhrase : public IUIClassicPhrase {
public:
    // Held by pointer so that a word's address stays the same when the vector moves its elements,
    // since raw pointers to the words are handed out.
    std::vector<std::unique_ptr<FakeWord>> words;
    // Only Load and AnimateEnter are noted here, in call order. RefreshLayout goes to the two
    // vectors below, where equal indices belong to the same call.
    std::vector<std::string> calls;
    std::vector<bool> layoutFooterPadding;  // of each RefreshLayout
    std::vector<float> layoutPadding;
    bool clue = true;
    int progressShown = 0;

    class Progress : public IUIClassicPhraseProgress {
    public:
        // Must be set before Show, which writes through it unchecked; the FakePhrase constructor
        // does this.
        int* count = nullptr;
        void Show() override { ++*count; }
    } progressRow;

    // The row points into this very object, so a FakePhrase is reset field by field; assigning
    // another one over it would bring along a pointer to that one's counter.
    FakePhrase() { progressRow.count = &progressShown; }
    // Frees the old words, so pointers from Word, phraseWords or GetNextUnclaimed must not be kept
    // across this call. The new words start unsolved and unclaimed.
    void SetWords(const std::vector<std::string>& texts) {
        words.clear();
        for (const std::string& t : texts) words.push_back(std::make_unique<FakeWord>(t));
    }
    // Returns the first word with this text, claimed or not, or null if there is none.
    FakeWord* Word(const std::string& text) {
        for (auto& w : words) {
            if (w->text == text) return w.get();
        }
        return nullptr;
    }
    std::vector<IUIClassicPhraseWord*> phraseWords() override {
        std::vector<IUIClassicPhraseWord*> out;
        for (auto& w : words) out.push_back(w.get());
        return out;
    }
    int lineCount() const override { return 1; }
    bool hasClue() const override { return clue; }
    IUIClassicPhraseProgress& progress() override { return progressRow; }
    void Load(bool reset) override { calls.push_back(reset ? "Load(true)" : "Load(false)"); }
    void RefreshLayout(float padding, bool footerPadding, bool, bool) override {
        layoutPadding.push_back(padding);
        layoutFooterPadding.push_back(footerPadding);
    }
    void AnimateEnter() override { calls.push_back("AnimateEnter"); }
    // Hands out equal words one after the other. If a phrase has "THE" twice, the first call
    // returns the first, the second call the second, and a third call null.
    IUIClassicPhraseWord* GetNextUnclaimed(const std::string& text) override {
        for (auto& w : words) {
            if (w->text == text && !w->claimed) {
                w->claimed = true;
                return w.get();
            }
        }
        return nullptr;
    }
};

class FakeTutorial : public IUIClassicTutorial {
public:
    std::vector<int> shown;  // puzzle indices
    int nextTooltips = 0;
    void Show(int levelIndex) override { shown.push_back(levelIndex); }
    void ShowNextTooltip(float) override { ++nextTooltips; }
};

// Flies for `flight` seconds of game time from its Collect.
class FakeCollectable : public IUIWordCollectable {
public:
    float flight = 0.3f;
    // Negative until the first Collect, so isCollecting is false before any flight.
    float landsAt = -1.0f;
    IUIClassicPhraseWord* word = nullptr;
    bool isToken = false;
    engine::Vector3 from;
    engine::Vector3 to;
    int flights = 0;

    void SetWord(IUIClassicPhraseWord* w, bool token) override {
        word = w;
        isToken = token;
    }
    void Collect(engine::Vector2, engine::Vector3 start, engine::Vector3 end, float, const engine::AnimationCurve&,
                 float) override {
        from = start;
        to = end;
        ++flights;
        // The landing time is fixed at the call, so changing `flight` later affects only the next
        // Collect. Started at 2.0 s with 0.3 s of flight, it is collecting until the clock reaches
        // 2.3 s. Another Collect in between moves the landing time.
        landsAt = engine::Time::time() + flight;
    }
    bool isCollecting() const override { return engine::Time::time() < landsAt; }
};

class FakeButton : public IUIHintButton {
public:
    int attracted = 0;
    void Attract() override { ++attracted; }
};

class FakeClassic : public IUIClassicMode {
public:
    FakePhrase phraseBox;
    FakeTutorial overlay;
    FakeCollectable collectable;
    IUIClassicPhrase& phrase() override { return phraseBox; }
    IUIClassicTutorial& tutorial() override { return overlay; }
    // Hands out the same object each time, so a later word overwrites word, from and to; only
    // `flights` shows how many there were.
    IUIWordCollectable* GetWordCollectable() override { return &collectable; }
};

class FakeGame : public IUIGame {
public:
    FakeClassic block;
    FakeButton clue;
    FakeButton powerup;
    // Null until a test supplies them, and not owned.
    engine::GameObject* clueContainer = nullptr;
    engine::GameObject* powerupContainer = nullptr;
    IUIClassicMode& classic() override { return block; }
    IUIHintButton& hintClue() override { return clue; }
    IUIHintButton& hintPowerup() override { return powerup; }
    engine::GameObject* clueButtonContainer() override { return clueContainer; }
    engine::GameObject* powerupButtonContainer() override { return powerupContainer; }
};

class FakeChapterScreen : public IUIChapterComplete {
public:
    std::vector<int> intros;
    engine::Routine DoShowChapterIntro(int chapterIndex) override {
        intros.push_back(chapterIndex);
        // Makes this a coroutine that waits for nothing, so the intro ends in the same run that
        // notes its index.
        co_return;
    }
};

// Player data with hint balances and a record of what was spent.
class HintPlayerData : public testsupport::FakePlayerData {
public:
    int clues = 0;
    int powerups = 0;
    int spentCoins = 0;
    int spentHints = 0;
    int used = 0;

    std::int32_t GetClueBalance() const override { return clues; }
    std::int32_t GetPowerupBalance() const override { return powerups; }
    std::int32_t GetHintBalance(HintType t) const override { return t == HintType::Clue ? clues : powerups; }
    // Does not compare the value with the balance: spending 3 from 1 leaves -2. The caller has to
    // decide whether a hint can be afforded.
    void SpendHintBalance(HintType t, int value) override {
        (t == HintType::Clue ? clues : powerups) -= value;
        spentHints += value;
    }
    void SpendCoin(int value) override {
        coins -= value;
        spentCoins += value;
    }
    // Counts calls for both hint types together.
    void SetHintUsed(HintType) override { ++used; }
};

class FakeHeader : public IUIGlobalHeader {
public:
    std::vector<int> shown;
    void PlayCoinsAddedAnimation(int value) override { shown.push_back(value); }
};

class FakeGlobal : public IUIGlobal {
public:
    FakeHeader header;
    IUIGlobalHeader* Header() override { return &header; }
};

class FakeSounds : public ISoundEvents {
public:
    std::vector<SoundscapeEvents> played;
    std::vector<float> melds;  // progress of each meld
    // Melds go to their own list, so the order between a meld and another sound is not kept.
    void Play(SoundscapeEvents e) override { played.push_back(e); }
    void PlayMeld(float progress) override { melds.push_back(progress); }
};

}  // namespace sequences
