/*
 * Checks that a tutorial runs its steps in order and steers piece moves, and that a model
 * completes once. TwoSteps parses a short JSON list into a Tutorial, which records the index of
 * each step it begins. Once the model has begun, the tutorial's current step first redirects a
 * wanted position and then decides whether the move is allowed, and TryMovePiece on the graph goes
 * through both.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GridFixture.h"
#include "core/model/TutorialController.h"
#include "core/model/TutorialStep.h"

using namespace gridtest;

namespace {

class Step : public TutorialStep {};

class Tutorial : public TutorialController {
public:
    std::vector<int> begun;

protected:
    void OnBeginStep(TutorialStep& step) override { begun.push_back(step.stepIndex); }
    std::unique_ptr<TutorialStep> ParseStep(const engine::json::Json* json) override {
        auto step = std::make_unique<Step>();
        // A null result drops the entry from the list, while the entries around it are kept.
        if (!json || !step->Read(*json)) return nullptr;
        return step;
    }
};

// The middle entry cannot be read as a step, so the list holds two steps whose stepIndex values
// are 0 and 2. Read still reports success.
std::unique_ptr<Tutorial> TwoSteps() {
    auto json = engine::json::Parse(R"([
        {"tileGroupIndex": 3, "arc": 1, "targetCoord": {"col": 4, "row": 2}},
        "not a step",
        {"tileGroupIndex": 5, "arc": 0, "targetCoord": {"col": -1, "row": 0}}])",
                                    "test");
    auto t = std::make_unique<Tutorial>();
    EXPECT_TRUE(t->Read(*json));
    return t;
}

}  // namespace

TEST(Tutorial, StepsRunInOrderWithTheirEvents) {
    auto t = TwoSteps();
    ASSERT_EQ(t->steps.size(), 2u);
    EXPECT_EQ(t->steps[1]->stepIndex, 2);  // numbered by position in the list
    EXPECT_EQ(t->steps[1]->tileGroupIndex, 5);

    std::vector<std::string> events;
    auto a = t->onStepBegin.Subscribe(
        [&](TutorialStep& s) { events.push_back("begin " + std::to_string(s.tileGroupIndex)); });
    auto b = t->onStepComplete.Subscribe(
        [&](TutorialStep& s) { events.push_back("done " + std::to_string(s.tileGroupIndex)); });
    t->NextStep();
    EXPECT_EQ(events, std::vector<std::string>{"begin 3"});
    // Moving on completes the running step before the next one begins, so "done 3" comes ahead of
    // "begin 5".
    t->NextStep();
    EXPECT_EQ(events, (std::vector<std::string>{"begin 3", "done 3", "begin 5"}));
    t->NextStep();
    EXPECT_TRUE(t->isComplete());
    EXPECT_EQ(t->currentStep(), nullptr);
    // A call after the last step must add no event.
    t->NextStep();
    EXPECT_EQ(events, (std::vector<std::string>{"begin 3", "done 3", "begin 5", "done 5"}));
    EXPECT_EQ(t->begun, (std::vector<int>{0, 2}));
}

TEST(GameModelRules, TutorialSteersMoves) {
    Board board = MakeBoard({"A"});
    TestModel& model = *board.model;
    PieceModel& a = board['A'];
    // Without a tutorial nothing is steered.
    EXPECT_EQ(model.OverridePieceMovement(a, Coord(7, 7)), Coord(7, 7));
    EXPECT_TRUE(model.AllowPieceMovement(a, Coord(7, 7)));

    model.tutorial = TwoSteps();
    EXPECT_TRUE(model.AllowPieceMovement(a, Coord(7, 7)));  // not begun yet
    int begun = 0;
    auto sub = model.onBegin.Subscribe([&] { ++begun; });
    model.Begin();
    EXPECT_EQ(begun, 1);
    // Step 0 targets (2, 4): within one cell snaps to it.
    struct Case {
        Coord wanted;
        Coord taken;
    };
    // Up to one cell off in row and column, diagonals included, snaps to the target: (3,5) and
    // (1,3) do. Two cells off on either axis leaves the position as it was.
    const Case cases[] = {{{2, 4}, {2, 4}}, {{3, 5}, {2, 4}}, {{1, 3}, {2, 4}}, {{4, 4}, {4, 4}}, {{2, 6}, {2, 6}}};
    for (const Case& c : cases) EXPECT_EQ(model.OverridePieceMovement(a, c.wanted), c.taken) << c.wanted.ToString();
    EXPECT_TRUE(model.AllowPieceMovement(a, Coord(2, 4)));
    // AllowPieceMovement does not snap by itself, so even a neighbour of the target is refused
    // when asked directly.
    EXPECT_FALSE(model.AllowPieceMovement(a, Coord(2, 5)));

    // So a move near the target lands on it, and one elsewhere is refused.
    ASSERT_TRUE(board.graph().TryMovePiece(a, Coord(3, 3), 0));
    EXPECT_EQ(a.puzzleCoord, Coord(2, 4));
    EXPECT_FALSE(board.graph().TryMovePiece(a, Coord(-5, -5), 0));
    EXPECT_EQ(a.puzzleCoord, Coord(2, 4));
}

TEST(GameModelRules, CompleteHappensOnce) {
    Board board = MakeBoard({});
    int completed = 0;
    auto sub = board.model->onComplete.Subscribe([&] { ++completed; });
    board.model->Complete();
    // The second call must leave the model complete without raising the event again.
    board.model->Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(board.model->isComplete());
    EXPECT_EQ(board.graph().gameModel, board.model.get());
}
