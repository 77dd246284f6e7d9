// What a player sees of a board does not move with changes to how it is
// drawn: boards opened on their own (--puzzle, a fixed seed) are shot with
// the executable and compared with pictures kept from an earlier build,
// within a small tolerance for rounding in the blits.
//
// After a change meant to show, shoot them again into tests/e2e/data/pictures
// (the arguments are those of Shoot below) and look at them before committing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/Executable.h"
#include "engine/render/Bitmap.h"
#include "support/TestSupport.h"

namespace e2e {
namespace {

// A channel off by more than this counts the pixel as different...
constexpr int kTolerance = 8;
// ...and a picture passes with at most this share of such pixels.
constexpr double kDifferingShare = 0.002;

fs::path Shoot(const std::string& puzzle, const fs::path& dir) {
    const fs::path shot = dir / "shot.png";
    const int rc = RunGame({"--headless", "--data-dir", (dir / "data").string(), "--seed", "7", "--puzzle", puzzle,
                            "--after", "6", "--screenshot", shot.string()},
                           dir / "run.log");
    EXPECT_EQ(rc, 0) << testsupport::ReadFile(dir / "run.log");
    return shot;
}

TEST(BoardPicturesTest, BoardsLookAsTheyDidWithinTheTolerance) {
    for (const std::string puzzle : {"classic_0:0", "classic_6:3", "daily_01_05:0", "special_spring_garden:0"}) {
        SCOPED_TRACE(puzzle);
        testsupport::TempDir dir;
        std::string name = "board_" + puzzle + ".png";
        name[name.find(':')] = '_';
        const engine::Bitmap kept = engine::Bitmap::LoadFile(E2eData("pictures/" + name));
        ASSERT_FALSE(kept.Empty());
        const engine::Bitmap now = engine::Bitmap::LoadFile(Shoot(puzzle, dir.Path()));
        const engine::PictureDifference d = engine::ComparePictures(kept, now, kTolerance);
        EXPECT_TRUE(d.Within(kDifferingShare))
            << 100.0 * d.DifferingFraction() << "% of the pixels differ, by up to " << d.largestDifference;
    }
}

// The comparison itself: rounding passes, a moved piece does not.
TEST(BoardPicturesTest, TheComparisonPassesRoundingAndCatchesAChange) {
    engine::Bitmap a(40, 40, engine::Rgba8(200, 190, 180));
    engine::Bitmap b = a;
    for (int x = 0; x < 40; ++x) b.Set(x, 3, engine::Rgba8(204, 186, 180));  // off by 4
    EXPECT_TRUE(engine::ComparePictures(a, b, kTolerance).Within(0.0));
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) b.Set(x, y, engine::Rgba8(40, 40, 50));  // a dark square
    const engine::PictureDifference d = engine::ComparePictures(a, b, kTolerance);
    EXPECT_EQ(d.differingPixels, 100u);
    EXPECT_FALSE(d.Within(kDifferingShare));
    EXPECT_FALSE(engine::ComparePictures(a, engine::Bitmap(40, 20), kTolerance).sameSize);
}

}  // namespace
}  // namespace e2e
