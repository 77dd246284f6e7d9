#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace engine;
using namespace engine::ui;

class MaskTest : public uitest::UiTest {
protected:
    // A 200 x 100 window at the centre of the 540 x 960 canvas (screen
    // 170..370 across, 430..530 up) over a 400 x 400 picture.
    RectTransform* Window() {
        Canvas* canvas = MakeCanvas();
        RectTransform* window =
            MakeRect("Window", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
        windowImage_ = window->gameObject()->AddComponent<ui::Image>();
        picture_ =
            MakeRect("Picture", window->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400})
                ->gameObject()
                ->AddComponent<ui::Image>();
        return window;
    }
    static std::vector<std::string> Hits(Vector2 screen) {
        std::vector<std::string> out;
        for (const auto& h : GraphicRaycaster::RaycastAll(screen)) out.push_back(h.gameObject->name());
        return out;
    }
    static std::vector<NullRenderer::DrawRecord> Draw() {
        NullRenderer renderer(540, 960);
        renderer.SetRecording(true);
        RenderPipeline::RenderFrame(renderer);
        return renderer.Records();
    }
    ui::Image* windowImage_ = nullptr;
    ui::Image* picture_ = nullptr;
};

// A rectangle mask with padding clips drawing and taps to its inset
// rectangle; it never hides its own graphic.
TEST_F(MaskTest, RectMaskClipsToItsPaddedRectangle) {
    RectTransform* window = Window();
    window->gameObject()->AddComponent<RectMask2D>()->padding = RectOffset{10, 20, 5, 15};
    engine.Step();
    const auto records = Draw();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].clip, (PixelRect{180, 435, 170, 80}));  // target pixels, y down
    EXPECT_EQ(records[1].clip, (PixelRect{180, 435, 170, 80}));
    using V = std::vector<std::string>;
    EXPECT_EQ(Hits(Vector2(270, 480)), (V{"Picture", "Window"}));
    EXPECT_EQ(Hits(Vector2(175, 480)), V{});  // inside the window, in the padding
    EXPECT_EQ(Hits(Vector2(360, 480)), V{});
    EXPECT_EQ(Hits(Vector2(270, 440)), V{});  // in the bottom padding
    EXPECT_EQ(Hits(Vector2(270, 600)), V{});  // the picture outside the window
    EXPECT_EQ(Hits(Vector2(185, 450)), (V{"Picture", "Window"}));
    // Disabled, it clips nothing.
    window->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(Hits(Vector2(270, 600)), V{"Picture"});
    EXPECT_FALSE(Draw()[1].clip.has_value());
}

// A mask whose graphic is hidden still clips and still takes taps on it.
TEST_F(MaskTest, HiddenMaskGraphicClipsWithoutDrawing) {
    RectTransform* window = Window();
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    engine.Step();
    const auto records = Draw();
    ASSERT_EQ(records.size(), 1u);  // only the picture
    EXPECT_EQ(records[0].clip, (PixelRect{170, 430, 200, 100}));
    using V = std::vector<std::string>;
    EXPECT_EQ(Hits(Vector2(270, 480)), (V{"Picture", "Window"}));
    EXPECT_EQ(Hits(Vector2(270, 560)), V{});
    window->gameObject()->GetComponent<Mask>()->showMaskGraphic = true;
    EXPECT_EQ(Draw().size(), 2u);
}

}  // namespace
