/*
 * Drives the game camera with injected mouse and touch input and checks the zoom, pan and glide
 * that follow. A test loads a board, sets a starting zoom or settings where it needs them, injects
 * input or asks for a view reset, steps the engine and then reads the camera's state. Input goes
 * in before the step that is meant to handle it, so the order of injections and steps is part of
 * each test. Expected zooms are half the visible height in cells.
 */
#include <gtest/gtest.h>

#include "core/camera/GameCamera.h"
#include "core/camera/GameCameraContext.h"
#include "core/camera/GameCameraInput.h"
#include "core/view/BoardViewFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace boardtest {
namespace {

using engine::Input;

class GameCameraTest : public BoardViewTest {
protected:
    engine::Vector3 WorldUnder(engine::Vector2 screen) const {
        return camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
    }
    // Edits a copy and hands the whole set back through SetSettings, so fields the callback leaves
    // alone keep their values. The callback runs before this returns, so it may capture locals by
    // reference.
    void Settings(const std::function<void(GameCameraSettings&)>& change) {
        GameCameraSettings s = gameCamera->settings();
        change(s);
        gameCamera->SetSettings(s);
    }
    // A touch pressed and lifted again at once.
    void Tap(engine::Vector2 at) {
        Input::InjectTouchBegan(0, at);
        // The step between press and lift puts them in separate frames. A tap therefore takes two
        // frames, which the double tap test subtracts from its gap.
        engine.Step();
        Input::InjectTouchEnded(0, at);
        engine.Step();
    }
};

// Reports the same word length for every view, so a test can choose how far the fit must widen.
class WordContext : public IGameCameraContext {
public:
    explicit WordContext(int columns) : columns_(columns) {}
    int GetLongestWordColumns(const GameView&) const override { return columns_; }

private:
    int columns_;
};

TEST_F(GameCameraTest, WheelZoomsAroundThePointerWithinTheLimits) {
    struct Case {
        float start;
        float wheel;
        float minZoom;
        float expected;
    };
    // One wheel step halves or doubles the zoom: 8 becomes 4 or 16, and 16 would become 32 but is
    // held at 20. In the last case a strength of 1/6 leaves 5/6 of the step, so 4.5 / 1.8333 gives
    // about 2.45, still above that case's minimum of 2.
    const Case cases[] = {
        {8.0f, 1.0f, 4.0f, 4.0f},     // in by the scroll factor, at the smallest zoom
        {8.0f, -1.0f, 4.0f, 16.0f},   // out
        {16.0f, -1.0f, 4.0f, 20.0f},  // stops at the largest zoom
        // In the lower snap zone the step is damped: strength (5 - 4.5) / (5 - 2).
        {4.5f, 1.0f, 2.0f, 4.5f / (1.0f + 1.0f * (1.0f - 1.0f / 6.0f))},
    };
    LoadBoard({"A"});
    const engine::Vector2 pointer(400.0f, 700.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Settings([&](GameCameraSettings& s) { s.minZoom = c.minZoom; });
        gameCamera->SetZoom(c.start);
        Input::InjectMouseMove(pointer);
        // Runs a frame before the reference point is taken, so that it is measured at the new
        // starting zoom.
        engine.Step();
        const engine::Vector3 before = WorldUnder(pointer);
        Input::InjectMouseWheel({0.0f, c.wheel});
        engine.Step();
        EXPECT_NEAR(gameCamera->zoom(), c.expected, 1e-4f);
        // The same screen point must still show the same world point, even when a limit cut the
        // zoom short.
        const engine::Vector3 after = WorldUnder(pointer);
        EXPECT_NEAR(after.x, before.x, 1e-3f);
        EXPECT_NEAR(after.y, before.y, 1e-3f);
    }
}

TEST_F(GameCameraTest, TwoFingerPinchZoomsWithinTheLimits) {
    LoadBoard({"A"});
    struct Case {
        float fromHalfGap;
        float toHalfGap;
        float expected;
    };
    // The zoom scales by old gap over new gap from 5: 5 x 70 / 15 is 23.3 and is held at 20, 5 x
    // 20 / 200 is 0.5 and is held at 4, and 5 x 50 / 40 is 6.25 within the limits.
    const Case cases[] = {{70.0f, 15.0f, 20.0f}, {20.0f, 200.0f, 4.0f}, {50.0f, 40.0f, 6.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        gameCamera->SetZoom(5.0f);
        Input::InjectTouchBegan(0, {270.0f - c.fromHalfGap, 480.0f});
        Input::InjectTouchBegan(1, {270.0f + c.fromHalfGap, 480.0f});
        engine.Step();
        Input::InjectTouchMoved(0, {270.0f - c.toHalfGap, 480.0f});
        Input::InjectTouchMoved(1, {270.0f + c.toHalfGap, 480.0f});
        engine.Step();
        EXPECT_NEAR(gameCamera->zoom(), c.expected, 1e-4f);
        EXPECT_FALSE(gameCamera->allowZoomSnap);
        Input::InjectTouchEnded(0, {270.0f - c.toHalfGap, 480.0f});
        Input::InjectTouchEnded(1, {270.0f + c.toHalfGap, 480.0f});
        // Lets frames pass with both fingers lifted, so that the next case starts a new pinch.
        engine.RunFor(0.1f);
    }
}

TEST_F(GameCameraTest, FitFramesThePiecesWithTheirMargins) {
    LoadBoard({"AAAA"});  // 4 x 1 cells, centre (2, -0.5)
    // Padded 12 x 13 cells in a view of aspect 0.5625: 12 / 0.5625 high, half of it the zoom.
    const float fitted = 12.0f / 0.5625f * 0.5f;

    gameCamera->SetZoom(15.0f);
    gameCamera->ResetView(GameCamera::ResetMode::Immediate, true);  // would zoom in: nothing changes
    EXPECT_FLOAT_EQ(gameCamera->zoom(), 15.0f);
    EXPECT_FLOAT_EQ(gameCamera->pan().x, 0.0f);

    gameCamera->ResetView(GameCamera::ResetMode::Immediate, false);
    EXPECT_NEAR(gameCamera->zoom(), fitted, 1e-4f);
    EXPECT_NEAR(gameCamera->pan().x, 2.0f, 1e-4f);
    EXPECT_NEAR(gameCamera->pan().y, -0.5f, 1e-4f);
    EXPECT_FALSE(gameCamera->isResettingView());
    EXPECT_FLOAT_EQ(gameCamera->cameraOffset->localPosition().z, -10.0f);
}

TEST_F(GameCameraTest, FitWidensForTheLongestWordWithoutColumnMargin) {
    LoadBoard({"AAAAAAA"});  // 7 columns
    IGameCameraContext::Install(std::make_unique<WordContext>(13));
    gameCamera->ResetView(GameCamera::ResetMode::Immediate, false);
    // 7 + 2 x 3 columns, no column margin; 1 + 2 x 6 rows.
    EXPECT_NEAR(gameCamera->zoom(), 13.0f / 0.5625f * 0.5f, 1e-4f);
    EXPECT_NEAR(gameCamera->pan().x, 3.5f, 1e-4f);  // the symmetric widening keeps the centre
    // Takes the context out again so that later tests do not inherit the 13 columns. The checks
    // above are EXPECTs, which do not leave the test, so this line runs even when one fails.
    IGameCameraContext::Install(nullptr);
}

TEST_F(GameCameraTest, AnimatedFitEndsWhenItsTimeIsUpWhateverTheCurve) {
    LoadBoard({"AAAA"});
    // Both curves end at 0.9, so following them alone would leave the camera short of the target.
    // Reaching it exactly shows that the end of the time sets the final values.
    Settings([](GameCameraSettings& s) {
        s.resetZoomCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.9f);  // never quite reaches 1
        s.resetPanCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.9f);
    });
    gameCamera->ResetView(GameCamera::ResetMode::Snap, false);
    const float target = gameCamera->resetTargetZoom;
    engine.Step(0.1f);
    EXPECT_TRUE(gameCamera->isResettingView());
    EXPECT_GT(gameCamera->zoom(), 5.0f);
    EXPECT_LT(gameCamera->zoom(), target);
    engine.RunFor(0.2f);
    EXPECT_FALSE(gameCamera->isResettingView());
    EXPECT_FLOAT_EQ(gameCamera->zoom(), target);
    EXPECT_FLOAT_EQ(gameCamera->pan().x, 2.0f);
}

