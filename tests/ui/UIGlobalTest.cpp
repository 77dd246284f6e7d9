/*
 * Checks the registry that hands out the shared popups, and how those popups are layered, closed
 * and faded. Placement gathers the three canvas values that decide what is in front, and the
 * stacking test compares them as popups open and close. The busy indicator is driven by real key
 * presses and taps, and the fader by a routine that waits on its instruction. Popups are shared
 * objects, so a test that opens one sees the effects of earlier opens and closes within that test.
 */
#include <gtest/gtest.h>

#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "ui/PopupsFixture.h"
#include "ui/collection/UIPopup_Collection.h"
#include "ui/popups/UIFader.h"
#include "ui/popups/UIPopup_Busy.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/popups/UIPopup_PlaceholderAd.h"
#include "ui/prize/UIPopup_PrizeMachine.h"
#include "ui/store/UIPopup_Bundle.h"
#include "ui/store/UIPopup_RemoveAds.h"
#include "ui/store/UIPopup_Store.h"

using namespace zelto;

using namespace zelto::ui;

namespace {

// A higher order and a smaller plane distance both mean further in front, so the two have to move
// in opposite directions.
struct Placement {
    std::string layer;
    int order;
    float plane;
};

// Expects the canvas on the same object as the screen component.
Placement PlacementOf(engine::Component* screen) {
    auto* canvas = screen->GetComponent<engine::ui::Canvas>();
    return {canvas->sortingLayerName(), canvas->sortingOrder(), canvas->planeDistance};
}

void ExpectPlacement(engine::Component* screen, const Placement& expected) {
    const Placement got = PlacementOf(screen);
    EXPECT_EQ(got.layer, expected.layer) << screen->name();
    EXPECT_EQ(got.order, expected.order) << screen->name();
    // The plane distances are fractions such as 4.9, so they are compared with a small tolerance
    // instead of exactly.
    EXPECT_NEAR(got.plane, expected.plane, 1e-4f) << screen->name();
}

class UIGlobalTest : public uitest::PopupsTest {};

TEST_F(UIGlobalTest, RegistryHandsOutItsPopupsAndLeavesLaterSlotsEmpty) {
    EXPECT_EQ(UIGlobal::Instance(), global);
    EXPECT_NE(UIGlobal::Dialog(), nullptr);
    EXPECT_NE(UIGlobal::BusyIndicator(), nullptr);
    EXPECT_NE(UIGlobal::PlaceholderAd(), nullptr);
    EXPECT_NE(UIGlobal::Fader(), nullptr);
    EXPECT_NE(UIGlobal::Blinger(), nullptr);
    for (UIPopup_Dialog* d : {UIGlobal::AdFreeTimeDialog(), UIGlobal::FreeCoinDialog(), UIGlobal::FreeCoinVIPDialog(),
                              UIGlobal::NotificationRequestDialog(), UIGlobal::StreakPopup()}) {
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->isOpen());
    }
    // The popups have different types, so the list names their common base; a plain braced list
    // could not deduce one element type.
    for (UIPopup* offer :
         std::initializer_list<UIPopup*>{UIGlobal::Store(), UIGlobal::RemoveAds(), UIGlobal::BundleWelcome(),
                                         UIGlobal::BundleCoinPromo(), UIGlobal::BundleValue(), UIGlobal::PrizeMachine(),
                                         UIGlobal::Collection(), UIGlobal::ComingSoon(), UIGlobal::PrevDaily()}) {
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(offer->isOpen());
    }
    // The fixture creates no header, so this slot is empty until one is enabled.
    EXPECT_EQ(UIGlobal::Header(), nullptr);

    // A second registry (the other scene's) removes itself.
    engine::Weak<UIGlobal> second = UIGlobal::Create(nullptr, PopupStyle::Light());
    // The second registry is held weakly because this step destroys it; the weak handle can still
    // be asked whether it is alive.
    engine.Step(kStep);
    EXPECT_EQ(UIGlobal::Instance(), global);
    EXPECT_FALSE(second.IsAlive());
}

