/*
 * Checks how UI elements keep clear of screen cut-outs. A CanvasSafeArea works out the usable
 * rectangle from the screen or from a simulated device, and the SafeAreaAnchor components below it
 * shift their anchors by the resulting margins. Elements register with the nearest safe area above
 * them, get their anchors at once, and are updated on later frames when the screen or the profile
 * changes. The screen is shared static state, so the fixture sets it before a test and resets it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "core/screens/CanvasSafeArea.h"
#include "core/screens/SafeAreaAnchor.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace Tarnwick::ZeltoCore;
using engine::Vector2;
using engine::ui::RectTransform;
using AnchorType = SafeAreaAnchor::AnchorType;

namespace {

// Kept as fractions of the height because anchors are fractions of the parent.
constexpr float kTop = 132.0f / 2436.0f;     // the iPhone X portrait margins
constexpr float kBottom = 102.0f / 2436.0f;  // on a 1125 x 2436 screen

class SafeAreaTest : public testsupport::EngineFixture {
protected:
    void SetUp() override { engine::Screen::SetSize(1125, 2436); }
    void TearDown() override { engine::Screen::Reset(); }

    CanvasSafeArea* MakeCanvas(CanvasSafeArea::DebugProfile profile) {
        engine::GameObject* object = engine::GameObject::Create<RectTransform>("Canvas");
        object->AddComponent<engine::ui::Canvas>();
        // The profile is set inside the callback because the tests expect the anchors of elements
        // to be right without running a frame first.
        return object->AddComponentWith<CanvasSafeArea>([&](CanvasSafeArea& s) { s.debugProfile = profile; });
    }
    // An element designed with the anchors (min, max), anchored by `edges`
    // (top, bottom, left, right).
    SafeAreaAnchor* MakeAnchor(engine::GameObject* parent, Vector2 min, Vector2 max, AnchorType top,
                               AnchorType bottom = AnchorType::None, AnchorType left = AnchorType::None,
                               AnchorType right = AnchorType::None) {
        engine::GameObject* object = engine::GameObject::Create<RectTransform>("Element", parent);
        // The anchors must be set before the component is added, since it takes the ones it finds
        // as the design it later starts from.
        static_cast<RectTransform*>(object->transform())->SetAnchors(min, max);
        return object->AddComponentWith<SafeAreaAnchor>([&](SafeAreaAnchor& a) {
            a.top = top;
            a.bottom = bottom;
            a.left = left;
            a.right = right;
        });
    }
    static void ExpectAnchors(const SafeAreaAnchor* anchor, Vector2 min, Vector2 max) {
        EXPECT_NEAR(anchor->uiRect->anchorMin().x, min.x, 1e-4f);
        EXPECT_NEAR(anchor->uiRect->anchorMin().y, min.y, 1e-4f);
        EXPECT_NEAR(anchor->uiRect->anchorMax().x, max.x, 1e-4f);
        EXPECT_NEAR(anchor->uiRect->anchorMax().y, max.y, 1e-4f);
    }
};

}  // namespace

TEST_F(SafeAreaTest, ProfileSimulatesTheDevicesSafeArea) {
    CanvasSafeArea* canvas = MakeCanvas(CanvasSafeArea::DebugProfile::iPhoneXPortrait);
    const engine::Rect area = canvas->CurrentSafeArea();
    EXPECT_NEAR(area.x, 0.0f, 1e-3f);
    // Rectangles are measured from the bottom, so y is the bottom margin of 102, and the height is
    // 2436 - 132 - 102 = 2202.
    EXPECT_NEAR(area.y, 102.0f, 1e-3f);
    EXPECT_NEAR(area.width, 1125.0f, 1e-3f);
    EXPECT_NEAR(area.height, 2202.0f, 1e-3f);
    // The result points at the component's own profile and is not a copy.
    EXPECT_EQ(canvas->GetDebugProfile(), &canvas->iPhoneXPortrait);

    // Custom follows the screen's resolution: the whole screen is safe.
    canvas->debugProfile = CanvasSafeArea::DebugProfile::Custom;
    const engine::Rect custom = canvas->CurrentSafeArea();
    EXPECT_FLOAT_EQ(custom.width, 1125.0f);
    EXPECT_FLOAT_EQ(custom.height, 2436.0f);
    canvas->debugProfile = CanvasSafeArea::DebugProfile::None;
    EXPECT_EQ(canvas->GetDebugProfile(), nullptr);
}

TEST_F(SafeAreaTest, EdgesMoveByTheirType) {
    CanvasSafeArea* canvas = MakeCanvas(CanvasSafeArea::DebugProfile::iPhoneXPortrait);
    // OuterEdge moves the side of the element that faces the named screen edge, InnerEdge the
    // opposite side, and Offset both, which keeps the size. For the top this is a move down, for
    // the bottom a move up. Results are not clamped to the parent: an inner edge at 1 moves up to
    // 1 + kBottom.
    const struct {
        AnchorType top, bottom;
        Vector2 min, max;
    } cases[] = {
        {AnchorType::OuterEdge, AnchorType::None, {0, 0.9f}, {1, 1 - kTop}},
        {AnchorType::Offset, AnchorType::None, {0, 0.9f - kTop}, {1, 1 - kTop}},
        {AnchorType::InnerEdge, AnchorType::None, {0, 0.9f - kTop}, {1, 1}},
        {AnchorType::None, AnchorType::OuterEdge, {0, 0.9f + kBottom}, {1, 1}},
        {AnchorType::None, AnchorType::InnerEdge, {0, 0.9f}, {1, 1 + kBottom}},
        {AnchorType::None, AnchorType::Offset, {0, 0.9f + kBottom}, {1, 1 + kBottom}},
    };
    for (const auto& c : cases) {
        // A new element for each case, so that no shift from the case before is carried along.
        SafeAreaAnchor* anchor = MakeAnchor(canvas->gameObject(), {0, 0.9f}, {1, 1}, c.top, c.bottom);
        ExpectAnchors(anchor, c.min, c.max);
    }
}

TEST_F(SafeAreaTest, SideInsetsAndMinimumMargins) {
    // Landscape iPhone X: 44-point side margins and a 21-point bottom margin.
    engine::Screen::SetSize(2436, 1125);
    CanvasSafeArea* canvas = MakeCanvas(CanvasSafeArea::DebugProfile::iPhoneXLandscape);
    // The margins are divided by the landscape size in points, 812 x 375, which gives the same
    // fractions as pixels would.
    const float side = 44.0f / 812.0f;
    const float bottom = 21.0f / 375.0f;
    SafeAreaAnchor* stretched = MakeAnchor(canvas->gameObject(), {0, 0}, {1, 1}, AnchorType::OuterEdge,
                                           AnchorType::OuterEdge, AnchorType::OuterEdge, AnchorType::OuterEdge);
    // The top has no cut-out but still moves by the least margin.
    ExpectAnchors(stretched, {side, bottom}, {1 - side, 1 - 0.01f});
    SafeAreaAnchor* shifted = MakeAnchor(canvas->gameObject(), {0, 0.5f}, {0.2f, 0.5f}, AnchorType::None,
                                         AnchorType::None, AnchorType::Offset, AnchorType::InnerEdge);
    // Shifts from two edges add up. The left Offset moves both sides right by `side`; the right
    // InnerEdge moves the left side back by the same amount, so min.x returns to 0 while max.x
    // stays at 0.2 + side.
    ExpectAnchors(shifted, {side - side, 0.5f}, {0.2f + side, 0.5f});
}

TEST_F(SafeAreaTest, ScreenWithoutCutOutsStillKeepsTheLeastMargin) {
    CanvasSafeArea* canvas = MakeCanvas(CanvasSafeArea::DebugProfile::None);
    SafeAreaAnchor* anchor = MakeAnchor(canvas->gameObject(), {0, 0.9f}, {1, 1}, AnchorType::OuterEdge);
    // The top margin is 0, so the least margin of 0.01 applies and the upper side goes from 1 to
    // 0.99. The lower side stays, as OuterEdge does not touch it.
    ExpectAnchors(anchor, {0, 0.9f}, {1, 0.99f});
}

TEST_F(SafeAreaTest, ChangesAreAppliedOncePerFrameAndOnlyOnChange) {
    CanvasSafeArea* canvas = MakeCanvas(CanvasSafeArea::DebugProfile::None);
    SafeAreaAnchor* anchor = MakeAnchor(canvas->gameObject(), {0, 0.9f}, {1, 1}, AnchorType::OuterEdge);
    // Lets the canvas settle first, so that the next step really is a frame without changes.
    engine.Step();

    // Nothing changed: the anchors are left as they are.
    anchor->uiRect->SetAnchors({0, 0}, {1, 1});
    engine.Step();
    ExpectAnchors(anchor, {0, 0}, {1, 1});

    // A notch appears: re-applied from the designed anchors.
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 1125, 2436 - 132));
    engine.Step();
    // The lower side is back at 0.9 and not at the 0 written by hand, because the shift starts
    // from the remembered design.
    ExpectAnchors(anchor, {0, 0.9f}, {1, 1 - kTop});

    // Rotating re-applies with the new resolution.
    engine::Screen::ClearSafeArea();
    engine::Screen::SetSize(2436, 1125);
    engine.Step();
    EXPECT_EQ(canvas->lastOrientation, CanvasSafeArea::ScreenOrientation::Landscape);
    // The cut-out is gone along with the old resolution, so the top falls back to the least
    // margin.
    ExpectAnchors(anchor, {0, 0.9f}, {1, 0.99f});

    // A debug profile chosen at run time is used from the next frame.
    engine::Screen::SetSize(1125, 2436);
    canvas->debugProfile = CanvasSafeArea::DebugProfile::iPhoneXPortrait;
    engine.Step();
    ExpectAnchors(anchor, {0, 0.9f}, {1, 1 - kTop});
}

TEST_F(SafeAreaTest, AnchorsFollowTheirSafeAreaThroughEnableAndParentChanges) {
    engine::GameObject* loose = engine::GameObject::Create<RectTransform>("Loose");
    SafeAreaAnchor* anchor = MakeAnchor(loose, {0, 0.9f}, {1, 1}, AnchorType::OuterEdge);
    ExpectAnchors(anchor, {0, 0.9f}, {1, 1});  // no safe area above: as designed
    EXPECT_FALSE(anchor->canvasSafeArea.IsAlive());

    CanvasSafeArea* canvas = MakeCanvas(CanvasSafeArea::DebugProfile::iPhoneXPortrait);
    // Changing the parent is enough to find the new safe area, register with it and apply its
    // margins, with no frame in between.
    anchor->gameObject()->SetParent(canvas->gameObject());
    EXPECT_EQ(anchor->canvasSafeArea.Get(), canvas);
    EXPECT_EQ(canvas->anchors().size(), 1u);
    ExpectAnchors(anchor, {0, 0.9f}, {1, 1 - kTop});

    // A disabled element leaves the list, so the safe area does not update it until it is enabled
    // again.
    anchor->SetEnabled(false);
    EXPECT_TRUE(canvas->anchors().empty());
    anchor->SetEnabled(true);
    EXPECT_EQ(canvas->anchors().size(), 1u);

    CanvasSafeArea* other = MakeCanvas(CanvasSafeArea::DebugProfile::None);
    anchor->gameObject()->SetParent(other->gameObject());
    // The move must also take the element off the old list, or two safe areas would set the same
    // anchors.
    EXPECT_TRUE(canvas->anchors().empty());
    EXPECT_EQ(other->anchors().size(), 1u);
    // The result is 1 - 0.01 and not 1 - kTop - 0.01: the shift of the first canvas does not add
    // to that of the second.
    ExpectAnchors(anchor, {0, 0.9f}, {1, 0.99f});

    engine::Object::DestroyImmediate(anchor->gameObject());
    // A destroyed element must be off the list at once, since the safe area would otherwise reach
    // for it on a later change.
    EXPECT_TRUE(other->anchors().empty());
}
