/*
 * Checks the image type behind the other render tests: encoding to PNG and back, how bad input
 * fails, and how pixels blend. One patterned image goes through memory and through a file and must
 * compare equal both ways. Failures show as an empty image or a false return plus a logged error,
 * not as exceptions.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Bitmap.h"
#include "support/TestSupport.h"

namespace {

using engine::Bitmap;
using engine::Rgba8;

Bitmap Pattern() {
    Bitmap im(7, 5);
    // The products stay within a byte: red peaks at 216, green at 240, blue at 168, and alpha runs
    // from 255 down to 71, so no pixel is fully transparent.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            im.Set(x, y,
                   Rgba8(static_cast<std::uint8_t>(x * 36), static_cast<std::uint8_t>(y * 60),
                         static_cast<std::uint8_t>(x * y * 7), static_cast<std::uint8_t>(255 - x * 30 - y)));
    return im;
}

TEST(Bitmap, PngRoundTripKeepsEveryPixelAndAlpha) {
    const Bitmap original = Pattern();
    const auto bytes = original.EncodePng();
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(Bitmap::Decode(bytes), original);

    testsupport::TempDir dir;
    const auto path = dir / "sub/out.png";
    ASSERT_TRUE(original.SavePng(path));
    EXPECT_EQ(Bitmap::LoadFile(path), original);
    EXPECT_FALSE(std::filesystem::exists(dir / "sub/out.png.tmp"));
}

TEST(Bitmap, BadInputGivesAnEmptyImageAndALoggedError) {
    testsupport::LogCapture log;
    EXPECT_TRUE(Bitmap::Decode(std::string("definitely not a png")).Empty());
    EXPECT_TRUE(Bitmap::Decode(std::string()).Empty());
    testsupport::TempDir dir;
    EXPECT_TRUE(Bitmap::LoadFile(dir / "missing.png").Empty());
    EXPECT_FALSE(Bitmap().SavePng(dir / "empty.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
    // The count is exact and taken before the two out-of-range sizes below, so it covers just the
    // decodes, the load and the save.
    EXPECT_EQ(log.Errors(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bitmap::LoadFile()"));
    EXPECT_TRUE(Bitmap(-3, 4).Empty());
    EXPECT_TRUE(Bitmap(Bitmap::kMaxDimension + 1, 1).Empty());
}

TEST(Bitmap, BlendingComposesStraightAlpha) {
    EXPECT_EQ(engine::BlendOver(Rgba8(0, 0, 0, 255), Rgba8(255, 255, 255, 128)), Rgba8(128, 128, 128, 255));
    // Over transparent the source stays as it is.
    EXPECT_EQ(engine::BlendOver(Rgba8(0, 0, 0, 0), Rgba8(200, 10, 10, 100)), Rgba8(200, 10, 10, 100));
    EXPECT_EQ(engine::BlendOver(Rgba8(1, 2, 3, 4), Rgba8(9, 9, 9, 0)), Rgba8(1, 2, 3, 4));

    // The source covers x 2..4 and y -1..1, which leaves x 2..3 and y 0..1 after clipping.
    Bitmap dst(4, 4, Rgba8(0, 0, 255));
    Bitmap src(3, 3, Rgba8(255, 0, 0));
    dst.Draw(src, 2, -1);  // clipped to the destination
    EXPECT_EQ(dst.At(2, 0), Rgba8(255, 0, 0));
    EXPECT_EQ(dst.At(3, 1), Rgba8(255, 0, 0));
    EXPECT_EQ(dst.At(1, 0), Rgba8(0, 0, 255));
    EXPECT_EQ(dst.At(2, 2), Rgba8(0, 0, 255));
    EXPECT_EQ(dst.Crop(2, 0, 10, 2).Width(), 2);
    EXPECT_EQ(dst.At(9, 9), Rgba8::Transparent());
}

}  // namespace
