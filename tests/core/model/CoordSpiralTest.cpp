/*
 * Checks Coord's text, JSON and integer arithmetic, and the order in which Spiral visits cells
 * around a centre. Coord takes the row first, so a pair such as {0, 1} in the expected lists is
 * one column to the right. The spiral tests first pin the exact order of the inner rings, then
 * test coverage on larger ones, and last compare jittered spirals with a plain one advanced in
 * step.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/model/Coord.h"
#include "core/model/Spiral.h"
#include "engine/core/Json.h"

using Tarnwick::ZeltoCore::Coord;
using Tarnwick::ZeltoCore::Spiral;

TEST(Coord, TextJsonAndDivision) {
    const Coord c(3, -2);
    EXPECT_EQ(c.ToString(), "3,-2");
    EXPECT_EQ(engine::json::Dump(c.ToJson()), R"({"col":-2,"row":3})");
    auto back = Coord::Parse(c.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, c);

    EXPECT_EQ(Coord(2, 4) / 3, Coord(0, 1));
    // Division truncates toward zero in each component: -7 / 2 gives -3, not -4.
    EXPECT_EQ(Coord(-7, 7) / 2, Coord(-3, 3));
    // Arithmetic wraps instead of overflowing.
    EXPECT_EQ(Coord::max + Coord::one, Coord::min);
}

TEST(Coord, ParseRejectsWhatIsNotTwoInt32s) {
    // The texts cover a missing key on either side, a fraction, a value one above the int32
    // maximum, a string and an array.
    for (const char* text : {R"({"col": 1})", R"({"row": 1})", R"({"col": 1.5, "row": 0})",
                             R"({"col": 2147483648, "row": 0})", R"({"col": "1", "row": 0})", R"([1, 2])"}) {
        auto json = engine::json::Parse(text, "test");
        // The text must be valid JSON, so that the refusal below comes from Coord::Parse and not
        // from the JSON parser.
        ASSERT_TRUE(json) << text;
        EXPECT_FALSE(Coord::Parse(*json)) << text;
    }
}

TEST(Spiral, VisitsRingsInOrder) {
    Spiral spiral(Coord(5, 7));
    std::vector<Coord> got;
    // 25 steps cover the centre and two full rings, 1 + 8 + 16. Subtracting the centre leaves
    // plain offsets.
    for (int i = 0; i < 25; ++i) got.push_back(spiral.Next() - Coord(5, 7));
    const std::vector<Coord> expected = {{0, 0},
                                         // ring 1: axis points, then corners
                                         {0, 1},
                                         {1, 0},
                                         {0, -1},
                                         {-1, 0},
                                         {1, 1},
                                         {1, -1},
                                         {-1, -1},
                                         {-1, 1},
                                         // ring 2: axis points, +1 beside them, -1 beside them, corners
                                         {0, 2},
                                         {2, 0},
                                         {0, -2},
                                         {-2, 0},
                                         {1, 2},
                                         {2, -1},
                                         {-1, -2},
                                         {-2, 1},
                                         {-1, 2},
                                         {2, 1},
                                         {1, -2},
                                         {-2, -1},
                                         {2, 2},
                                         {2, -2},
                                         {-2, -2},
                                         {-2, 2}};
    EXPECT_EQ(got, expected);

    // Reset goes back to the centre, and the next step is again the first point of ring 1, (0, 1)
    // away.
    spiral.Reset();
    EXPECT_EQ(spiral.Next(), Coord(5, 7));
    EXPECT_EQ(spiral.Next(), Coord(5, 8));
}

TEST(Spiral, EachRingCompletesItsSquareWithoutRepeats) {
    Spiral spiral(Coord::zero);
    std::set<std::pair<int, int>> seen;
    for (int k = 0; k <= 16; ++k) {
        // Rings 0 to k fill a square of side 2k + 1, so 9 cells are due after ring 1 and 25 after
        // ring 2. Cells that are all distinct, within distance k and of that number must fill the
        // square.
        const int ringEnd = (2 * k + 1) * (2 * k + 1);
        while (static_cast<int>(seen.size()) < ringEnd) {
            const Coord c = spiral.Next();
            ASSERT_LE(std::max(std::abs(c.row), std::abs(c.col)), k) << "ring " << k;
            // A repeat would not grow the set and the loop might never end, so this must be an
            // ASSERT that leaves the test.
            ASSERT_TRUE(seen.insert({c.row, c.col}).second) << "repeat " << c.ToString();
        }
    }
}

TEST(Spiral, JitterStaysWithinSparsityAndFollowsTheSeed) {
    Spiral plain(Coord(0, 0));
    Spiral a(Coord(0, 0), Coord(2, 3), 77);
    Spiral b(Coord(0, 0), Coord(2, 3), 77);
    Spiral still(Coord(0, 0), Coord(0, 0), 77);
    std::set<int> rowOffsets;
    for (int i = 0; i < 200; ++i) {
        // The plain spiral advances once per round with the others, so the difference below is the
        // jitter alone.
        const Coord base = plain.Next();
        const Coord j = a.Next();
        EXPECT_EQ(j, b.Next());
        EXPECT_EQ(still.Next(), base);
        const Coord d = j - base;
        ASSERT_LE(std::abs(d.row), 2);
        ASSERT_LE(std::abs(d.col), 3);
        rowOffsets.insert(d.row);
    }
    EXPECT_EQ(rowOffsets.size(), 5u);  // every offset in [-2, 2] turns up
}
