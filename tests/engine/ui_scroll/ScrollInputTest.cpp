#include <gtest/gtest.h>

#include "ScrollFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

using namespace engine;
using namespace engine::ui;
using scrolltest::ScrollTest;

// The scroll view driven by the event system from injected mouse input: a
// drag that starts on a button scrolls the list and clicks nothing, a plain
// click reaches the button, the wheel scrolls the view under the pointer.
TEST_F(ScrollTest, InjectedInputScrollsTheListButClicksOnlyWithoutADrag) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    ScrollRect* s = MakeScroll(Vector2(300, 1000), false, true);
    s->scrollSensitivity = 40;
    s->inertia = false;
    auto* viewImage = s->viewport.Get()->gameObject()->AddComponent<ui::Image>();
    viewImage->SetColor(Color(1, 1, 1, 0));  // the view takes drags between the rows
    RectTransform* row = MakeRect("Row", content_->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {0, 100});
    row->gameObject()->AddComponent<ui::Image>();
    int clicks = 0;
    Subscription sub = row->gameObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    engine.Step();

    // The row spans screen y 430..530 at first.
    Input::InjectMouseMove(kCentre);
    Input::InjectMouseDown(0, kCentre);
    engine.Step();
    for (int i = 1; i <= 5; ++i) {
        Input::InjectMouseMove(kCentre + Vector2(0, 30.0f * static_cast<float>(i)));
        engine.Step();
    }
    Input::InjectMouseUp(0, kCentre + Vector2(0, 150));
    engine.Step();
    // The drag began once past the threshold and followed the pointer from there.
    EXPECT_GT(ContentY(), 100);
    EXPECT_LE(ContentY(), 150.01f);
    EXPECT_FALSE(s->isDragging());
    EXPECT_EQ(clicks, 0);

    // Back at the top, a click on the row presses its button.
    s->SetVerticalNormalizedPosition(1);
    const float before = ContentY();
    Input::InjectMouseMove(kCentre);
    Input::InjectMouseDown(0, kCentre);
    engine.Step();
    Input::InjectMouseUp(0, kCentre);
    engine.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ContentY(), before);

    Input::InjectMouseWheel(Vector2(0, -1));
    engine.Step();
    EXPECT_NEAR(ContentY(), before + 40, 0.01f);
    // Outside the view the wheel does nothing here.
    Input::InjectMouseMove(Vector2(20, 20));
    Input::InjectMouseWheel(Vector2(0, -1));
    engine.Step();
    EXPECT_NEAR(ContentY(), before + 40, 0.01f);
}

}  // namespace