TEST_F(GameCameraTest, PickingUpAPieceStopsASlowFitForGood) {
    LoadBoard({"AAAA", "....", "B..."});
    gameCamera->ResetView(GameCamera::ResetMode::Slow, false);
    engine.RunFor(0.5f);
    // Without a fit still running at this point, the checks after the press would prove nothing.
    ASSERT_TRUE(gameCamera->isResettingView());
    Press(View('B'), ScreenOfCell({2, 0}));
    engine.Step();
    EXPECT_FALSE(gameCamera->isResettingView());
    const float zoomAtPickUp = gameCamera->zoom();
    Release(View('B'), ScreenOfCell({2, 0}));
    // A second without a held piece shows that the fit does not resume after the release.
    engine.RunFor(1.0f);
    EXPECT_FALSE(gameCamera->isResettingView());
    EXPECT_FLOAT_EQ(gameCamera->zoom(), zoomAtPickUp);
}

TEST_F(GameCameraTest, EdgeScrollingWhileAPieceIsHeld) {
    LoadBoard({"A.B"});
    // Left and right edge bands at once cancel out; the bottom band scrolls down.
    Press(View('A'), ScreenOfCell({0, 0}));
    Press(View('B'), ScreenOfCell({0, 2}));
    // The two pointers lie equally far from the left and right sides, so their sideways pulls
    // cancel, while both are near the bottom and pull the same way.
    DragTo(View('A'), {10.0f, 20.0f});
    DragTo(View('B'), {530.0f, 20.0f});
    engine.RunFor(0.5f);
    EXPECT_NEAR(gameCamera->pan().x, 0.0f, 1e-4f);
    EXPECT_LT(gameCamera->pan().y, -0.5f);

    // Let go: the scroll comes to rest instead of stopping dead.
    Release(View('A'), {10.0f, 20.0f});
    Release(View('B'), {530.0f, 20.0f});
    // One frame after the release some velocity must be left; a second later it must be exactly
    // zero, not merely small.
    engine.Step();
    EXPECT_GT(gameCamera->autoScrollVelocity.sqrMagnitude(), 0.0f);
    engine.RunFor(1.0f);
    EXPECT_EQ(gameCamera->autoScrollVelocity.sqrMagnitude(), 0.0f);
}

