// Every section merge over a few hundred random pairs of copies: the result does
// not depend on which copy is local, merging a result with itself changes
// nothing, and a field merge loses no counter, mask bit or list entry.

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/core/Random.h"

using namespace zelto;

using namespace savetest;

namespace {

// Generates random pairs of copies for each section, merges them both ways round and checks the
// results against rules worked out here. RandomCopy builds the copies, Lost looks for data a field
// merge dropped, and Changed looks for differences after a copy is merged with itself. The single
// test first checks symmetry and self-merging, then splits the pairs by reset time: a clear winner
// must come back whole, and the rest must pass the field checks. NEWS may leave such a pair
// undecided.
constexpr int kPairs = 300;

// Small value pools so that ties and overlaps are common.
struct Gen {
    // All copies draw from the one seeded generator, so adding or moving a draw changes every pair
    // after it.
    engine::Random& rng;
    bool Maybe(float p = 0.5f) { return rng.Chance(p); }
    // The upper bound is excluded, as Pick's use of the same range for indexes requires: Small(5)
    // gives 0 to 4.
    int Small(int n) { return rng.Range(0, n); }
    // The reference points into the pool. A braced list lives only to the end of the calling
    // expression, so callers copy the value at once. The pool must not be empty.
    template <typename T>
    const T& Pick(const std::vector<T>& pool) {
        return pool[static_cast<std::size_t>(rng.Range(0, static_cast<int>(pool.size())))];
    }
    // The reset times cover each case of the rule: 0 is no reset, 100, 100.5 and 101 lie within 1
    // s of each other, and 103 is more than 1 s after all of them.
    void Stamps(Dict& d) {
        if (Maybe(0.3f)) d["__ts"] = 1000.0 + Small(50);
        if (Maybe(0.3f)) d["__tr"] = Pick<double>({0.0, 100.0, 100.5, 101.0, 103.0});
    }
    // A member no section knows, in several value types. The merge must keep it and choose the
    // same value whichever copy is local.
    void Foreign(Dict& d) {
        if (Maybe(0.2f)) d["zz"] = Pick<Dict>({Dict(1), Dict(2.5), Dict("a"), Dict("b"), Dict::array({1})});
    }
};

// Members are left out at random, so missing ones are tested as often as ties. A section added to
// the store needs a branch here, or its copies hold nothing but stamps.
Dict RandomCopy(const std::string& section, Gen& g) {
    Dict d = Dict::object();
    const auto counters = [&](std::initializer_list<const char*> keys, int range) {
        for (const char* k : keys)
            if (g.Maybe(0.7f)) d[k] = g.Small(range);
    };
    if (section == "HINTS") {
        counters({"hu", "pu", "htc", "htp"}, 4);
        g.Foreign(d);
    } else if (section == "SPECIALEVENTS") {
        counters({"special_1", "special_2", "special_3"}, 5);
    } else if (section == "DAILYPUZZLES") {
        // The mask keeps 31 bits, one for each day of the longest month.
        for (const char* k : {"2024_1", "2024_2", "b2024_1"})
            if (g.Maybe()) d[k] = g.rng.NextU32() & 0x7fffffffu;
        if (g.Maybe()) d["ldp"] = std::int64_t{g.Small(3)} * 864000000000LL;
        if (g.Maybe()) d["ldpi"] = g.Small(4);
    } else if (section == "TOKENUNLOCKS") {
        for (const char* k : {"set_a", "set_b", "set_c"})
            if (g.Maybe()) d[k] = g.rng.NextU32();
    } else if (section == "PROGRESS") {
        counters({"ci", "pzi", "phi"}, 3);
        if (g.Maybe(0.4f)) d["thci"] = g.Small(3);
        if (g.Maybe(0.4f)) d["thcst"] = g.Pick<double>({10.0, 20.5, 30.0});
        g.Foreign(d);
    } else if (section == "CURRENCY") {
        // Callers never spend more than the balance, so every copy holds spent <= earned
        // (the merge caps an overspent copy; the merge tables cover that).
        for (auto [earn, spend] : {std::pair{"coe", "cos"}, {"cle", "cls"}, {"cpe", "cps"}}) {
            // Spent is drawn from 0 up to the earned amount, so 40 earned allows 0 to 40. If the
            // earned member was left out, spent can only be 0.
            const int earned = g.Small(100);
            if (g.Maybe(0.7f)) d[earn] = earned;
            if (g.Maybe(0.7f)) d[spend] = d.contains(earn) ? g.Small(earned + 1) : 0;
        }
        counters({"bc"}, 100);
        g.Foreign(d);
    } else if (section == "PURCHASES") {
        if (g.Maybe()) d["aft"] = g.Pick<double>({0.0, 50.5, 100.0});
        if (g.Maybe()) {
            // AddPurchasedChapter never repeats an entry.
            std::vector<std::string> pool{"c1", "c2", "c3", "c4"};
            // Taking the first one to three names of a shuffled pool gives a list in random order
            // without repeats, such as "c3,c1".
            g.rng.Shuffle(pool);
            std::string pc;
            const int n = 1 + g.Small(3);
            for (int i = 0; i < n; ++i) pc += (i ? "," : "") + pool[static_cast<std::size_t>(i)];
            d["pc"] = pc;
        }
        g.Foreign(d);
    } else if (section == "NEWS") {
        counters({"lrv"}, 3);
        if (g.Maybe()) d["lrd"] = std::int64_t{g.Small(3)};
    } else if (section == "TIMERS") {
        for (const char* k : {"fl", "lfc", "uv_1", "uv_2"})
            if (g.Maybe()) d[k] = std::int64_t{g.Pick<int>({0, 5, 10, 15})};
    }
    g.Stamps(d);
    return d;
}

std::optional<double> Reset(const Dict& d) {
    return DataValue::ResetTimeOf(d, "test");
}

// A missing member counts as 0, the same as a counter never raised.
std::int64_t Num(const Dict& d, const char* key) {
    return d.contains(key) ? d[key].get<std::int64_t>() : 0;
}

// Compared as a set, so the order of the chapters in the list is ignored.
std::set<std::string> Chapters(const Dict& d) {
    if (!d.contains("pc")) return {};
    const auto list = PurchasesDataValue::SplitChapters(d["pc"].get<std::string>());
    return {list.begin(), list.end()};
}

// Names what a field merge of `a` and `b` into `m` lost, or "" when nothing.
std::string Lost(const std::string& section, const Dict& a, const Dict& b, const Dict& m) {
    // The merge is checked against each side in turn, so a loss from either copy is found. Members
    // other than the stamps must at least still be present.
    for (const Dict* side : {&a, &b}) {
        for (auto it = side->begin(); it != side->end(); ++it) {
            if (it.key() != "__ts" && it.key() != "__tr" && !m.contains(it.key())) return "member " + it.key();
        }
        if (section == "HINTS" || section == "SPECIALEVENTS" || section == "NEWS") {
            // The generated stamps are floating-point values, so the integer test passes over
            // them.
            for (auto it = side->begin(); it != side->end(); ++it)
                if (it->is_number_integer() && Num(m, it.key().c_str()) < it->get<std::int64_t>()) return it.key();
        } else if (section == "DAILYPUZZLES" || section == "TOKENUNLOCKS") {
            for (auto it = side->begin(); it != side->end(); ++it) {
                if (it.key() == "ldp" || it.key() == "ldpi" || it.key() == "__tr" || it.key() == "__ts") continue;
                const auto bits = it->get<std::uint64_t>();
                // Every bit of either side must survive: 0b0101 and 0b0011 need at least 0b0111.
                if ((m[it.key()].get<std::uint64_t>() & bits) != bits) return "bits of " + it.key();
            }
            if (section == "DAILYPUZZLES" && Num(m, "ldp") < Num(*side, "ldp")) return "ldp";
        } else if (section == "PROGRESS") {
            // Tuples compare from the left, so (2,0,0) is ahead of (1,2,2). The later numbers may
            // therefore drop when an earlier one rises.
            const auto pos = [](const Dict& d) { return std::make_tuple(Num(d, "ci"), Num(d, "pzi"), Num(d, "phi")); };
            if (pos(m) < pos(*side)) return "classic position";
        } else if (section == "CURRENCY") {
            for (const char* k : {"coe", "cle", "cpe", "bc"})
                if (Num(m, k) < Num(*side, k)) return k;
            for (auto [earn, spend] : {std::pair{"coe", "cos"}, {"cle", "cls"}, {"cpe", "cps"}}) {
                // Spent must be the larger of the two sides, capped at the merged earnings: 30 of
                // 40 merged with 10 of 90 gives 30 of 90.
                const auto want = std::min(std::max(Num(a, spend), Num(b, spend)), Num(m, earn));
                if (Num(m, spend) != want) return spend;
            }
        } else if (section == "PURCHASES") {
            const auto held = Chapters(m);
            for (const auto& c : Chapters(*side))
                if (!held.count(c)) return "chapter " + c;
            if (m["aft"].get<double>() < (side->contains("aft") ? (*side)["aft"].get<double>() : 0.0)) return "aft";
        } else if (section == "TIMERS") {
            // Only a running timer that turned into 0 counts as lost; which of two non-zero times
            // is kept is not judged here.
            for (auto it = side->begin(); it != side->end(); ++it)
                if (it.key() != "__tr" && it.key() != "__ts" && it->get<std::int64_t>() != 0 &&
                    m[it.key()].get<std::int64_t>() == 0)
                    return it.key();
        }
    }
    return "";
}

// Names a member that `self` (a copy merged with itself) changed or added with
// a value other than 0, or "" when none.
std::string Changed(const Dict& x, const Dict& self) {
    for (auto it = x.begin(); it != x.end(); ++it) {
        // "__ts" is stamped anew at the next write; a stamp of 0 is no reset.
        if (it.key() == "__ts" || (it.key() == "__tr" && !Reset(x))) continue;
        if (!self.contains(it.key()) || self[it.key()] != it.value()) return it.key();
    }
    // The other direction: members the merge added are accepted only as 0.
    for (auto it = self.begin(); it != self.end(); ++it) {
        if (!x.contains(it.key()) && it.value() != 0) return it.key();
    }
    return "";
}

class MergeProperties : public StoreFixture {};

TEST_F(MergeProperties, CommutativeIdempotentAndLossless) {
    // The fixed seed brings the same pairs on each run, so a failing one can be reproduced.
    engine::Random rng(20240611);
    Gen g{rng};
    for (DataValue* section : store.allValues) {
        const std::string name = section->key();
        int fieldMerges = 0;
        for (int i = 0; i < kPairs; ++i) {
            const Dict a = RandomCopy(name, g);
            const Dict b = RandomCopy(name, g);
            SCOPED_TRACE(name + "\na = " + a.dump() + "\nb = " + b.dump());
            const auto ab = section->Merge(&a, &b);
            const auto ba = section->Merge(&b, &a);
            // Either both orders decide or neither does; this must hold before the contents can be
            // compared.
            ASSERT_EQ(ab.has_value(), ba.has_value());
            if (ab) {
                ASSERT_TRUE(SameContent(*ab, *ba)) << ab->dump() << "\n" << ba->dump();
            }

            // Merging with itself changes nothing a copy holds; it may only write
            // the fields the section always writes, as 0.
            std::vector<Dict> selves{a, b};
            // The merge result is tested too, since it is itself a copy that may be merged again.
            if (ab) selves.push_back(*ab);
            for (const Dict& x : selves) {
                const auto self = section->Merge(&x, &x);
                if (!self) {
                    // NEWS has no field merge: equal copies are undecided.
                    ASSERT_EQ(name, "NEWS");
                    continue;
                }
                ASSERT_EQ(Changed(x, *self), "") << self->dump();
            }

            const auto ra = Reset(a), rb = Reset(b);
            // The reset rule worked out separately from Merge: 103 against 101 is 2 s apart and
            // wins, 101 against 100 is exactly 1 s and does not.
            const bool aWins = ra && (!rb || *ra - *rb > 1.0);
            const bool bWins = rb && (!ra || *rb - *ra > 1.0);
            if (aWins || bWins) {
                ASSERT_TRUE(ab);
                // The winner comes back with all its members and stamps, so the field checks below
                // do not apply to it.
                ASSERT_TRUE(SameContent(*ab, aWins ? a : b));
                continue;
            }
            if (!ab) {
                ASSERT_EQ(name, "NEWS");
                continue;
            }
            ++fieldMerges;
            // The write time belongs to the next save, so a field merge must not carry one over.
            ASSERT_FALSE(ab->contains("__ts"));
            if (ra || rb) {
                // Both resets are present here, because a lone one would have won above; the later
                // one has to be kept.
                ASSERT_EQ((*ab)["__tr"].get<double>(), std::max(ra.value_or(0), rb.value_or(0)));
            } else {
                ASSERT_FALSE(ab->contains("__tr"));
            }
            const std::string lost = Lost(name, a, b, *ab);
            ASSERT_EQ(lost, "") << "merged " << ab->dump();
        }
        if (name != "NEWS") {
            // Guards against a run that proves little: over 100 of the 300 pairs must have reached
            // the field checks.
            EXPECT_GT(fieldMerges, kPairs / 3) << name;
        }
    }
}

}  // namespace