TEST_F(UIGlobalTest, PopupsStackInFrontOfEachOtherAndTheTopWinsATie) {
    UIPopup* a = UIGlobal::BusyIndicator();
    UIPopup* b = UIGlobal::StreakPopup();
    UIPopup* c = UIGlobal::NotificationRequestDialog();
    a->OpenPopup();
    ExpectPlacement(a, {"UIPopup", 2, 4.9f});
    b->OpenPopup();
    ExpectPlacement(b, {"UIPopup", 3, 4.8f});
    ExpectPlacement(a, {"UIPopup", 2, 4.9f});

    // Close the lower one and open another under the upper one: the counts
    // alone would give both depth 2; the new top popup is in front.
    a->Close();
    // With the lowest popup closed, one is left, and it still holds order 3 from when it was
    // second. The new popup is also the second of two, so the remaining one has to move down to
    // order 2 for the new one to be in front.
    c->OpenPopup();
    const Placement upper = PlacementOf(c);
    const Placement lower = PlacementOf(b);
    EXPECT_GT(upper.order, lower.order);
    EXPECT_LT(upper.plane, lower.plane);
    ExpectPlacement(b, {"UIPopup", 2, 4.9f});
    ExpectPlacement(c, {"UIPopup", 3, 4.8f});
    // The front popup is the one a tap reaches.
    EXPECT_TRUE(c->isFocused());

    // A screen keeps the screen layer whatever the stack holds.
    UIGlobal::SetScreenSpaceCamera(UIGlobal::PlaceholderAd()->gameObject(), false);
    // Two popups are open at this point, and the screen still gets the values it would have with
    // none.
    ExpectPlacement(UIGlobal::PlaceholderAd(), {"UI", 1, 5.0f});
    EXPECT_EQ(UIGlobal::PlaceholderAd()->GetComponent<engine::ui::Canvas>()->worldCamera.Get(), MainCamera::current());
}

TEST_F(UIGlobalTest, BusyIndicatorIgnoresBackAndRunsTapCallbacksUntilClosed) {
    UIPopup_Busy* busy = UIGlobal::BusyIndicator();
    busy->OpenPopup();
    busy->message->SetText("Buying");
    engine.Step(kStep);

    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(busy->isOpen());
    // The controller keeps its own record of open popups, so both views are checked after the key
    // press.
    EXPECT_TRUE(Tarnwick::ZeltoCore::UIScreenController::isPopupOpen(busy));

    Tap(engine::Vector2(270, 200));  // no callback: nothing happens
    EXPECT_TRUE(busy->isOpen());

    int first = 0, second = 0;
    busy->OnClick([&] { ++first; });
    busy->OnClick([&] { ++second; });
    // OnClick adds a callback and does not replace the earlier one, so one tap runs both and
    // leaves the popup open.
    Tap(engine::Vector2(270, 200));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(busy->isOpen());

    busy->Close();
    EXPECT_FALSE(busy->isOpen());
    busy->OpenPopup();
    EXPECT_EQ(busy->message->mainText()->text(), "") << "enabling empties the message";
    // The counter stays at 1 after this tap because the callbacks registered before Close are
    // gone.
    Tap(engine::Vector2(270, 200));
    EXPECT_EQ(first, 1) << "Close forgets the callbacks";
    busy->Close();
}

engine::Routine WaitForFadeIn(UIFader* fader, bool* resumed, float* resumedAt) {
    // The instruction is a local of the routine and lives in its frame, so the waiting condition
    // can refer to it across every suspension.
    UIFader::FadeInstruction fade = fader->FadeIn();
    co_await engine::WaitWhile{[&] { return fade.keepWaiting(); }};
    *resumed = true;
    *resumedAt = engine::Time::time();
}

TEST_F(UIGlobalTest, FaderInstructionHoldsARoutineUntilTheCoverHasGone) {
    UIFader* fader = UIGlobal::Fader();
    bool resumed = false;
    float resumedAt = 0;
    const float start = engine::Time::time();
    global->StartRoutine(WaitForFadeIn(fader, &resumed, &resumedAt));
    // Starting the routine runs it up to its first wait, so the fade is already playing before any
    // engine step.
    EXPECT_TRUE(fader->isPlaying());
    EXPECT_TRUE(fader->fadeTween->isShown() == false);
    engine.RunFor(0.2f, kStep);
    EXPECT_FALSE(resumed) << "the 0.3 s fade is still playing";
    ASSERT_TRUE(engine.RunUntil([&] { return resumed; }, 2.0f, kStep));
    // The margin of a thousandth absorbs the rounding of times added up step by step.
    EXPECT_GE(resumedAt - start, 0.3f - 1e-3f);
    EXPECT_FALSE(fader->isPlaying());

    bool covered = false;
    fader->FadeOut([&] { covered = true; });
    // The callback belongs to the end of the fade and must not run inside the call that starts it.
    EXPECT_FALSE(covered);
    ASSERT_TRUE(engine.RunUntil([&] { return covered; }, 2.0f, kStep));
    EXPECT_TRUE(fader->fadeTween->isShown());
}

}  // namespace
