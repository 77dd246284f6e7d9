/*
 * Tests how words are cut into pieces, at three levels. SliceOnce cuts one word with no rules
 * applied, ZLXPortionSlicer::Slice cuts a list of words and cuts again where a rule refuses, and
 * ZLXPuzzleGenerator::Generate also validates the whole phrase and may give nothing. Randomness
 * comes from a seed, so a test either runs many seeds and collects the cuts, or installs
 * distributions with a single length, which leaves little more than the side of the cut to chance.
 * Settings have to be installed before slicing, and the fixture resets them after each test.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "gameplay/generator/SliceText.h"
#include "gameplay/generator/ZLXPortionSlicer.h"
#include "gameplay/generator/ZLXPuzzleGenerator.h"
#include "support/TestSupport.h"

using namespace zelto;

using Fragments = std::vector<std::string>;

namespace {

// Sorting drops the order of the pieces, since the same lengths can be laid from either end of the
// word: HOU|SE and HO|USE both give 2, 3.
std::vector<std::size_t> SortedLengths(const Fragments& fragments) {
    std::vector<std::size_t> lengths;
    for (const auto& f : fragments) lengths.push_back(SliceText::Length(f));
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

// Puts no separator between the pieces, so the result equals the word only if no character was
// lost, doubled or moved.
std::string Join(const Fragments& fragments) {
    std::string text;
    for (const auto& f : fragments) text += f;
    return text;
}

Fragments Texts(const std::vector<ZLXPortionSlicer::SliceFragment>& word) {
    Fragments texts;
    for (const auto& f : word) texts.push_back(f.fragment);
    return texts;
}

// Starts a new generator from the seed for each call, so a result depends on the arguments, the
// installed settings and the debug flag, not on earlier calls.
Fragments SliceOnce(const std::string& word, std::uint64_t seed, bool isToken = false, bool easy = false,
                    bool small = false, bool* single = nullptr) {
    engine::Random random(seed);
    // SliceAnswer reports through a reference, so a variable is needed even when the caller does
    // not ask for the flag.
    bool singleByLeftOver = false;
    Fragments fragments = ZLXPortionSlicer::SliceAnswer(word, random, isToken, singleByLeftOver, easy, small);
    if (single) *single = singleByLeftOver;
    return fragments;
}

class PortionSlicerTest : public testsupport::GeneratorConfigTest {};

}  // namespace

// Easy slicing cuts a word of up to 7 characters in halves and a longer one in
// thirds, from either side, and lets rules pass that a normal slicing refuses.
TEST_F(PortionSlicerTest, EasySlicingCutsIntoHalvesOrThirdsFromEitherSide) {
    struct Case {
        std::string word;
        std::vector<std::size_t> lengths;
    };
    // ELEPHANT has 8 characters, so it is cut in thirds: 3 and 3, with 2 remaining. BLACKBIRDS
    // with 10 gives 4, 4 and 2. AN is too short to be cut in easy mode as well.
    const std::vector<Case> cases = {
        {"WALKING", {3, 4}}, {"ELEPHANT", {2, 3, 3}}, {"MOUSE", {2, 3}}, {"BLACKBIRDS", {2, 4, 4}}, {"AN", {2}},
    };
    for (const auto& c : cases) {
        // The sorted lengths hide which side the short piece is on, so the length of the first
        // piece is gathered over all seeds.
        std::set<std::size_t> firstLengths;
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            const Fragments fragments = SliceOnce(c.word, seed, false, true);
            EXPECT_EQ(Join(fragments), c.word);
            EXPECT_EQ(SortedLengths(fragments), c.lengths) << c.word << " seed " << seed;
            firstLengths.insert(SliceText::Length(fragments.front()));
        }
        // A word left whole or cut into equal pieces looks the same from both sides and proves
        // nothing here.
        if (c.lengths.size() > 1 && c.lengths.front() != c.lengths.back()) {
            EXPECT_GT(firstLengths.size(), 1u) << c.word << " is always cut from the same side";
        }
    }

    // Without rules "WAL|KING" and "WALK|ING" both come out; the rules would refuse "ING".
    std::set<Fragments> cuts;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        engine::Random random(seed);
        // A set keeps each different cut once; 40 seeds have to turn up both of them and no third.
        cuts.insert(Texts(ZLXPortionSlicer::Slice({"WALKING"}, "", true, false, false, random)[0]));
    }
    EXPECT_EQ(cuts, (std::set<Fragments>{{"WAL", "KING"}, {"WALK", "ING"}}));
}

TEST_F(PortionSlicerTest, WordsOfOneOrTwoLettersAreNeverCut) {
    // Length 1 asks for single letters, so a word that stays whole does so because it is short.
    // GO, counts as two letters in spite of its comma.
    Install(Fixed(1));
    for (const std::string word : {"A", "AN", "GO,", "'O", "I!"}) {
        for (std::uint64_t seed = 0; seed < 20; ++seed) EXPECT_EQ(SliceOnce(word, seed), Fragments{word});
    }
}

// Punctuation is not counted and stays with the letters beside it.
TEST_F(PortionSlicerTest, PunctuationRidesWithTheLettersBesideIt) {
    Install(Fixed(2));
    // Three letters with length 2 give a pair and a single, from either side. The comma stays with
    // G both times and is not counted as a letter.
    std::set<Fragments> twos;
    for (std::uint64_t seed = 0; seed < 40; ++seed) twos.insert(SliceOnce("DOG,", seed));
    EXPECT_EQ(twos, (std::set<Fragments>{{"DO", "G,"}, {"D", "OG,"}}));

    Install(Fixed(1));
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        // Three letters make three pieces, not four, and there is only one possible cut, so the
        // side does not matter.
        EXPECT_EQ(SliceOnce("DOG,", seed), (Fragments{"D", "O", "G,"}));
        const Fragments dont = SliceOnce("DON'T", seed);
        EXPECT_EQ(Join(dont), "DON'T");
        // Four letters make four pieces. The test leaves open which neighbour takes the apostrophe
        // and checks only the count and the joined text.
        EXPECT_EQ(dont.size(), 4u) << Join(dont);
    }
    // A word of punctuation alone stays whole.
    EXPECT_EQ(SliceOnce("&", 1), Fragments{"&"});
}

// Characters are code points: a letter outside ASCII is one tile.
TEST_F(PortionSlicerTest, LettersOutsideAsciiCountAsOneCharacter) {
    Install(Fixed(1));
    const Fragments fragments = SliceOnce("ÉTÉ", 3);
    // The accented letter takes two bytes in UTF-8, so counting bytes would not give three lengths
    // of 1.
    EXPECT_EQ(SortedLengths(fragments), (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(Join(fragments), "ÉTÉ");
}

// The distribution follows the word's size, the token flag and the small-phrase flag.
TEST_F(PortionSlicerTest, TheDistributionFollowsWordSizeTokenAndSmallPhrase) {
    // The lists get different lengths so that the result tells which one was used. HOUSE in a
    // small phrase is cut by 2 into 2, 2 and 1; as a token it is cut by 4 into 4 and 1.
    auto s = Fixed(1);
    s.pieceSizeDistributionSmallPhrase = {2};
    s.tokenSizeDistribution = {4};
    s.bigWordSizeDistribution = {3};
    s.bigWordSizeDistributionSmallPhrase = {4};
    s.bigTokenSizeDistribution = {6};
    s.hugeWordSizeDistribution = {5};
    Install(s);
    struct Case {
        std::string word;
        bool isToken;
        bool small;
        std::vector<std::size_t> lengths;
    };
    // ELEPHANTS, with 9 letters, uses the big-word lists, and as a token it is cut by 6 into 6 and
    // 3. For EXTRAVAGANZA the small-phrase flag changes nothing, but the token flag does: 6 and 6
    // in place of 5, 5 and 2. The token's list thus goes before the one for huge words.
    const std::vector<Case> cases = {
        {"HOUSE", false, false, {1, 1, 1, 1, 1}}, {"HOUSE", false, true, {1, 2, 2}},
        {"HOUSE", true, false, {1, 4}},           {"HOUSE", true, true, {1, 4}},
        {"ELEPHANTS", false, false, {3, 3, 3}},   {"ELEPHANTS", false, true, {1, 4, 4}},
        {"ELEPHANTS", true, false, {3, 6}},       {"EXTRAVAGANZA", false, false, {2, 5, 5}},
        {"EXTRAVAGANZA", false, true, {2, 5, 5}}, {"EXTRAVAGANZA", true, false, {6, 6}},
    };
    for (const auto& c : cases) {
        // One seed is enough, because each list holds one length and sorting removes the side of
        // the cut.
        EXPECT_EQ(SortedLengths(SliceOnce(c.word, 5, c.isToken, false, c.small)), c.lengths)
            << c.word << (c.isToken ? " token" : "") << (c.small ? " small" : "");
    }
}

TEST_F(PortionSlicerTest, ASingleLetterLeftOverIsReported) {
    // Cutting by 2 leaves one letter over in CAT (2+1) and HOUSE (2+2+1), but none in CATS (2+2).
    // GO is not cut at all.
    Install(Fixed(2));
    struct Case {
        std::string word;
        bool single;
    };
    for (const Case& c : std::vector<Case>{{"CAT", true}, {"CATS", false}, {"HOUSE", true}, {"GO", false}}) {
        // Starts as the opposite of the expected value, so the check cannot pass on a value that
        // was never written.
        bool single = !c.single;
        SliceOnce(c.word, 9, false, false, false, &single);
        EXPECT_EQ(single, c.single) << c.word;
    }
    // A length drawn as 1 is no left-over.
    Install(Fixed(1));
    bool single = true;
    SliceOnce("CAT", 9, false, false, false, &single);
    EXPECT_FALSE(single);
}

TEST_F(PortionSlicerTest, ForcingManySinglesCutsMostlySingleLetters) {
    Install(Fixed(4));
    // The slicer is run anew on each call, so the same lambda measures the cuts with the debug
    // flag off and then on.
    auto singles = [] {
        int count = 0;
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            // The comparison adds 1 for a piece of one letter and 0 otherwise.
            for (const auto& f : SliceOnce("BLACKBIRD", seed)) count += SliceText::Length(f) == 1;
        }
        return count;
    };
    EXPECT_EQ(singles(), 50);  // 4, 4 and the 1 left over
    DebugFlags::FORCE_SLICING_MANY_SINGLES = true;
    // More than 100 over 50 words means over two single letters a word on average, against exactly
    // one before. The fixture's TearDown clears the flag for later tests.
    EXPECT_GT(singles(), 100);
}

// With the roll above 70 the rule against long first pieces is not tested for
// any word; at 70 or below it usually forces a new cut.
TEST_F(PortionSlicerTest, TheRollDecidesWhetherTheFirstPieceRuleApplies) {
    // HOUSE can now come out only as HOU|SE or HO|USE, and only the first of these has a long
    // first piece.
    Install(Fixed(3));
    int highRolls = 0;
    int highLongStarts = 0;
    int lowRolls = 0;
    int lowLongStarts = 0;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        // Repeats the draws that Slice makes from the same seed: first the roll, then the first
        // cut. The order matters, because drawing in another order would give other numbers and
        // another cut.
        engine::Random probe(seed);
        const int roll = probe.Range(0, 100);
        bool single = false;
        const Fragments first = ZLXPortionSlicer::SliceAnswer("HOUSE", probe, false, single, false, false);

        // The probe has already moved on, so Slice gets its own generator starting from the same
        // seed.
        engine::Random random(seed);
        const Fragments cut = Texts(ZLXPortionSlicer::Slice({"HOUSE"}, "", false, false, false, random)[0]);
        const bool longStart = SliceText::Length(cut.front()) > 2;
        if (roll > 70) {
            ++highRolls;
            highLongStarts += longStart;
            // With no rule to refuse it, the first cut has to be the final one.
            EXPECT_EQ(cut, first) << "seed " << seed;  // no rule refuses HOU|SE or HO|USE
        } else {
            ++lowRolls;
            lowLongStarts += longStart;
        }
    }
    // Both groups have to be large enough before the shares below mean anything.
    ASSERT_GT(highRolls, 50);
    ASSERT_GT(lowRolls, 200);
    // Cuts from the right and from the left both occur, so a good part of the words should start
    // with HOU when the rule is off.
    EXPECT_GT(highLongStarts, highRolls / 4);
    // A few long starts are allowed at low rolls, since a rule whose attempts run out is passed
    // over and the last cut stays.
    EXPECT_LT(lowLongStarts, lowRolls / 10);
}

// A rule that can never pass uses up its attempts and is passed over; the walk
// ends and the word keeps its last cut.
TEST_F(PortionSlicerTest, ARuleThatNeverPassesIsPassedOverAndTheWalkEnds) {
    // Twelve letters cut by 6 always make two pieces, which is too few for a word of that size
    // however often it is cut again.
    Install(Fixed(6));
    testsupport::LogCapture log;
    engine::Random random(11);
    const auto cut = ZLXPortionSlicer::Slice({"EXTRAVAGANZA", "GO"}, "", false, false, false, random);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(Texts(cut[0]).size(), 2u);
    EXPECT_EQ(Join(Texts(cut[0])), "EXTRAVAGANZA");
    // The second word shows that the walk went on after the rule was given up.
    EXPECT_EQ(Texts(cut[1]), Fragments{"GO"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "BIG WORD - TOO FEW PIECES EXTRAV|AGANZA|"));
}

// Under the rules, the cuts of the shipped distributions keep to them.
TEST_F(PortionSlicerTest, RandomCutsKeepTheRules) {
    // The words are picked to strain the rules: long ones for the least number of pieces, SINGING
    // and MORNING for the ING endings, and words with an apostrophe, comma or exclamation mark for
    // lone punctuation.
    const std::vector<std::string> words = {"BREAKFAST", "SINGING",   "EXTRAORDINARY", "DON'T", "YOU,",
                                            "HELLO!",    "WONDERFUL", "KINGS",         "A",     "MORNING"};
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        engine::Random random(seed);
        const auto cut = ZLXPortionSlicer::Slice(words, "", false, false, false, random);
        ASSERT_EQ(cut.size(), words.size());
        for (std::size_t w = 0; w < words.size(); ++w) {
            const Fragments f = Texts(cut[w]);
            const std::size_t n = SliceText::Length(words[w]);
            // Names the word, the seed and the text, so that a failure can be repeated.
            const std::string where = words[w] + " seed " + std::to_string(seed) + ": " + Join(f);
            EXPECT_EQ(Join(f), words[w]) << where;
            EXPECT_LE(f.size(), 5u) << where;
            // A word of 8 letters or more needs three pieces, and one of 11 or more needs four.
            // BREAKFAST with 9 falls under the first bound only, EXTRAORDINARY with 13 under both.
            if (n >= 8) {
                EXPECT_GE(f.size(), 3u) << where;
            }
            if (n >= 11) {
                EXPECT_GE(f.size(), 4u) << where;
            }
            for (std::size_t i = 1; i < f.size(); ++i)
                EXPECT_FALSE(SliceText::Length(f[i - 1]) == 1 && SliceText::Length(f[i]) == 1) << where;
            // Needed for the index of the last piece but one; a word left whole has no such piece.
            if (f.size() > 1) {
                EXPECT_NE(f.back(), "ING") << where;
                EXPECT_FALSE(f[f.size() - 2] == "IN" && f.back() == "G") << where;
                EXPECT_FALSE(f[f.size() - 2] == "I" && f.back() == "NG") << where;
            }
            for (const auto& fragment : f) EXPECT_TRUE(fragment != "," && fragment != "!" && fragment != "'") << where;
        }
    }
}

TEST_F(PortionSlicerTest, OnlyTheFirstOccurrenceOfTheTokenWordIsTheTokenWord) {
    engine::Random random(2);
    // The token word stands in the list twice, so comparing the text alone would mark both.
    const auto cut = ZLXPortionSlicer::Slice({"SNOW", "ON", "SNOW"}, "SNOW", false, false, false, random);
    ASSERT_EQ(cut.size(), 3u);
    for (const auto& f : cut[0]) EXPECT_TRUE(f.isToken);
    for (const auto& f : cut[1]) EXPECT_FALSE(f.isToken);
    // The last SNOW keeps its text as its word but is an ordinary word in all else.
    for (const auto& f : cut[2]) {
        EXPECT_FALSE(f.isToken);
        EXPECT_EQ(f.word, "SNOW");
        EXPECT_FALSE(f.bubble);
    }

    // The same holds for a fixed slicing, where the words are compared without their bars.
    const auto forced = ZLXPortionSlicer::ForceSlice("SN|OW ON SNO|W", "SNOW");
    ASSERT_EQ(forced.size(), 3u);
    EXPECT_TRUE(forced[0][0].isToken);
    EXPECT_FALSE(forced[2][0].isToken);
}

TEST_F(PortionSlicerTest, AFixedSlicingIsFollowedExactly) {
    // Bars cut, spaces part the words, and angle brackets mark a piece as bubbled without becoming
    // part of its fragment.
    const auto cut = ZLXPortionSlicer::ForceSlice("GO|OD <MO>|RNING", "");
    ASSERT_EQ(cut.size(), 2u);
    ASSERT_EQ(cut[0].size(), 2u);
    ASSERT_EQ(cut[1].size(), 2u);
    EXPECT_EQ(cut[0][0].fragment, "GO");
    EXPECT_EQ(cut[0][1].fragment, "OD");
    EXPECT_EQ(cut[0][0].word, "GOOD");
    EXPECT_FALSE(cut[0][0].bubble);
    EXPECT_EQ(cut[1][0].fragment, "MO");
    EXPECT_TRUE(cut[1][0].bubble);
    EXPECT_EQ(cut[1][1].fragment, "RNING");
    EXPECT_FALSE(cut[1][1].bubble);
    EXPECT_EQ(cut[1][1].word, "<MO>RNING");  // the word keeps everything but the cuts

    // The generator returns a fixed slicing unvalidated, whatever the seed.
    const auto fixed = ZLXPuzzleGenerator::Generate("WALKS", "", 1, false, false, false, {"WALKS"}, "WALK|S");
    // WALK|S ends in a lone S, which validation would refuse in a random cut.
    ASSERT_TRUE(fixed);
    EXPECT_EQ(Texts((*fixed)[0]), (Fragments{"WALK", "S"}));
}

TEST_F(PortionSlicerTest, TheSameSeedGivesTheSameCut) {
    const std::vector<std::string> answers = {"EVERY", "SNOWMAN", "NEEDS", "A", "CARROT", "NOSE"};
    // Zero and a negative seed are included, as the generator takes a signed seed.
    for (int seed : {0, 17, 123456, -5}) {
        const auto a = ZLXPuzzleGenerator::Generate("x", "SNOWMAN", seed, false, false, false, answers, "");
        const auto b = ZLXPuzzleGenerator::Generate("x", "SNOWMAN", seed, false, false, false, answers, "");
        // Checked before the comparison, since two empty results would have no cuts to read.
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->size(), b->size());
        for (std::size_t w = 0; w < a->size(); ++w) EXPECT_EQ(Texts((*a)[w]), Texts((*b)[w]));
    }
}

TEST_F(PortionSlicerTest, APhraseWithNoValidCutGivesNoneAfterTheAttempts) {
    Install(Fixed(1));
    testsupport::LogCapture log;
    // Every cut of CATS into single letters ends in a lone S.
    EXPECT_FALSE(ZLXPuzzleGenerator::Generate("CATS", "", 4, false, false, false, {"CATS"}, ""));
    // Counted, not just looked for: the failed attempts together give one warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No solution found for puzzle: CATS"), 1);
    // As the token word it may end in S.
    EXPECT_TRUE(ZLXPuzzleGenerator::Generate("CATS", "CATS", 4, false, false, false, {"CATS"}, ""));
}
