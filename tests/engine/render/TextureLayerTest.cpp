/*
 * Checks how pixel data reaches a renderer and comes back, and how named sorting layers map to
 * draw order. A texture is uploaded by Bind, once for each renderer, and again only after its
 * pixels change. A render texture is bound the same way, then drawn into and read back through a
 * headless SDL renderer. The sorting layers are static state shared by the whole process, so their
 * test resets them on entry and on exit.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

TEST(Texture2D, FollowsItsPixelsOnEachRendererAndReleasesThem) {
    auto tex = std::make_shared<Texture2D>(Bitmap(4, 4, Rgba8::White()), "white");
    NullRenderer a, b;
    const TextureId ta = tex->Bind(a);
    EXPECT_NE(ta, kNoTexture);
    EXPECT_EQ(tex->Bind(a), ta);  // no new upload while unchanged
    EXPECT_EQ(a.Stats().textureUploads, 1);
    tex->SetPixels(Bitmap(4, 4, Rgba8::Black()));
    EXPECT_EQ(tex->Bind(a), ta);  // same size: updated in place
    EXPECT_EQ(a.Stats().textureUploads, 2);
    // The new size cannot reuse the 4 x 4 storage, so the id may change and is not compared. The
    // later count of one live texture shows that the old one was released.
    tex->SetPixels(Bitmap(8, 2));
    const TextureId resized = tex->Bind(a);
    int w = 0, h = 0;
    ASSERT_TRUE(a.TextureSize(resized, w, h));
    EXPECT_EQ(w, 8);
    EXPECT_NE(tex->Bind(b), kNoTexture);
    EXPECT_EQ(a.Stats().liveTextures, 1);
    // Dropping the last reference here, while both renderers still exist, lets their counts be
    // read afterwards.
    tex.reset();
    EXPECT_EQ(a.Stats().liveTextures, 0);
    EXPECT_EQ(b.Stats().liveTextures, 0);
    EXPECT_EQ(Texture2D::FromBytes(std::span<const std::uint8_t>()), nullptr);
}

TEST(RenderTexture, IsATargetThatReadsBack) {
    RendererSettings s;
    s.headless = true;
    s.width = 16;
    s.height = 16;
    auto r = SdlRenderer::Create(s);
    ASSERT_TRUE(r);
    RenderTexture rt(8, 6);
    const TextureId t = rt.Bind(*r);
    ASSERT_TRUE(r->SetRenderTarget(t));
    r->Clear(Rgba8(1, 2, 3));
    r->SetRenderTarget(kNoTexture);
    const Bitmap px = rt.ReadPixels(*r);
    ASSERT_EQ(px.Width(), 8);
    // (7, 5) is the last pixel of an 8 x 6 target, so the clear reached the far corner.
    EXPECT_EQ(px.At(7, 5), Rgba8(1, 2, 3));
}

TEST(SortingLayers, OrderIsBackToFrontAndUnknownNamesAreDefault) {
    SortingLayers::Reset();
    const int placed = SortingLayers::Add("PiecePlaced");
    const int active = SortingLayers::Add("PieceActive");
    EXPECT_EQ(SortingLayers::Add("PiecePlaced"), placed);
    EXPECT_EQ(SortingLayers::NameToId("Default"), 0);
    EXPECT_EQ(SortingLayers::NameToId("Nope"), 0);
    EXPECT_LT(SortingLayers::LayerValue(placed), SortingLayers::LayerValue(active));
    SortingLayers::SetOrder({"Background", "Default", "PieceActive", "PiecePlaced"});
    EXPECT_EQ(SortingLayers::Names(),
              (std::vector<std::string>{"Background", "Default", "PieceActive", "PiecePlaced"}));
    EXPECT_EQ(SortingLayers::NameToId("PiecePlaced"), placed);  // ids survive reordering
    EXPECT_GT(SortingLayers::LayerValue(placed), SortingLayers::LayerValue(active));
    EXPECT_EQ(SortingLayers::LayerValue(999), SortingLayers::LayerValue(0));
    EXPECT_EQ(SortingLayers::IdToName(active), "PieceActive");
    // Leaving "Default" out of the list does not remove it: it goes to the front.
    SortingLayers::SetOrder({"FX"});
    EXPECT_EQ(SortingLayers::Names().front(), "Default");
    SortingLayers::Reset();
}

}  // namespace
