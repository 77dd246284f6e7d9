// The blurred backdrop over a sharp edge, drawn by the headless renderer:
// the edge behind it comes out soft, and without it the edge stays sharp.

#include <gtest/gtest.h>

#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "ui/kit/UIBlurBackdrop.h"

namespace {

class BlurBackdropTest : public uitest::UiTest {
protected:
    // A black left half and a white right half, with or without the backdrop over both.
    engine::Bitmap Frame(bool withBlur) {
        engine::RendererSettings settings;
        settings.headless = true;
        settings.width = 200;
        settings.height = 100;
        auto renderer = engine::SdlRenderer::Create(settings);
        EXPECT_TRUE(renderer);
        if (!renderer) return {};
        engine::Screen::SetSize(200, 100);
        engine::ui::Canvas* canvas = MakeCanvas();
        auto* white = MakeRect("White", canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        white->gameObject()->AddComponent<engine::ui::Image>();
        auto* black = MakeRect("Black", canvas->gameObject(), {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        black->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color::black());
        if (withBlur) {
            // Reaching past the screen, as a dimming layer's bleed does.
            MakeRect("Blur", canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {80, 80})
                ->gameObject()
                ->AddComponent<zelto::ui::UIBlurBackdrop>();
        }
        engine.Step();
        engine::Bitmap frame = engine::RenderPipeline::Capture(*renderer);
        engine::DestroyImmediate(canvas->gameObject());
        return frame;
    }
};

TEST_F(BlurBackdropTest, SoftensWhatIsBehindIt) {
    const engine::Bitmap sharp = Frame(false);
    const engine::Bitmap soft = Frame(true);
    ASSERT_FALSE(sharp.Empty());
    ASSERT_FALSE(soft.Empty());
    // Two pixels left of the edge: black without the blur, lifted towards grey with it.
    EXPECT_LT(sharp.At(97, 50).r, 10);
    EXPECT_GT(soft.At(97, 50).r, 30);
    EXPECT_LT(soft.At(97, 50).r, 220);
    // Far from the edge both keep their colour.
    EXPECT_LT(soft.At(20, 50).r, 30);
    EXPECT_GT(soft.At(180, 50).r, 225);
}

}  // namespace