TEST_F(GameCameraTest, DragPansTheBoardAndTheGlideStaysStableAtLongFrames) {
    LoadBoard({"A"});
    Input::InjectMouseDown(Input::kLeftButton, {300.0f, 300.0f});
    engine.Step();
    // Four moves of 24 pixels make 96. At zoom 5 the view is 10 cells high, so 96 pixels are one
    // cell.
    for (int i = 1; i <= 4; ++i) {
        Input::InjectMouseMove({300.0f + 24.0f * i, 300.0f});
        engine.Step();
    }
    EXPECT_NEAR(gameCamera->pan().x, -1.0f, 1e-4f);  // 96 pixels right: the board followed one cell
    Input::InjectMouseUp(Input::kLeftButton, {396.0f, 300.0f});
    engine.Step();
    const float afterRelease = gameCamera->pan().x;
    engine.Step();
    const float glided = gameCamera->pan().x;
    EXPECT_LT(glided, afterRelease);  // keeps gliding the same way
    // The velocity has the sign of the pointer's motion, while the pan runs the opposite way:
    // dragging right lowers pan x.
    EXPECT_GT(cameraInput->velocity.x, 0.0f);

    engine.Step(0.3f);  // drag x frame time above 1: the glide comes to rest, never reverses
    EXPECT_LE(gameCamera->pan().x, glided);
    EXPECT_EQ(cameraInput->velocity.x, 0.0f);
    const float rested = gameCamera->pan().x;
    engine.RunFor(0.5f);
    EXPECT_FLOAT_EQ(gameCamera->pan().x, rested);
}

TEST_F(GameCameraTest, DoubleTapFitsTheView) {
    LoadBoard({"AAAA"});
    struct Case {
        float gap;
        bool fits;
    };
    // The two gaps bracket the time limit for a double tap, which lies between 0.25 and 0.35
    // seconds.
    for (const Case c : {Case{0.25f, true}, Case{0.35f, false}}) {
        SCOPED_TRACE(c.gap);
        gameCamera->SetZoom(5.0f);
        // Lets the taps of the previous case grow too old to pair with the next one.
        engine.RunFor(1.0f);
        Tap({100.0f, 100.0f});
        // The lift frame of the first tap and the press frame of the second are part of the gap,
        // so two steps come off and press to press is the gap itself.
        engine.RunFor(c.gap - 2 * engine::Engine::kDefaultStep);
        Tap({110.0f, 100.0f});
        EXPECT_EQ(gameCamera->isResettingView(), c.fits);
        engine.RunFor(0.5f);
    }
    // A press moved too far is no tap.
    gameCamera->SetZoom(5.0f);
    engine.RunFor(1.0f);
    Tap({100.0f, 100.0f});
    Input::InjectTouchBegan(0, {100.0f, 100.0f});
    engine.Step();
    // The second press begins on the same spot right after the first tap, so only the 41 pixels
    // moved before the lift can rule it out.
    Input::InjectTouchEnded(0, {141.0f, 100.0f});
    engine.Step();
    EXPECT_FALSE(gameCamera->isResettingView());
}

}  // namespace
}  // namespace boardtest
