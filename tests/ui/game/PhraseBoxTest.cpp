// The phrase box: how a phrase is fitted into lines (every scale of one line
// count before the next count), how clue, lines and caption stack, how the
// box grows over the board's safe zone, the caption's rewrap and designer
// credit, and the queries the board asks of the slots.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/URLs.h"
#include "engine/render/Screen.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "platform/os/OpenUrl.h"
#include "ui/game/PhraseFixture.h"

using namespace zelto;

namespace phrasetest {
namespace {

using zelto::ui::UIClassicPhrase;

const std::vector<std::string> kFourWords{"WORD", "WORD", "WORD", "WORD"};

class PhraseBoxTest : public PhraseTest {};

TEST_F(PhraseBoxTest, EveryScaleOfOneLineCountIsTriedBeforeTheNextCount) {
    // The four words' width on one line at scale 1, as the box measures it.
    LimitLinesTo(10000.0f);
    Generate(kFourWords);
    ASSERT_EQ(ShownLines().size(), 1u);
    const float width = ShownLines()[0]->GetScaledWidth();
    ASSERT_GT(width, 100.0f);
    struct Case {
        float limitOfWidth;  // the widest line allowed, as a share of the one-line width
        int lines;
        float scale;
    };
    const Case cases[] = {
        {1.01f, 1, 1.0f},
        {0.95f, 1, 0.9091f},
        {0.85f, 1, 0.8264f},
        {0.76f, 1, 0.7513f},
        {0.69f, 1, 0.6830f},
        {0.60f, 2, 1.0f},
        {0.40f, 2, 0.7513f},
        // Nothing fits: the last arrangement tried stays, three lines at the smallest scale tried.
        {0.01f, 3, 0.6830f},
    };
    for (const Case& c : cases) {
        LimitLinesTo(width * c.limitOfWidth);
        Generate(kFourWords);
        const auto lines = ShownLines();
        EXPECT_EQ(box->lineCount(), c.lines) << "limit " << c.limitOfWidth;
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << "limit " << c.limitOfWidth;
        EXPECT_NEAR(lines[0]->transform()->localScale().x, c.scale, 1e-3f) << "limit " << c.limitOfWidth;
        std::size_t slots = 0;
        for (const auto* line : lines) slots += line->words.size();
        EXPECT_EQ(slots, 4u);
    }
}

TEST_F(PhraseBoxTest, RepeatedWordsFillLeftToRightAndProgressCountsSolvedSlots) {
    EXPECT_EQ(box->GetProgress(), 0.0f);
    EXPECT_FALSE(box->hasAvailableHint());
    Generate({"TO", "BE", "OR", "NOT", "TO", "BE"});
    EXPECT_EQ(box->GetNextUnclaimed("TO"), Word(0));
    EXPECT_EQ(box->GetNextUnclaimed("TO"), Word(4));
    EXPECT_EQ(box->GetNextUnclaimed("TO"), nullptr);
    EXPECT_EQ(box->GetNextUnclaimed("MAYBE"), nullptr);
    Word(1)->SetSolved(true, false, false);
    Word(4)->SetSolved(true, true, false);
    EXPECT_FLOAT_EQ(box->GetProgress(), 2.0f / 6.0f);
    EXPECT_EQ(box->GetTokenWord(), Word(4));
    EXPECT_TRUE(box->hasAvailableHint());
    // The share card's copy: every slot solved, in normal style, silently.
    box->ShareSheetSolvePhraseImmediate();
    EXPECT_FLOAT_EQ(box->GetProgress(), 1.0f);
    EXPECT_FALSE(box->hasAvailableHint());
    EXPECT_TRUE(played.empty());
}

TEST_F(PhraseBoxTest, TheDebugSolveMarksTheTokenWordOnlyWhenTheLevelHasAResult) {
    Generate({"TO", "BE"});
    // No result in the level context: every slot solved, none in token style.
    box->DebugSolvePhraseImmediate();
    EXPECT_FLOAT_EQ(box->GetProgress(), 1.0f);
    EXPECT_EQ(box->GetTokenWord(), nullptr);

    ZLXPhraseModel solved;
    solved.token = "token_01";
    solved.tokenWord = "be";
    LevelContext::current().result = ZLXPhraseResult{};
    LevelContext::current().result->phrase = &solved;
    Generate({"TO", "BE", "BE"});
    box->DebugSolvePhraseImmediate();
    // One token slot, the first that matches.
    EXPECT_EQ(box->GetTokenWord(), Word(1));
    EXPECT_FALSE(Word(2)->isTokenWord());
    EXPECT_TRUE(played.empty());
}

TEST_F(PhraseBoxTest, TheElementsStackDownwardOnePaddingApart) {
    box->header->SetText("A CLUE");
    box->Load(false);  // nothing in the level context: the header empties
    EXPECT_FALSE(box->hasClue());
    box->header->SetText("A CLUE");
    box->SetCaptionText("A short caption");
    Generate({"ONE", "TWO"});
    box->ShowCaptionIfAvailable(true);
    ASSERT_TRUE(box->isShowingCaption());
    const float p = 20.0f;
    box->RefreshLayout(p, false, false, false);
    const float clue = box->GetClueHeight();
    const float phrase = box->GetPhraseHeight(false);
    EXPECT_FLOAT_EQ(clue, style.clueHeight);
    EXPECT_FLOAT_EQ(phrase, style.slotHeight);
    EXPECT_FLOAT_EQ(box->clueRoot->anchoredPosition().y, -p);
    EXPECT_FLOAT_EQ(box->lineContent->anchoredPosition().y, -(2 * p + clue));
    EXPECT_FLOAT_EQ(box->lineContent->rect().height, phrase);
    auto* captionRect = static_cast<RectTransform*>(box->captionTween->transform());
    EXPECT_FLOAT_EQ(captionRect->anchoredPosition().y, -(3 * p + clue + phrase));
    const float caption = box->GetCaptionHeight();
    EXPECT_FLOAT_EQ(caption, box->caption->GetPreferredHeight() + 2 * style.captionPadding);
    EXPECT_FLOAT_EQ(box->GetSizeWithPadding(p, false), clue + 2 * p + phrase + p + caption + p);
    // The results' taller lines count with their scale.
    EXPECT_FLOAT_EQ(box->GetPhraseHeight(true), phrase * box->lineResultsGrow->GetTween().to.y);

    // Without a clue the lines start one padding below the top.
    box->header->SetText("");
    box->RefreshLayout(p, false, false, false);
    EXPECT_FLOAT_EQ(box->lineContent->anchoredPosition().y, -p);
    EXPECT_FLOAT_EQ(box->GetSizeWithPadding(p, false), p + phrase + p + caption + p);
}

class PhraseResizeTest : public PhraseTest {
protected:
    void SetUp() override {
        PhraseTest::SetUp();
        zone = MakeRect("SafeZone", canvas->gameObject(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -100}, {-4, 600});
        box->puzzleSafezone = zone;
        box->ShowLines(false, true);
        engine.Step();
    }
    RectTransform* zone = nullptr;
};

TEST_F(PhraseResizeTest, TheBoxGrowsDownAndTheSafeZoneShrinksByAsMuchAndTheFooter) {
    // An empty box measures one padding; its default height is the style's.
    struct Case {
        float padding;
        bool footer;
        float boxSizeDelta, boxY, zoneSizeDelta, zoneY;
    };
    const float h = style.defaultHeight;
    const Case cases[] = {
        // Smaller than the default: the box shrinks and the zone grows.
        {30, false, 30 - h, -(30 - h) / 2, 600 - (30 - h + 10), -100 - (30 - h + 10) / 2},
        // The footer's 50 shorten the zone without moving it.
        {30, true, 30 - h, -(30 - h) / 2, 600 - (30 - h + 10 + 50), -100 - (30 - h + 10) / 2},
        {250, false, 250 - h, -(250 - h) / 2, 600 - (250 - h + 10), -100 - (250 - h + 10) / 2},
    };
    for (const Case& c : cases) {
        box->ResizeRect(c.padding, c.footer, false);
        EXPECT_FLOAT_EQ(box->phraseRoot->sizeDelta().y, c.boxSizeDelta) << c.padding << " " << c.footer;
        EXPECT_FLOAT_EQ(box->phraseRoot->anchoredPosition().y, c.boxY) << c.padding << " " << c.footer;
        EXPECT_FLOAT_EQ(box->phraseRoot->rect().height, c.padding);
        EXPECT_FLOAT_EQ(zone->sizeDelta().y, c.zoneSizeDelta) << c.padding << " " << c.footer;
        EXPECT_FLOAT_EQ(zone->anchoredPosition().y, c.zoneY) << c.padding << " " << c.footer;
        EXPECT_FLOAT_EQ(zone->sizeDelta().x, -4);
    }
}

TEST_F(PhraseResizeTest, ANewCanvasSizeTakesTheDefaultsAnotherLayoutGaveTheZone) {
    box->ResizeRect(30, false, false);
    const float shrink = 30 - style.defaultHeight + 10;
    // Another layout moves the zone; while the canvas keeps its size, the first defaults stand.
    zone->SetSizeDelta({-4, 400});
    box->ResizeRect(30, false, false);
    EXPECT_FLOAT_EQ(zone->sizeDelta().y, 600 - shrink);
    // The window turns: the zone's layout is new, so its size is the new default.
    engine::Screen::SetSize(960, 540);
    engine.Step();
    zone->SetSizeDelta({-4, 400});
    zone->SetAnchoredPosition({0, -20});
    box->ResizeRect(30, false, false);
    EXPECT_FLOAT_EQ(zone->sizeDelta().y, 400 - shrink);
    EXPECT_FLOAT_EQ(zone->anchoredPosition().y, -20 - shrink / 2);
    // The box's own rectangle still holds what the last resize set: its defaults stay.
    EXPECT_FLOAT_EQ(box->phraseRoot->sizeDelta().y, 30 - style.defaultHeight);
}

TEST_F(PhraseResizeTest, ThePaddingAnimatesOnTheSteppedClockWithoutResizing) {
    box->header->SetText("CLUE");
    box->RefreshLayout(70, false, false, true);
    const float height = box->phraseRoot->rect().height;
    box->AnimatePadding(30, false, false, 0.5f, engine::AnimationCurve::Linear(0, 0, 1, 1));
    engine.RunFor(0.25f);
    EXPECT_NEAR(box->currPadding(), 50.0f, 2.0f);
    EXPECT_NEAR(box->clueRoot->anchoredPosition().y, -box->currPadding(), 1e-3f);
    engine.RunFor(0.5f);
    EXPECT_FLOAT_EQ(box->currPadding(), 30.0f);
    EXPECT_FLOAT_EQ(box->phraseRoot->rect().height, height);
}

TEST_F(PhraseBoxTest, ACaptionsLoneLastWordTakesTheWordBeforeItAlong) {
    // Words until the text wraps: its second line then holds one word.
    std::string text = "word";
    box->SetCaptionText(text);
    while (box->caption->lineCount() < 2) {
        text += " word";
        box->SetCaptionText(text);
    }
    const std::size_t last = text.rfind(' ');
    std::string expected = text;
    expected[text.rfind(' ', last - 1)] = '\n';
    EXPECT_EQ(box->caption->text(), expected);
    box->caption->ForceMeshUpdate();
    EXPECT_EQ(box->caption->GetLineWordCount(box->caption->lineCount() - 1), 2);
    // Short captions, and those of fewer than two spaces, stay as they are.
    for (const std::string same : {"Two words", "Three short words", "Solo"}) {
        box->SetCaptionText(same);
        EXPECT_EQ(box->caption->text(), same);
    }
}

TEST_F(PhraseBoxTest, ADesignerCreditShowsTheLinkAndATapOpensTheSubmissionPage) {
    const std::pair<const char*, bool> credits[] = {
        {"Designed by Ann", true},
        {"puzzle DESIGNED BY Bo", true},
        {"Event designed by Cy", true},
        {"A puzzle designed by Di", false},
        {"Designed", false},
        {"", false},
    };
    for (const auto& [text, credit] : credits) EXPECT_EQ(UIClassicPhrase::isDesignedPuzzle(text), credit) << text;

    std::vector<std::string> opened;
    platform::SetUrlLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    box->SetCaptionText("Designed by Ann");
    EXPECT_EQ(box->caption->text(), "Designed by Ann\n\n");
    EXPECT_TRUE(box->linkRoot->activeSelf());
    box->ShowCaptionIfAvailable(true);
    EXPECT_TRUE(box->tapArea->activeSelf());
    box->OnClick_Phrase();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], URLs::DESIGN_A_PUZZLE());

    // A plain caption: no link, and a tap does nothing.
    box->SetCaptionText("Just words");
    EXPECT_FALSE(box->linkRoot->activeSelf());
    box->OnClick_Phrase();
    EXPECT_EQ(opened.size(), 1u);
    platform::SetUrlLauncher(nullptr);
}

TEST_F(PhraseBoxTest, ContentTextsAreDrawnWithRichTextOff) {
    box->header->SetText("<b>CLUE</b>");
    Generate({"<I>"});
    EXPECT_FALSE(box->header->richText);
    EXPECT_FALSE(box->caption->richText);
    EXPECT_FALSE(Word(0)->emptyLabel->richText);
    EXPECT_FALSE(Word(0)->filledLabel->richText);
    // The three characters are letters of the slot, not a tag.
    Word(0)->SetSolved(true, false, false);
    EXPECT_EQ(Word(0)->hintCount(), 3);
    EXPECT_EQ(Word(0)->filledLabel->characterCount(), 3);
}

}  // namespace
}  // namespace phrasetest
