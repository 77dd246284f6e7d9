#include <gtest/gtest.h>

#include "core/model/ModelCast.h"
#include "core/model/TileModel.h"

namespace {

using Tarnwick::ZeltoCore::ModelCast;
using Tarnwick::ZeltoCore::TileModel;

class Letter : public TileModel {};
class FancyLetter : public Letter {};
class Blank : public TileModel {};

// The exact class casts at once, a class derived from it still casts, and
// another class or null gives null.
TEST(ModelCastTest, CastsTheExactClassTheDerivedOnesAndNothingElse) {
    Letter letter;
    FancyLetter fancy;
    Blank blank;
    TileModel* tiles[] = {&letter, &fancy, &blank};
    EXPECT_EQ(ModelCast<Letter>(tiles[0]), &letter);
    EXPECT_EQ(ModelCast<Letter>(tiles[1]), static_cast<Letter*>(&fancy));
    EXPECT_EQ(ModelCast<Letter>(tiles[2]), nullptr);
    EXPECT_EQ(ModelCast<const Letter>(static_cast<const TileModel*>(&letter)), &letter);
    EXPECT_EQ(ModelCast<Letter>(static_cast<TileModel*>(nullptr)), nullptr);
}

}  // namespace
