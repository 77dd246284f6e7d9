/*
 * Tests the slicer's rules one at a time on hand-written cuts, then the check made on a whole cut
 * phrase. No random slicing happens here: fragments go straight into Criterion::Check or, wrapped
 * by Cut, into ZLXPuzzleSolver::Validate. The fixture installs default settings before each test,
 * and the piece limits are read from them. A Criterion keeps state between calls, since Check
 * spends an attempt and can set valid, so tests build new rules or call Reset.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "gameplay/generator/Criterion.h"
#include "gameplay/generator/ZLXPuzzleSolver.h"
#include "support/TestSupport.h"

using namespace zelto;

using Fragments = std::vector<std::string>;

namespace {
class CriterionTest : public testsupport::GeneratorConfigTest {};

// Only the fragment text differs between entries; the other fields are the same for all. The
// verdicts on Validate therefore rest on the answers, the token and the fragments alone.
ZLXPortionSlicer::CutPhrase Cut(const std::vector<Fragments>& words) {
    ZLXPortionSlicer::CutPhrase cut;
    for (const auto& word : words) {
        std::vector<ZLXPortionSlicer::SliceFragment> entry;
        for (const auto& f : word) entry.push_back({"", f, false, false});
        cut.push_back(entry);
    }
    return cut;
}
}  // namespace

TEST_F(CriterionTest, EachRuleRefusesWhatItNames) {
    // One row is one call of Check. The rows come in pairs or groups around a limit: five pieces
    // pass and six do not, and a huge word in three pieces fails while four pass. An uncut word
    // passes the rows for huge words, three-letter starts and ING, so those rules bear only on
    // words that were really cut.
    struct Case {
        const char* type;
        Fragments fragments;
        // Tells Check that a single letter was left over by the slicing. CA|T is refused with it
        // and passes without it.
        bool single;
        bool big;
        // Separate from big: the row EXTRAVA|GANZA sets huge alone and the big-word rule still
        // refuses its two pieces.
        bool huge;
        bool passes;
    };
    const std::vector<Case> cases = {
        {Criterion::MAX_PIECES, {"A", "B", "C", "D", "E"}, false, false, false, true},
        {Criterion::MAX_PIECES, {"A", "B", "C", "D", "E", "F"}, false, false, false, false},
        {Criterion::NO_ADJACENT_SINGLES, {"A", "BC", "D"}, false, false, false, true},
        {Criterion::NO_ADJACENT_SINGLES, {"AB", "C", "D"}, false, false, false, false},
        {Criterion::MIN_PIECES_HUGE_WORD, {"EXTRA", "VAGA", "NZA"}, false, true, true, false},
        {Criterion::MIN_PIECES_HUGE_WORD, {"EX", "TRA", "VAGA", "NZA"}, false, true, true, true},
        {Criterion::MIN_PIECES_HUGE_WORD, {"EXTRAVAGANZA"}, false, true, true, true},
        {Criterion::MIN_PIECES_BIG_WORD, {"ELEPH", "ANT"}, false, true, false, false},
        {Criterion::MIN_PIECES_BIG_WORD, {"EXTRAVA", "GANZA"}, false, false, true, false},
        {Criterion::MIN_PIECES_BIG_WORD, {"EL", "EPH", "ANT"}, false, true, false, true},
        {Criterion::MIN_PIECES_BIG_WORD, {"HOU", "SE"}, false, false, false, true},
        {Criterion::NO_3_LETTER_STARTS, {"HOU", "SE"}, false, false, false, false},
        {Criterion::NO_3_LETTER_STARTS, {"HO", "USE"}, false, false, false, true},
        {Criterion::NO_3_LETTER_STARTS, {"HOUSE"}, false, false, false, true},
        {Criterion::NO_ING_PIECES, {"SING", "ING"}, false, false, false, false},
        {Criterion::NO_ING_PIECES, {"SING", "IN", "G"}, false, false, false, false},
        {Criterion::NO_ING_PIECES, {"SIN", "GI", "NG"}, false, false, false, true},
        {Criterion::NO_ING_PIECES, {"SINGI", "NG"}, false, false, false, true},
        {Criterion::NO_ING_PIECES, {"SING", "I", "NG"}, false, false, false, false},
        {Criterion::NO_ING_PIECES, {"ING"}, false, false, false, true},
        {Criterion::NO_PUNCTUATION_SINGLE, {"DO", "G", ","}, false, false, false, false},
        {Criterion::NO_PUNCTUATION_SINGLE, {"DO", "G,"}, false, false, false, true},
        {Criterion::NO_FINAL_SINGLE, {"CA", "T"}, true, false, false, false},
        {Criterion::NO_FINAL_SINGLE, {"CA", "T"}, false, false, false, true},
        {Criterion::NO_FINAL_SINGLE, {"A"}, true, false, false, true},
        {"someOtherRule", {"A", "B"}, true, true, true, true},
    };
    for (const auto& c : cases) {
        // A new rule for each row, because Check changes both valid and attempts.
        Criterion rule(c.type, 3, 100);
        EXPECT_EQ(rule.Check(c.fragments, c.single, c.big, c.huge), c.passes)
            << c.type << " " << Criterion::FragmentsToString(c.fragments);
        EXPECT_EQ(rule.valid, c.passes);
        // Three attempts less one call leaves two, whether the cut passed or not.
        EXPECT_EQ(rule.attempts, 2);
    }
}

TEST_F(CriterionTest, LimitsComeFromTheConfiguration) {
    auto s = Fixed(2);
    s.maxPieces = 2;
    s.minPiecesBigWord = 4;
    // Installed before the rules are built, so both work under the changed limits.
    Install(s);
    Criterion maxPieces(Criterion::MAX_PIECES, 1, 100);
    // Three pieces are within the default maximum of five, so only the installed limit of 2 can
    // refuse them.
    EXPECT_FALSE(maxPieces.Check({"A", "BC", "D"}, false, false, false));
    Criterion minBig(Criterion::MIN_PIECES_BIG_WORD, 1, 100);
    // The same cut passes in the table above, where three pieces are enough; a minimum of 4 turns
    // it down.
    EXPECT_FALSE(minBig.Check({"EL", "EPH", "ANT"}, false, true, false));
}

TEST_F(CriterionTest, ResetRestoresTheBudgetAndClearsValid) {
    Criterion rule(Criterion::NO_3_LETTER_STARTS, 5, 70);
    EXPECT_TRUE(rule.Check({"HO", "USE"}, false, false, false));
    EXPECT_FALSE(rule.Check({"HOU", "SE"}, false, false, false));
    EXPECT_TRUE(rule.valid);  // a failure leaves valid as it was
    // Two calls, one passed and one failed, take the budget from 5 to 3.
    EXPECT_EQ(rule.attempts, 3);
    rule.Reset();
    EXPECT_FALSE(rule.valid);
    EXPECT_EQ(rule.attempts, 5);
    // A bar follows each fragment, the last one too.
    EXPECT_EQ(Criterion::FragmentsToString({"GO", "OD"}), "GO|OD|");
    EXPECT_EQ(Criterion::FragmentsToString({}), "");
}

// A lone final S is refused even with a comma after it, but not in the token word. THE as a piece
// of THERE is refused when THE is an answer too, while the piece AN is accepted beside the answer
// AN. A cut with more or fewer words than the answers also fails, as the two HOUSE rows with
// unequal counts show.
TEST_F(CriterionTest, ValidationRefusesLoneFinalSAndWholeWordPieces) {
    struct Case {
        std::vector<std::string> answers;
        std::string token;
        std::vector<Fragments> cut;
        bool valid;
    };
    const std::vector<Case> cases = {
        {{"CATS", "RUN"}, "", {{"CAT", "S"}, {"R", "UN"}}, false},
        {{"CATS,", "RUN"}, "", {{"CA", "TS,"}, {"R", "UN"}}, true},
        {{"CATS,", "RUN"}, "", {{"CAT", "S,"}, {"R", "UN"}}, false},
        {{"CATS", "RUN"}, "CATS", {{"CAT", "S"}, {"R", "UN"}}, true},
        {{"THERE", "THE"}, "", {{"THE", "RE"}, {"T", "HE"}}, false},
        {{"ANT", "AN"}, "", {{"AN", "T"}, {"AN"}}, true},
        {{"AN", "ANT"}, "", {{"AN"}, {"ANT"}}, false},
        {{"HOUSE"}, "", {{"HOU", "SE"}, {"X"}}, false},
        {{"HOUSE", "BOAT"}, "", {{"HOU", "SE"}}, false},
        {{"THE", "DOG."}, "", {{"T", "HE"}, {"DO", "G."}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(ZLXPuzzleSolver::Validate(c.answers, c.token, Cut(c.cut)), c.valid);
}
