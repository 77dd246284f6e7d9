/*
 * Tests the renderers below the scene level, with textures, targets, clips and raw triangles. The
 * SDL tests draw into a small headless renderer and read the pixels back, so they check real
 * output. The NullRenderer test looks at recorded draws instead, since the scene tests rely on
 * those records. Clip and target are state kept by the renderer between calls, so the order of
 * SetRenderTarget(), SetClipRect() and the draws matters throughout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/NullRenderer.h"
#include "engine/render/ScreenBlur.h"
#include "engine/render/SdlRenderer.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;

// Uses EXPECT because ASSERT can't be used in a function that returns a value. The tests therefore
// check the pointer themselves before using it.
std::unique_ptr<SdlRenderer> Headless(int w = 64, int h = 48) {
    RendererSettings s;
    s.width = w;
    s.height = h;
    s.headless = true;
    auto r = SdlRenderer::Create(s);
    EXPECT_NE(r, nullptr);
    return r;
}

Mesh2D Quad(RectF rect, Rgba8 colour, RectF uv = {0, 0, 1, 1}) {
    Mesh2D m;
    AppendQuad(m, rect, uv, colour);
    return m;
}

TEST(SdlRenderer, DrawsIntoAnOffscreenTargetAndReadsItBack) {
    auto r = Headless();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Headless());
    EXPECT_EQ(r->OutputWidth(), 64);
    EXPECT_EQ(r->OutputHeight(), 48);

    const TextureId target = r->CreateRenderTarget(32, 32);
    ASSERT_NE(target, kNoTexture);
    ASSERT_TRUE(r->SetRenderTarget(target));
    // The quad spans 8 up to but not including 24, so 8 and 23 are its outermost pixels and 7 and
    // 24 must stay untouched.
    r->DrawMesh(kNoTexture, Quad({8, 8, 16, 16}, Rgba8(255, 0, 0)));
    Bitmap pixels = r->ReadPixels();
    ASSERT_EQ(pixels.Width(), 32);
    EXPECT_EQ(pixels.At(8, 8), Rgba8(255, 0, 0));
    EXPECT_EQ(pixels.At(23, 23), Rgba8(255, 0, 0));
    EXPECT_EQ(pixels.At(16, 16), Rgba8(255, 0, 0));
    EXPECT_EQ(pixels.At(7, 8).a, 0);  // a new target starts transparent
    EXPECT_EQ(pixels.At(24, 16).a, 0);

    // The target, drawn as a texture onto the screen, shows the same quad.
    ASSERT_TRUE(r->SetRenderTarget(kNoTexture));
    r->Clear(Rgba8(0, 0, 255));
    r->DrawMesh(target, Quad({10, 5, 32, 32}, Rgba8::White()));
    r->Present();
    const Bitmap screen = r->ReadPixels();
    ASSERT_EQ(screen.Width(), 64);
    // The target lies at (10, 5) on the screen. Its pixel (12, 12) is inside the red quad, while
    // (2, 2) is transparent and lets the blue through.
    EXPECT_EQ(screen.At(10 + 12, 5 + 12), Rgba8(255, 0, 0));
    EXPECT_EQ(screen.At(10 + 2, 5 + 2), Rgba8(0, 0, 255));
    // The two meshes count as draw calls; Clear(), Present() and the read-backs do not.
    EXPECT_EQ(r->Stats().drawCalls, 2);
    EXPECT_EQ(r->ReadTarget(target), pixels);
}

TEST(SdlRenderer, TexturesAreFilteredLinearlyTintedAndBlended) {
    auto r = Headless();
    ASSERT_TRUE(r);
    Bitmap two(2, 1);
    two.Set(0, 0, Rgba8(0, 0, 0));
    two.Set(1, 0, Rgba8(255, 255, 255));
    const TextureId t = r->CreateTexture(two);
    ASSERT_NE(t, kNoTexture);
    r->Clear(Rgba8(0, 0, 0));
    // Two texels stretched over 64 pixels have their centres at 16 and 48, with a ramp between.
    // Pixel 24 comes to about (24.5 - 16) / 32 * 255 = 68, where nearest sampling would give 0.
    r->DrawMesh(t, Quad({0, 0, 64, 8}, Rgba8::White()));
    const Bitmap px = r->ReadPixels();
    EXPECT_LT(px.At(2, 4).r, 10);
    EXPECT_GT(px.At(61, 4).r, 245);
    EXPECT_NEAR(px.At(32, 4).r, 128, 12);  // linear, not nearest
    EXPECT_GT(px.At(24, 4).r, 40);
    EXPECT_LT(px.At(24, 4).r, 100);

    // Vertex colour tints, alpha blends over what is there.
    r->Clear(Rgba8(0, 0, 0));
    // White at alpha 128 over black gives about 128.
    r->DrawMesh(kNoTexture, Quad({0, 0, 10, 10}, Rgba8(255, 255, 255, 128)));
    Bitmap white(1, 1, Rgba8::White());
    const TextureId w = r->CreateTexture(white);
    r->DrawMesh(w, Quad({20, 0, 10, 10}, Rgba8(0, 255, 0)));
    const Bitmap px2 = r->ReadPixels();
    EXPECT_NEAR(px2.At(5, 5).r, 128, 2);
    EXPECT_EQ(px2.At(25, 5), Rgba8(0, 255, 0));

    // Updating a texture replaces its pixels; a wrong size is refused.
    EXPECT_TRUE(r->UpdateTexture(w, Bitmap(1, 1, Rgba8(255, 0, 0))));
    r->DrawMesh(w, Quad({20, 0, 10, 10}, Rgba8::White()));
    EXPECT_EQ(r->ReadPixels().At(25, 5), Rgba8(255, 0, 0));
    testsupport::LogCapture log;
    EXPECT_FALSE(r->UpdateTexture(w, Bitmap(2, 2)));
    EXPECT_EQ(log.Errors(), 1);
}

TEST(SdlRenderer, ClipRectLimitsDrawingAndEndsWithTheTarget) {
    auto r = Headless();
    ASSERT_TRUE(r);
    r->Clear(Rgba8(0, 0, 0));
    // Covers pixels 10 to 14, so 15 is already outside.
    r->SetClipRect(PixelRect{10, 10, 5, 5});
    r->DrawMesh(kNoTexture, Quad({0, 0, 64, 48}, Rgba8(255, 255, 0)));
    Bitmap px = r->ReadPixels();
    EXPECT_EQ(px.At(12, 12), Rgba8(255, 255, 0));
    EXPECT_EQ(px.At(9, 12), Rgba8(0, 0, 0));
    EXPECT_EQ(px.At(15, 12), Rgba8(0, 0, 0));
    // An empty clip draws nothing (SDL itself would treat it as no clip).
    r->SetClipRect(PixelRect{0, 0, 0, 0});
    r->DrawMesh(kNoTexture, Quad({0, 0, 64, 48}, Rgba8(255, 0, 255)));
    EXPECT_EQ(r->ReadPixels().At(30, 30), Rgba8(0, 0, 0));
    const TextureId target = r->CreateRenderTarget(8, 8);
    EXPECT_EQ(r->ClipRect(), (PixelRect{0, 0, 0, 0}));  // creating a target keeps the clip
    // A clip is set first so that the check below can show that changing the target removes it.
    r->SetClipRect(PixelRect{1, 1, 1, 1});
    ASSERT_TRUE(r->SetRenderTarget(target));
    EXPECT_FALSE(r->ClipRect().has_value());
}

TEST(SdlRenderer, BadCallsAreRefusedWithoutDrawing) {
    auto r = Headless();
    ASSERT_TRUE(r);
    testsupport::LogCapture log;
    r->Clear(Rgba8(0, 0, 0));
    // The triangle covers (5, 5), so a draw that slipped through would turn that pixel white.
    const RenderVertex v[3] = {{0, 0, Rgba8::White()}, {60, 0, Rgba8::White()}, {0, 40, Rgba8::White()}};
    // Index 3 is one past the last of the three vertices.
    const int bad[3] = {0, 1, 3};
    r->DrawGeometry(kNoTexture, v, bad);
    // Two indices make no whole triangle.
    const int partial[2] = {0, 1};
    r->DrawGeometry(kNoTexture, v, partial);
    r->DrawGeometry(12345, v, std::span<const int>(bad, 3));
    EXPECT_EQ(r->ReadPixels().At(5, 5), Rgba8(0, 0, 0));
    EXPECT_EQ(r->Stats().drawCalls, 0);

    EXPECT_EQ(r->CreateTexture(Bitmap()), kNoTexture);
    EXPECT_EQ(r->CreateRenderTarget(0, 5), kNoTexture);
    const TextureId plain = r->CreateTexture(Bitmap(2, 2));
    EXPECT_FALSE(r->SetRenderTarget(plain));  // not a target
    const TextureId target = r->CreateRenderTarget(4, 4);
    ASSERT_TRUE(r->SetRenderTarget(target));
    r->DestroyTexture(target);
    // Destroying the bound target falls back to the screen, so later draws do not go to a texture
    // that is gone.
    EXPECT_EQ(r->RenderTarget(), kNoTexture);
    r->DestroyTexture(target);  // already gone: ignored
    int w = 0, h = 0;
    EXPECT_FALSE(r->TextureSize(target, w, h));
    // Only the plain texture is left; the refused creations and the destroyed target do not count.
    EXPECT_EQ(r->Stats().liveTextures, 1);
    EXPECT_GE(log.Errors(), 3);
}

TEST(SdlRenderer, WindowWithoutADisplayTellsToRunHeadless) {
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv() may invalidate the pointer that getenv() returned.
    const std::string keep = saved ? saved : "";
    // SDL's dummy driver has no real display. The checks that follow are all EXPECT, so a failure
    // still reaches the lines that restore the variable for other tests.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_FALSE(SdlRenderer::DisplayProblem().empty());
    testsupport::LogCapture log;
    RendererSettings s;
    EXPECT_EQ(SdlRenderer::Create(s), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "--headless"));
    if (saved)
        setenv("SDL_VIDEODRIVER", keep.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

TEST(ScreenBlur, SoftensEdgesAndKeepsFlatAreas) {
    auto r = Headless(64, 64);
    ASSERT_TRUE(r);
    const TextureId scene = r->CreateRenderTarget(64, 64);
    r->SetRenderTarget(scene);
    r->Clear(Rgba8(0, 0, 0));
    // A hard black to white step at x = 32.
    r->DrawMesh(kNoTexture, Quad({32, 0, 32, 64}, Rgba8::White()));
    r->SetRenderTarget(kNoTexture);

    ScreenBlur blur(*r);
    const TextureId out = blur.Apply(scene, 3);
    ASSERT_NE(out, kNoTexture);
    // Apply() draws through targets of its own and must leave the caller's binding as it was.
    EXPECT_EQ(r->RenderTarget(), kNoTexture);
    const Bitmap px = r->ReadTarget(out);
    ASSERT_EQ(px.Width(), 64);
    EXPECT_LT(px.At(2, 32).r, 20);    // far from the edge: still black
    EXPECT_GT(px.At(61, 32).r, 235);  // still white
    // Near the edge the step became a ramp.
    EXPECT_GT(px.At(30, 32).r, 20);
    EXPECT_LT(px.At(33, 32).r, 235);
    // Brightness may not fall from left to right; the 2 allows for rounding in the blur passes.
    for (int x = 1; x < 64; ++x) EXPECT_GE(px.At(x, 32).r + 2, px.At(x - 1, 32).r) << x;
    // Reused while the size stays: the same result target.
    EXPECT_EQ(blur.Apply(scene, 3), out);
    EXPECT_EQ(blur.Apply(4242, 3), kNoTexture);
}

TEST(NullRenderer, KeepsSizesAndRecordsDraws) {
    NullRenderer r(100, 50);
    r.SetRecording(true);
    const TextureId t = r.CreateTexture(Bitmap(3, 2));
    int w = 0, h = 0;
    ASSERT_TRUE(r.TextureSize(t, w, h));
    EXPECT_EQ(w, 3);
    const TextureId target = r.CreateRenderTarget(10, 20);
    ASSERT_TRUE(r.SetRenderTarget(target));
    // Set after the target, since a change of target ends the clip in SdlRenderer.
    r.SetClipRect(PixelRect{1, 2, 3, 4});
    r.DrawMesh(t, Quad({0, 0, 5, 5}, Rgba8::White()), BlendMode::Additive);
    ASSERT_EQ(r.Records().size(), 1u);
    EXPECT_EQ(r.Records()[0].texture, t);
    EXPECT_EQ(r.Records()[0].target, target);
    EXPECT_EQ(r.Records()[0].blend, BlendMode::Additive);
    EXPECT_EQ(r.Records()[0].clip, (PixelRect{1, 2, 3, 4}));
    // The size read back follows the bound target: 20 high here, and 100 wide once the screen is
    // bound again.
    EXPECT_EQ(r.ReadPixels().Height(), 20);
    r.SetRenderTarget(kNoTexture);
    EXPECT_EQ(r.ReadPixels().Width(), 100);
    // One quad is two triangles.
    EXPECT_EQ(r.Stats().triangles, 2);
    EXPECT_NE(r.InstanceId(), NullRenderer().InstanceId());
}

}  // namespace
