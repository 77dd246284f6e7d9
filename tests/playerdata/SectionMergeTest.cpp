// Field merges of the nine sections, each case checked in both directions
// unless the rule is asymmetric by design.

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "support/TestSupport.h"

using namespace zelto;

using namespace savetest;

namespace {

// The rows used with this fixture read as label, first save, second save, expected result. The
// expected texts hold the complete merged section, so a member that a merge adds or drops shows up
// as well as a wrong value.
class SectionMerge : public StoreFixture {};

TEST_F(SectionMerge, Progress) {
    // The place in the game is compared from the outside in: ci first, then pzi, then phi. A
    // winner brings its lower indices along, so 3/0/0 against 2/9/4 stays 3/0/0; a maximum taken
    // per field would give 3/9/4, a place that neither save had reached. The lock is a second
    // group with its own rule: the higher thci brings its thcst, 5 with 900 beating 4 with 300,
    // and only equal chapters compare starts, where min(500.5, 300) gives 300.
    ExpectMerges(store.progress,
                 {
                     {"further chapter wins with its own puzzle and phrase", R"({"ci":3,"pzi":0,"phi":0})",
                      R"({"ci":2,"pzi":9,"phi":4})", R"({"ci":3,"pzi":0,"phi":0})"},
                     {"same chapter: further puzzle wins with its phrase", R"({"ci":2,"pzi":5,"phi":1})",
                      R"({"ci":2,"pzi":6,"phi":0})", R"({"ci":2,"pzi":6,"phi":0})"},
                     {"same puzzle: further phrase", R"({"ci":2,"pzi":5,"phi":1})", R"({"ci":2,"pzi":5,"phi":3})",
                      R"({"ci":2,"pzi":5,"phi":3})"},
                     {"missing indices count as 0", R"({})", R"({"phi":2})", R"({"ci":0,"pzi":0,"phi":2})"},
                     {"same locked chapter keeps the earlier start", R"({"thci":4,"thcst":500.5})",
                      R"({"thci":4,"thcst":300})", R"({"ci":0,"pzi":0,"phi":0,"thci":4,"thcst":300})"},
                     {"higher locked chapter wins its pair", R"({"thci":5,"thcst":900})", R"({"thci":4,"thcst":300})",
                      R"({"ci":0,"pzi":0,"phi":0,"thci":5,"thcst":900})"},
                     {"a lock on one side only is taken", R"({"ci":1})", R"({"thci":4,"thcst":300})",
                      R"({"ci":1,"pzi":0,"phi":0,"thci":4,"thcst":300})"},
                     {"a start without a chapter meets a chapter without a start", R"({"thcst":300})", R"({"thci":2})",
                      R"({"ci":0,"pzi":0,"phi":0,"thci":2,"thcst":300})"},
                     {"members of other versions survive", R"({"new":1,"both":"a"})", R"({"both":"b","other":[1]})",
                      R"({"ci":0,"pzi":0,"phi":0,"new":1,"both":"b","other":[1]})"},
                 });
}

TEST_F(SectionMerge, Currency) {
    // Each counter takes its larger value first, and the spent counters are then limited to the
    // merged earned ones. In the second row cos becomes max(50, 70) = 70 and is cut to coe = 50,
    // and cls goes from 5 to 3. Without the cut the result would show more spent than was ever
    // earned. Counters missing on both sides are written as 0.
    ExpectMerges(store.currency,
                 {
                     {"larger counters", R"({"coe":100,"cos":40})", R"({"coe":80,"cos":90})",
                      R"({"coe":100,"cos":90,"cle":0,"cls":0,"cpe":0,"cps":0,"bc":0})"},
                     {"spent capped by earned", R"({"coe":50,"cos":50,"cle":3,"cls":5})", R"({"coe":30,"cos":70})",
                      R"({"coe":50,"cos":50,"cle":3,"cls":3,"cpe":0,"cps":0,"bc":0})"},
                     {"bonus count and powerups", R"({"cpe":2,"cps":1,"bc":4})", R"({"cpe":5,"cps":2,"bc":3})",
                      R"({"coe":0,"cos":0,"cle":0,"cls":0,"cpe":5,"cps":2,"bc":4})"},
                 });
}

TEST_F(SectionMerge, Purchases) {
    // The two members treat absence differently: aft is written as 0 when neither side has it,
    // while pc appears only if a side brought a list. The joined list keeps the order of first
    // appearance, so "p1,p2" and "p2,p3" give "p1,p2,p3".
    ExpectMerges(
        store.purchases,
        {
            {"later ad-free end", R"({"aft":100.5})", R"({"aft":99})", R"({"aft":100.5})"},
            {"no lists on either side stay without one", R"({})", R"({})", R"({"aft":0})"},
            {"lists joined without repeats", R"({"pc":"p1,p2"})", R"({"pc":"p2,p3"})", R"({"aft":0,"pc":"p1,p2,p3"})"},
            {"a list on one side only", R"({"pc":"classic_12"})", R"({"aft":7})", R"({"aft":7,"pc":"classic_12"})"},
            {"repeats inside one list are dropped", R"({"pc":"a,a"})", R"({"pc":"a"})", R"({"aft":0,"pc":"a"})"},
        });
}

TEST_F(SectionMerge, DailyPuzzles) {
    // Month masks are joined bit by bit, 5 | 6 = 7, so a day set on either side stays set. ldp and
    // ldpi belong together: the later ldp wins even with the smaller phrase, 0 over 2, and the
    // phrases are compared only when the dates are equal.
    ExpectMerges(store.dailyPuzzles,
                 {
                     {"month masks ORed, one-sided months kept", R"({"2024_3":5,"b2024_3":1})",
                      R"({"2024_3":6,"2024_4":8})", R"({"2024_3":7,"b2024_3":1,"2024_4":8,"ldp":0,"ldpi":0})"},
                     {"later viewed date wins with its phrase", R"({"ldp":638456256000000000,"ldpi":2})",
                      R"({"ldp":638457984000000000,"ldpi":0})", R"({"ldp":638457984000000000,"ldpi":0})"},
                     {"same date takes the larger phrase", R"({"ldp":638456256000000000,"ldpi":1})",
                      R"({"ldp":638456256000000000,"ldpi":3})", R"({"ldp":638456256000000000,"ldpi":3})"},
                     {"never viewed on either side", R"({})", R"({})", R"({"ldp":0,"ldpi":0})"},
                 });
}

// One bad month does not cost the player the others. The server's -1 is no usable mask, so 2024_3
// keeps the local 5 and an error is logged, while 2024_4 still merges to 1 | 2 = 3.
TEST_F(SectionMerge, DailyPuzzleEntryThatCannotBeReadKeepsItsLocalValue) {
    testsupport::LogCapture log;
    const auto got = MergeTexts(store.dailyPuzzles, R"({"2024_3":5,"2024_4":1})", R"({"2024_3":-1,"2024_4":2})");
    ASSERT_TRUE(got);
    EXPECT_EQ((*got)["2024_3"], 5);
    EXPECT_EQ((*got)["2024_4"], 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DailyPuzzleDataValue::Merge()"));
}

TEST_F(SectionMerge, EventsTokensHintsAndTimers) {
    // Events are keyed by id and nothing is filled in: an id found on one side is copied, and a
    // shared id takes the larger progress.
    ExpectMerges(store.specialEvents, {
                                          {"larger progress, one-sided events kept", R"({"special_1":4,"special_2":1})",
                                           R"({"special_1":3,"x":2})", R"({"special_1":4,"special_2":1,"x":2})"},
                                      });
    // 2147483648 is bit 31, the top bit of an unsigned 32-bit mask. Read as a signed 32-bit number
    // it would turn negative, so the second row pins the unsigned reading.
    ExpectMerges(store.tokenUnlocks,
                 {
                     {"masks ORed", R"({"set_a":5})", R"({"set_a":6,"set_b":1})", R"({"set_a":7,"set_b":1})"},
                     {"the highest bit survives", R"({"s":2147483648})", R"({"s":1})", R"({"s":2147483649})"},
                 });
    // htc is on neither side and still comes out as 0, unlike an event id, which has no default.
    ExpectMerges(store.hints, {
                                  {"larger counts and flags", R"({"hu":3,"htp":1})", R"({"hu":5,"pu":2})",
                                   R"({"hu":5,"pu":2,"htc":0,"htp":1})"},
                              });
    // The rule depends on the key: fl and the uv_ dates keep the smaller value, lfc the larger.
    // Zero means "not set", which matters for the keys that keep the smaller value, since a plain
    // minimum of 0 and 20 would lose the real date.
    ExpectMerges(
        store.timers,
        {
            {"first launch keeps the earlier date", R"({"fl":638500000000000000})", R"({"fl":638400000000000000})",
             R"({"fl":638400000000000000})"},
            {"free coins keep the later date", R"({"lfc":638500000000000000})", R"({"lfc":638400000000000000})",
             R"({"lfc":638500000000000000})"},
            {"version dates keep the earlier date", R"({"uv_1.2":30})", R"({"uv_1.2":10})", R"({"uv_1.2":10})"},
            {"zero yields to a set date", R"({"fl":0,"lfc":0})", R"({"fl":20,"lfc":30})", R"({"fl":20,"lfc":30})"},
            {"server-only key added", R"({})", R"({"uv_2.0":5})", R"({"uv_2.0":5})"},
        });
}

// The local text is readable in every row, so the exception comes from the server's value.
// 4294967306 is 2^32 + 10 and would wrap to 10 in 32 bits, 4294967296 would wrap to 0, and
// -2147483649 is one below the smallest signed 32-bit value. The other rows have the wrong kind of
// value: a fraction, a text, a boolean, or a number where a list text belongs.
TEST_F(SectionMerge, ValuesOutOfRangeFailTheSectionMerge) {
    // A wrapped number would turn a huge counter into a small or negative one.
    const struct {
        const DataValue& section;
        const char* local;
        const char* server;
    } cases[] = {
        {store.currency, R"({"coe":10})", R"({"coe":4294967306})"},
        {store.hints, R"({"hu":1})", R"({"hu":-2147483649})"},
        {store.tokenUnlocks, R"({"s":1})", R"({"s":-1})"},
        {store.tokenUnlocks, R"({"s":1})", R"({"s":4294967296})"},
        {store.specialEvents, R"({"e":1})", R"({"e":2.5})"},
        {store.timers, R"({"fl":1})", R"({"fl":"soon"})"},
        {store.progress, R"({"ci":1})", R"({"ci":true})"},
        {store.purchases, R"({"pc":"a"})", R"({"pc":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section.key()) + " " + c.server);
        EXPECT_THROW(MergeTexts(c.section, c.local, c.server), SaveReadError);
    }
}

}  // namespace
