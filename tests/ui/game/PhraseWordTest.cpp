// The phrase box's word slots, lines and pips: the hint marker by word
// length, clue reveals counted from the left by the piece's tiles, the glow
// pulse, the collect sounds, the line split rule and the progress pips.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/Coord.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "gameplay/model/ZLXTileGroupModel.h"
#include "gameplay/model/ZLXTileModel.h"
#include "gameplay/ports/IPlayerData.h"
#include "ui/game/PhraseFixture.h"
#include "ui/game/UIClassicPhrasePip.h"
#include "ui/game/UIClassicPhraseProgress.h"

using namespace zelto;

namespace phrasetest {
namespace {

using Tarnwick::ZeltoCore::Coord;
using zelto::ui::UIClassicPhraseLine;
using zelto::ui::UIClassicPhrasePip;
using zelto::ui::UIClassicPhraseWord;

// A piece of `tiles` letter tiles in one row.
std::unique_ptr<ZLXPieceModel> PieceOf(int tiles) {
    auto group = std::make_unique<ZLXTileGroupModel>();
    for (int i = 0; i < tiles; ++i) group->AddTile(std::make_unique<ZLXTileModel>("A", Coord(0, i)));
    group->CalculateBounds();
    auto piece = std::make_unique<ZLXPieceModel>();
    piece->AddTileGroup(Coord::zero, std::move(group));
    return piece;
}

class PhraseWordTest : public PhraseTest {};

TEST_F(PhraseWordTest, TheHintMarkerFollowsTheWordsLengthPunctuationIncluded) {
    Generate({"A"});
    UIClassicPhraseWord* word = Word(0);
    const std::pair<const char*, const std::shared_ptr<engine::Sprite>*> cases[] = {
        {"CAT", &word->selector3Letter},       {"OK!", &word->selector3Letter},
        {"LUCK", &word->selector4Letter},      {"DON'T", &word->selector4Letter},
        {"PLANET", &word->selector6Letter},    {"JOURNEYS", &word->selector6Letter},
        {"WONDERFUL", &word->selector9Letter}, {"EXTRAORDINARY", &word->selector9Letter},
    };
    for (const auto& [text, marker] : cases) {
        word->Load(text);
        EXPECT_EQ(word->selectorBackground->sprite, *marker) << text;
        EXPECT_EQ(word->hintCount(), 0) << text;
        EXPECT_FALSE(word->filledRoot->activeSelf()) << text;
    }
}

TEST_F(PhraseWordTest, AClueRevealsAsManyLettersFromTheLeftAsThePieceHasTiles) {
    struct Case {
        int shownBefore, tiles, shownAfter;
        bool pulses;
    };
    const Case cases[] = {
        {0, 2, 2, true},
        {2, 3, 5, true},   // the piece's place in the word does not matter: the next letters show
        {4, 3, 5, true},   // capped at the word's length
        {5, 2, 5, false},  // all shown already: the piece is only marked
    };
    for (const Case& c : cases) {
        Generate({"HELLO"});
        UIClassicPhraseWord* word = Word(0);
        word->SetHintReveals(c.shownBefore);
        auto piece = PieceOf(c.tiles);
        word->ShowHint(*piece);
        EXPECT_TRUE(piece->isHinted());
        EXPECT_EQ(word->hintCount(), c.shownAfter);
        EXPECT_EQ(word->emptyLabel->maxVisibleCharacters, c.shownAfter);
        EXPECT_EQ(word->selectorLabel->maxVisibleCharacters, c.shownAfter);
        EXPECT_EQ(word->hintComplete(), c.shownAfter == 5);
        engine.Step();
        EXPECT_EQ(word->emptyLabel->glowOuter > 0.0f, c.pulses) << c.shownBefore << "+" << c.tiles;
        // Without a board there is no flight: nothing more happens, and the pulse dies down.
        engine.RunFor(1.5f);
        EXPECT_EQ(word->hintCount(), c.shownAfter);
        EXPECT_EQ(word->emptyLabel->glowOuter, 0.0f);
    }
}

TEST_F(PhraseWordTest, ASolvedSlotTakesNoHintAndItsPieceIsNotMarked) {
    Generate({"HELLO"});
    Word(0)->SetSolved(true, false, false);
    auto piece = PieceOf(2);
    Word(0)->ShowHint(*piece);
    EXPECT_FALSE(piece->isHinted());
    EXPECT_EQ(Word(0)->hintCount(), 5);
}

TEST_F(PhraseWordTest, TheGlowPulseRisesAndEndsAtZero) {
    Generate({"HELLO"});
    UIClassicPhraseWord* word = Word(0);
    word->hintPulseCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    word->StartRoutine(word->DoPulse());
    engine.RunFor(0.15f);
    EXPECT_NEAR(word->emptyLabel->glowOuter, 0.5f * word->hintPulseStrength, 0.06f);
    EXPECT_EQ(word->emptyLabel->glowInner, word->emptyLabel->glowOuter);
    EXPECT_EQ(word->emptyLabel->glowColor, word->hintPulseColour);
    engine.RunFor(0.3f);
    EXPECT_EQ(word->emptyLabel->glowOuter, 0.0f);
    EXPECT_EQ(word->emptyLabel->glowInner, 0.0f);
}

TEST_F(PhraseWordTest, OnlyTheSlotThatCompletesThePhrasePlaysTheSecondCollectSound) {
    Generate({"ONE", "TWO", "SIX"});
    Word(1)->SetSolved(true, false, false);  // silent
    Word(0)->SetSolved(true, true, true);
    Word(2)->SetSolved(true, false, true);
    EXPECT_EQ(played, (std::vector<SoundscapeEvents>{SoundscapeEvents::CollectWord1, SoundscapeEvents::CollectWord2}));
    // Token style, then normal style once its token is collected; it stays solved.
    UIClassicPhraseWord* token = Word(0);
    EXPECT_TRUE(token->isClaimed());
    EXPECT_TRUE(token->backgroundToken->activeSelf());
    EXPECT_FALSE(token->background->activeSelf());
    EXPECT_TRUE(token->filledTokenLabel->gameObject()->activeSelf());
    token->SetTokenCollected();
    EXPECT_FALSE(token->backgroundToken->activeSelf());
    EXPECT_TRUE(token->background->activeSelf());
    EXPECT_TRUE(token->filledLabel->gameObject()->activeSelf());
    EXPECT_TRUE(token->isSolved());
}

TEST_F(PhraseWordTest, AMarkerTapGoesToTheHintSelector) {
    Generate({"ONE", "TWO"});
    std::vector<UIClassicPhraseWord*> chosen;
    engine::Subscription listening = box->onHintSelect.Subscribe([&](UIClassicPhraseWord& w) { chosen.push_back(&w); });
    Word(1)->ShowHintSelector(true);
    engine.RunFor(0.3f);
    EXPECT_TRUE(Word(1)->hintSelector->isShown());
    EXPECT_FALSE(Word(0)->hintSelector->gameObject()->activeSelf());
    Word(1)->OnClick_HintSelect();
    EXPECT_EQ(chosen, (std::vector<UIClassicPhraseWord*>{Word(1)}));
}

TEST_F(PhraseWordTest, SplitCutsALineIntoGroupsOfAboutEqualWidth) {
    struct Case {
        std::vector<float> widths;
        int lines;
        std::vector<std::size_t> sizes;
    };
    // Slots 10 apart.
    const Case cases[] = {
        {{100, 100, 100, 100}, 2, {2, 2}},
        {{100, 100, 100, 100}, 1, {4}},
        // The second slot ends exactly at the half: it stays, the third opens the second line.
        {{100, 60, 160}, 2, {2, 1}},
        // Less than half of the second slot sticks out past the half: it stays and closes the line.
        {{100, 80, 140}, 2, {2, 1}},
        // More than half of it would stick out: it opens the second line, and the last group takes the rest.
        {{140, 80, 100}, 2, {1, 2}},
        // A first slot wider than twice the target leaves the first group empty.
        {{300, 20, 20}, 3, {0, 1, 2}},
        // Never more groups than lines.
        {{50, 50, 50, 50, 50, 50}, 2, {3, 3}},
    };
    for (const Case& c : cases) {
        UIClassicPhraseLine* line = UIClassicPhraseLine::Build(canvas->gameObject(), 10.0f);
        for (float w : c.widths) {
            UIClassicPhraseWord* word = UIClassicPhraseWord::Build(canvas->gameObject(), style);
            word->layoutElement->SetPreferredWidth(w);
            line->SetWordOwner(*word);
        }
        line->Rebuild();
        const auto groups = line->Split(c.lines);
        std::vector<std::size_t> sizes;
        for (const auto& g : groups) sizes.push_back(g.size());
        EXPECT_EQ(sizes, c.sizes) << c.widths.size() << " slots into " << c.lines;
        // The split moves nothing, and the same holds at any scale of the line.
        EXPECT_EQ(line->words.size(), c.widths.size());
        line->transform()->SetLocalScale({0.5f, 0.5f, 1});
        std::vector<std::size_t> scaled;
        for (const auto& g : line->Split(c.lines)) scaled.push_back(g.size());
        EXPECT_EQ(scaled, c.sizes);
    }
}

TEST_F(PhraseWordTest, SetWordOwnerMovesASlotBetweenLines) {
    UIClassicPhraseLine* first = UIClassicPhraseLine::Build(canvas->gameObject(), 10.0f);
    UIClassicPhraseLine* second = UIClassicPhraseLine::Build(canvas->gameObject(), 10.0f);
    UIClassicPhraseWord* word = UIClassicPhraseWord::Build(canvas->gameObject(), style);
    word->transform()->SetLocalScale({2, 2, 1});
    first->SetWordOwner(*word);
    EXPECT_EQ(word->transform()->localScale().x, 1.0f);
    second->SetWordOwner(*word);
    EXPECT_TRUE(first->words.empty());
    EXPECT_EQ(second->words, (std::vector<UIClassicPhraseWord*>{word}));
    EXPECT_EQ(word->line.Get(), second);
    EXPECT_EQ(word->gameObject()->parent(), second->gameObject());
}

class DailyDone : public IPlayerData {
public:
    bool GetDailyPuzzleComplete(DateTime) const override { return true; }
};

TEST_F(PhraseWordTest, PipsFillForThePhrasesDoneAndThePrizeShowsOnlyWhileItIsToBeWon) {
    zelto::ui::UIClassicPhraseProgress* row = box->progressRow.Get();
    ASSERT_TRUE(row);
    const auto states = [&] {
        std::string s;
        for (auto& pip : row->pips) {
            const UIClassicPhrasePip::State st = pip->state();
            s += st == UIClassicPhrasePip::State::Hidden ? 'H' : st == UIClassicPhrasePip::State::Filled ? 'F' : 'U';
        }
        return s;
    };
    ASSERT_EQ(row->pips.size(), 8u);
    EXPECT_EQ(states(), "HHHHHHHH");
    struct Case {
        int index, count;
        bool complete;
        const char* pips;
    };
    const Case cases[] = {
        {2, 4, false, "FFUUHHHH"}, {3, 4, true, "FFFFHHHH"}, {0, 1, false, "UHHHHHHH"}, {0, 0, false, "HHHHHHHH"}};
    for (const Case& c : cases) {
        row->Refresh(c.index, c.count, c.complete);
        EXPECT_EQ(states(), c.pips) << c.index << "/" << c.count;
        for (auto& pip : row->pips)
            EXPECT_EQ(pip->fill->activeSelf(), pip->state() == UIClassicPhrasePip::State::Filled);
    }

    // A classic puzzle never shows the prize; a daily puzzle shows it until it is done.
    LevelContext& level = LevelContext::current();
    level.gameModel = std::make_unique<ZLXGameModel>();
    row->Show();
    EXPECT_FALSE(row->prizeRoot->activeSelf());
    level.gameModel->gameMode = ZLXGameMode::Daily;
    level.dailyPuzzleDate = DateTime{};
    row->Show();
    EXPECT_TRUE(row->prizeRoot->activeSelf());
    Services::Install<IPlayerData>(std::make_unique<DailyDone>());
    row->Show();
    EXPECT_FALSE(row->prizeRoot->activeSelf());
    row->Show(1, 3, true, true);
    EXPECT_TRUE(row->prizeRoot->activeSelf());
    EXPECT_TRUE(row->tweenGroup->isShown());
    EXPECT_EQ(states(), "FUUHHHHH");
}

}  // namespace
}  // namespace phrasetest
