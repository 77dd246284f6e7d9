// The tutorial overlay on a stepped clock: when its bubbles show and what
// hides them, and the fingertip's slide, rest, fade and repeat.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/game/HudFixture.h"
#include "ui/game/UIClassicMode.h"
#include "ui/game/UIClassicTutorial.h"
#include "ui/kit/UIToolTip.h"

namespace hudtest {
namespace {

using zelto::ui::UIClassicTutorial;
using zelto::ui::UIToolTip;

class TutorialOverlayTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        tutorial = ui->uiClassic.Get()->uiTutorial.Get();
        ASSERT_TRUE(tutorial);
        tip = tutorial->toolTip.Get();
        tutorial->toolTipTextLevel1 = {"one", "two", "three"};
        tutorial->toolTipTextLevel2 = {"second level"};
    }
    std::string Shown() const {
        if (!tip->isShown) return "(hidden)";
        return tip->gameObject()->GetComponentInChildren<engine::ui::Label>(true)->text();
    }
    float FingerAlpha() const {
        return tutorial->hintFinger.Get()->gameObject()->GetComponent<engine::ui::CanvasGroup>()->alpha();
    }
    engine::Vector3 Finger() const { return tutorial->hintFinger.Get()->position(); }

    UIClassicTutorial* tutorial = nullptr;
    UIToolTip* tip = nullptr;
};

TEST_F(TutorialOverlayTest, BubblesFollowTheLevelsSteps) {
    tutorial->Show(0);
    engine.RunFor(0.9f);
    EXPECT_EQ(Shown(), "(hidden)") << "the first bubble waits its enter delay";
    engine.RunFor(0.2f);
    EXPECT_EQ(Shown(), "one");
    EXPECT_FALSE(tip->hideOnPieceActivate) << "level 1's first bubble stays while pieces are dragged";

    // A found word: the bubble goes, and the next text shows after the board's delay.
    tutorial->HideTooltip();
    tutorial->ShowNextTooltip(0.3f);
    engine.RunFor(0.25f);
    EXPECT_EQ(Shown(), "(hidden)");
    engine.RunFor(0.1f);
    EXPECT_EQ(Shown(), "two");
    EXPECT_TRUE(tip->hideOnPieceActivate);

    // More advances than texts keep the last one.
    for (int i = 0; i < 3; ++i) {
        tutorial->ShowNextTooltip(0.0f);
        engine.RunFor(0.05f);
    }
    EXPECT_EQ(Shown(), "three");
    EXPECT_EQ(tutorial->toolTipIndex, 2);
}

TEST_F(TutorialOverlayTest, HideBeforeTheFirstBubbleCancelsItAndLevelTwoHidesOnPickUp) {
    tutorial->Show(0);
    engine.RunFor(0.5f);
    tutorial->Hide();
    engine.RunFor(1.0f);
    EXPECT_EQ(Shown(), "(hidden)");

    // Enabling again starts the sequence afresh; level 2's bubbles all hide on a pick-up.
    tutorial->gameObject()->SetActive(false);
    tutorial->Show(1);
    engine.RunFor(1.1f);
    EXPECT_EQ(Shown(), "second level");
    EXPECT_TRUE(tip->hideOnPieceActivate);
}

TEST_F(TutorialOverlayTest, TheFingerSlidesRestsFadesAndRepeats) {
    tutorial->fingerAnimationDuration = 1.0f;
    tutorial->fingerAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    const engine::Vector3 from(100, 300, 0);
    const engine::Vector3 to(400, 300, 0);
    tutorial->ShowHintFinger(from, to);
    EXPECT_NEAR(Finger().x, from.x, 0.01f);
    engine.RunFor(0.9f);
    EXPECT_EQ(FingerAlpha(), 0.0f) << "the finger waits a second before it shows";

    engine.RunFor(0.7f);  // 1.6 s: fading in, 0.6 of the way
    EXPECT_GT(FingerAlpha(), 0.5f);
    EXPECT_NEAR(Finger().x, from.x + 0.6f * (to.x - from.x), 12.0f);
    EXPECT_GT(Finger().y, from.y) << "the slide bows upward between its ends";

    engine.RunFor(0.6f);  // 2.2 s: at the target, resting
    EXPECT_NEAR(Finger().x, to.x, 0.01f);
    EXPECT_EQ(FingerAlpha(), 1.0f);
    engine.RunFor(0.7f);  // the rest is over: fading out
    EXPECT_LT(FingerAlpha(), 1.0f);
    engine.RunFor(0.4f);  // faded, paused, sliding again from the source
    EXPECT_LT(Finger().x, from.x + 0.5f * (to.x - from.x));

    tutorial->HideHintFinger();
    engine.RunFor(0.5f);
    EXPECT_EQ(FingerAlpha(), 0.0f);
    const engine::Vector3 stopped = Finger();
    engine.RunFor(1.0f);
    EXPECT_EQ(Finger(), stopped) << "the loop ended";
}

TEST_F(TutorialOverlayTest, ACurveThatNeverReachesOneSlidesWithoutRest) {
    tutorial->fingerAnimationDuration = 0.5f;
    tutorial->fingerAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.8f);
    tutorial->ShowHintFinger({0, 0, 0}, {100, 0, 0});
    engine.RunFor(6.0f);
    EXPECT_EQ(FingerAlpha(), 1.0f) << "no rest, no fade, no repeat";
    EXPECT_NEAR(Finger().x, 80.0f, 0.5f);
}

}  // namespace
}  // namespace hudtest
