/*
 * Checks the offset that moves a control's content when it is nudged, and the tooltip card with
 * its show and hide animations. The nudge tests send an event or set a field, step the engine and
 * read the position of the pivot that the effect puts between the control and its children. The
 * tooltip tests call Show and Hide or tap the canvas, then compare the flag that changes at once
 * with the card, which goes only after its animation. Callbacks are counted to tell closing from
 * mere hiding.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/AppConfig.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/KitFixture.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/NudgeEffect.h"
#include "ui/kit/NudgeEventData.h"
#include "ui/kit/UIToolTip.h"

using namespace zelto;

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using namespace zelto::ui;

class NudgeTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // No smoothing, so the offset reaches its target in a single step and exact values can be
        // compared. The config has to be in place before the effect is added.
        Configure(0, 0);
        control = MakeRect("Control", MakeCanvas()->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                           {200, 100});
        icon = MakeRect("Icon", control->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, 0}, {40, 40});
        text = MakeRect("Text", control->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {100, 40});
        // Added last: the effect moves the children it finds under its pivot, so icon and text
        // have to exist by now.
        effect = control->gameObject()->AddComponent<NudgeEffect>();
    }
    void TearDown() override {
        AppConfig::Unload();
        KitTest::TearDown();
    }
    // A curve doubling the length, the smoothing times and 10 x 20 units per unit of nudge.
    static void Configure(float activeSmoothing, float centreSmoothing) {
        auto config = std::make_unique<AppConfig>();
        config->nudgeCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
        config->nudgeActiveSmoothing = activeSmoothing;
        config->nudgeCentreSmoothing = centreSmoothing;
        config->nudgeDistance = Vector2(10, 20);
        AppConfig::Set(std::move(config));
    }
    // Goes through the event system, as a real nudge would, so it also checks that the effect is
    // found as the control's handler.
    void Nudge(Vector2 value) {
        NudgeEventData data(nullptr, value);
        engine::ui::ExecuteEvents::Execute<INudgeHandler>(control->gameObject(), data, NudgeEventData::nudgeHandler);
    }
    Vector2 Offset() const { return effect->pivot.Get()->anchoredPosition(); }

    RectTransform* control = nullptr;
    RectTransform* icon = nullptr;
    RectTransform* text = nullptr;
    NudgeEffect* effect = nullptr;
};

// The pivot must not change what is seen: the children keep their order and world position, and
// the pivot takes the control's size so that their anchors resolve as before.
TEST_F(NudgeTest, ContentMovesUnderTheOffsetChildInItsOrder) {
    const engine::Vector3 iconWorld = icon->position();
    RectTransform* pivot = effect->pivot.Get();
    ASSERT_TRUE(pivot);
    EXPECT_EQ(pivot->gameObject()->name(), "NudgeOffset");
    EXPECT_EQ(pivot->gameObject()->GetSiblingIndex(), 0);
    ASSERT_EQ(pivot->gameObject()->childCount(), 2);
    EXPECT_EQ(pivot->gameObject()->children()[0], icon->gameObject());
    EXPECT_EQ(pivot->gameObject()->children()[1], text->gameObject());
    EXPECT_NEAR(icon->position().x, iconWorld.x, 1e-4f);
    EXPECT_EQ(pivot->rect().width, 200);
}

TEST_F(NudgeTest, NudgeSetsTheTargetByDirectionAndCurve) {
    struct Case {
        Vector2 nudge;
        bool horizontal;
        bool vertical;
        Vector2 offset;  // nudgeDistance x direction x curve(length)
    };
    // A nudge of (0.3, 0.4) has length 0.5, which the curve turns into 1, and direction (0.6,
    // 0.8), so the offset is (10 x 0.6, 20 x 0.8) = (6, 16). Switching an axis off drops its part
    // without changing the other. The tiny nudge would give 0.0002, more than the tolerance, so it
    // has to count as none. A zero nudge has no direction to divide out.
    for (const Case& c : {Case{{0.3f, 0.4f}, true, true, {6, 16}}, Case{{0.3f, 0.4f}, false, true, {0, 16}},
                          Case{{0.3f, 0.4f}, true, false, {6, 0}}, Case{{0.00001f, 0}, true, true, {0, 0}},
                          Case{{0, 0}, true, true, {0, 0}}}) {
        effect->horizontal = c.horizontal;
        effect->vertical = c.vertical;
        Nudge(c.nudge);
        engine.Step();
        EXPECT_NEAR(Offset().x, c.offset.x, 1e-4f) << c.nudge.x << c.horizontal << c.vertical;
        EXPECT_NEAR(Offset().y, c.offset.y, 1e-4f) << c.nudge.x << c.horizontal << c.vertical;
    }
}

TEST_F(NudgeTest, WaitsWhileSomethingElseMovesTheContent) {
    // The pivot is no longer where the effect left it, so the effect holds back and does not fight
    // over the position. The nudge is kept and is carried out once the pivot is back at rest: 10 x
    // curve(1) = 20.
    effect->pivot.Get()->SetAnchoredPosition({5, 0});
    Nudge({1, 0});
    engine.RunFor(0.1f);
    EXPECT_EQ(Offset().x, 5);
    EXPECT_EQ(effect->currentNudge.x, 0);
    effect->pivot.Get()->SetAnchoredPosition({0, 0});
    engine.Step();
    EXPECT_NEAR(Offset().x, 20, 1e-4f);
}

TEST_F(NudgeTest, SpringsOutAndBackAndDisablingRestsAtOnce) {
    // Replaces the config after the effect was built, so the smoothing times take effect on a
    // running control.
    Configure(0.1f, 0.05f);
    Nudge({1, 0});
    engine.Step();
    const float first = Offset().x;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 20);
    engine.RunFor(1.0f);
    // A looser tolerance, as smoothing closes in on the target gradually.
    EXPECT_NEAR(Offset().x, 20, 0.05f);

    // Losing the selection aims back at the rest position.
    engine::ui::BaseEventData deselect;
    effect->OnDeselect(deselect);
    engine.RunFor(1.0f);
    EXPECT_NEAR(Offset().x, 0, 0.05f);

    Nudge({0, 1});
    engine.RunFor(0.05f);
    EXPECT_GT(Offset().y, 0);
    // Caught on its way to 40. Current and target nudge are both cleared, otherwise the movement
    // would go on when the effect is enabled again.
    effect->SetEnabled(false);
    EXPECT_EQ(Offset().y, 0);
    EXPECT_EQ(effect->currentNudge.y, 0);
    EXPECT_EQ(effect->targetNudge.y, 0);
}

TEST_F(NudgeTest, DebugNudgeDrivesTheEffectWithoutInput) {
    effect->useDebugNudge = true;
    effect->debugNudge = Vector2(0, 0.5f);
    engine.Step();
    // The debug value bypasses the curve: 0.5 gives 10, while a nudge event of that length would
    // give 20.
    EXPECT_NEAR(Offset().y, 0.5f * 20, 1e-4f);
}

class ToolTipTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        tip = UIToolTip::Build(MakeInputCanvas()->gameObject(), "ToolTip", UIToolTipStyle{});
        // The counters show which callback ran and how often, so a second or a missing call is
        // noticed.
        tip->onClosed.Add([this] { ++closed; });
        tip->onTapBody.Add([this] { ++taps; });
        engine.Step();
    }
    bool ContentShown() const { return tip->content.Get()->activeSelf(); }
    std::string Text() const { return tip->label.Get()->GetText(); }
    UIToolTip* tip = nullptr;
    int closed = 0;
    int taps = 0;
};

TEST_F(ToolTipTest, ShowKeepsTheTextWithoutOneAndAnimatesOnlyOnce) {
    EXPECT_FALSE(ContentShown());
    // The first argument shows the close button and the last sets hideOnPieceActivate. The text is
    // optional, and without one the label is left as it is.
    tip->Show(true, std::string("Drag a piece"), false, false);
    EXPECT_TRUE(ContentShown());
    EXPECT_TRUE(tip->isShown);
    EXPECT_TRUE(tip->closeButton.Get()->activeSelf());
    engine.RunFor(0.5f);
    EXPECT_EQ(tip->animator.Get()->GetCurrentAnimatorStateInfo(0).name, "Shown");

    // Again while up: the new settings apply, the text stays, no second show.
    tip->Show(false, std::nullopt, false, true);
    EXPECT_EQ(Text(), "Drag a piece");
    EXPECT_FALSE(tip->closeButton.Get()->activeSelf());
    EXPECT_TRUE(tip->hideOnPieceActivate);

    // Hidden without closing: no onClosed; the card goes once the animation ends
    // (a show trigger left over would bring it straight back).
    tip->Hide(false);
    EXPECT_TRUE(ContentShown());
    engine.RunFor(0.5f);
    EXPECT_FALSE(ContentShown());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(tip->animator.Get()->GetCurrentAnimatorStateInfo(0).name, "Hiding");
}

TEST_F(ToolTipTest, CloseButtonClosesAndBodyTapsAreReported) {
    tip->Show(true, std::string("Tap to close"), false, false);
    engine.RunFor(0.5f);
    // The card sits on the canvas centre, its body above the 24 unit tail.
    Tap({270, 480 + 24 + 40});
    EXPECT_EQ(taps, 1);
    // A tap on the body is only reported. Closing is left to whoever listens.
    EXPECT_TRUE(tip->isShown);

    // The close button: 12 in from the card's top-right corner.
    const UIToolTipStyle style;
    Tap({270 + style.width / 2 - 12, 480 + style.height + style.tail - 12});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tip->isShown);
    tip->Hide(true);  // not up: nothing
    EXPECT_EQ(closed, 1);
    engine.RunFor(0.5f);
    EXPECT_FALSE(ContentShown());
}

TEST_F(ToolTipTest, EnablingStartsHiddenAndMovingWithoutABoardStaysPut) {
    const engine::Vector3 before = tip->transform()->position();
    // The third argument asks for the move above the pieces. With no board there is nothing to
    // measure against, and the card keeps its place.
    tip->Show(true, std::string("Above the pieces"), true, true);
    EXPECT_EQ(tip->transform()->position().y, before.y);
    tip->gameObject()->SetActive(false);
    // Being shown does not survive switching the object off and on, so a caller has to call Show
    // again.
    tip->gameObject()->SetActive(true);
    EXPECT_FALSE(tip->isShown);
    EXPECT_FALSE(ContentShown());
}

}  // namespace
