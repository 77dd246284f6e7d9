/*
 * Produces a CutPhrase by two routes. ForceSlice reads the cut marks of a written slicing and
 * draws nothing at random. Slice has SliceAnswer cut a word, walks the rules over the result and
 * has the word cut again when a rule fails. All draws come from the caller's generator, so their
 * number and order are part of the result for a given seed.
 */
#include "gameplay/generator/ZLXPortionSlicer.h"

#include <algorithm>
#include <cstddef>

#include "config/DebugFlags.h"
#include "gameplay/generator/Criterion.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"
#include "gameplay/generator/SliceText.h"

namespace zelto::inline gameplay {

namespace {

// Splits at every occurrence of `separator`, empty parts kept.
std::vector<std::string> Split(const std::string& text, char separator) {
    // An empty text gives one empty part, and "A||B" gives "A", "" and "B"; ForceSlice passes such
    // empty parts on as fragments.
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// Slice tests the rules in this order. They carry state between tests, so each ruled cut builds
// its own list.
std::vector<Criterion> MakeRules() {
    return {
        Criterion(Criterion::NO_FINAL_SINGLE, 50, 100),       Criterion(Criterion::MAX_PIECES, 50, 100),
        Criterion(Criterion::NO_PUNCTUATION_SINGLE, 50, 100), Criterion(Criterion::NO_ADJACENT_SINGLES, 50, 100),
        Criterion(Criterion::NO_ING_PIECES, 50, 100),         Criterion(Criterion::MIN_PIECES_BIG_WORD, 50, 100),
        Criterion(Criterion::MIN_PIECES_HUGE_WORD, 50, 100),  Criterion(Criterion::NO_3_LETTER_STARTS, 5, 70),
    };
}

// The token test comes first, so a huge token word still takes the big token sizes. Huge words
// ignore the small phrase setting. The result refers into the settings and is not a copy.
const std::vector<int>& Distribution(std::size_t n, bool isToken, bool useSmallPhraseSlicing) {
    const auto& s = PuzzleGeneratorConfig::Get().puzzleGeneration;
    const auto size = static_cast<long long>(n);
    if (isToken) return size < s.bigWordSize ? s.tokenSizeDistribution : s.bigTokenSizeDistribution;
    if (size >= s.hugeWordSize) return s.hugeWordSizeDistribution;
    if (size < s.bigWordSize)
        return useSmallPhraseSlicing ? s.pieceSizeDistributionSmallPhrase : s.pieceSizeDistribution;
    return useSmallPhraseSlicing ? s.bigWordSizeDistributionSmallPhrase : s.bigWordSizeDistribution;
}

}  // namespace

// "GO|OD LUCK" with token "LUCK" gives the entry GO, OD, both with the word GOOD, and the entry
// LUCK marked as token.
ZLXPortionSlicer::CutPhrase ZLXPortionSlicer::ForceSlice(const std::string& slicing, const std::string& token) {
    CutPhrase cut;
    bool tokenSeen = false;
    for (const std::string& slicingWord : Split(slicing, ' ')) {
        std::string word;
        for (char c : slicingWord) {
            if (c != '|') word += c;
        }
        const bool isToken = !tokenSeen && !token.empty() && word == token;
        tokenSeen = tokenSeen || isToken;
        std::vector<SliceFragment> fragments;
        for (std::string part : Split(slicingWord, '|')) {
            bool bubble = false;
            // The size test keeps front() and back() off an empty part; "<>" passes it and becomes
            // an empty bubbled fragment.
            if (part.size() >= 2 && part.front() == '<' && part.back() == '>') {
                part = part.substr(1, part.size() - 2);
                bubble = true;
            }
            fragments.push_back({word, part, isToken, bubble});
        }
        cut.push_back(std::move(fragments));
    }
    return cut;
}

ZLXPortionSlicer::CutPhrase ZLXPortionSlicer::Slice(const std::vector<std::string>& answers, const std::string& token,
                                                    bool useEasySlicing, bool useSmallPhraseSlicing,
                                                    bool useSmallPhraseTokenSlicing, engine::Random& random) {
    const auto& settings = PuzzleGeneratorConfig::Get().puzzleGeneration;
    std::vector<Criterion> rules;
    if (!useEasySlicing) rules = MakeRules();
    // One roll serves the whole cut, so a rule is on or off for all its words alike. It is drawn
    // with easy slicing too; dropping it there would shift the later draws of the seed.
    const int roll = random.Range(0, 100);

    CutPhrase cut;
    bool tokenSeen = false;
    for (const std::string& answer : answers) {
        for (Criterion& rule : rules) rule.Reset();
        const bool isToken = !tokenSeen && !token.empty() && answer == token;
        tokenSeen = tokenSeen || isToken;
        const bool smallSlicing = isToken ? useSmallPhraseTokenSlicing : useSmallPhraseSlicing;
        bool singleByLeftOver = false;
        std::vector<std::string> fragments =
            SliceAnswer(answer, random, isToken, singleByLeftOver, useEasySlicing, smallSlicing);
        const auto length = static_cast<long long>(SliceText::Length(answer));
        const bool isBig = length >= settings.bigWordSize;
        const bool isHuge = length >= settings.hugeWordSize;

        // A failed rule with attempts left has the word cut again and the walk restarted at the
        // first rule, since the new cut may break rules already passed. The rules before it are
        // reset, but it keeps its own state. Without attempts left it is passed over, so a word
        // can keep a cut that breaks a rule.
        std::size_t i = 0;
        for (int step = 0; i < rules.size() && step < kMaxRuleSteps; ++step) {
            Criterion& rule = rules[i];
            if (rule.percentChanceToApplyOnThisPuzzle >= roll &&
                !rule.Check(fragments, singleByLeftOver, isBig, isHuge) && rule.attempts > 0) {
                fragments = SliceAnswer(answer, random, isToken, singleByLeftOver, useEasySlicing, smallSlicing);
                for (std::size_t j = 0; j < i; ++j) rules[j].Reset();
                i = 0;
                continue;
            }
            ++i;
        }

        std::vector<SliceFragment> entry;
        for (std::string& fragment : fragments) entry.push_back({answer, std::move(fragment), isToken, false});
        cut.push_back(std::move(entry));
    }
    return cut;
}

// Takes pieces off either end at random until nothing is left. HELLO with a 2 from the front and
// then a 3 from the end gives HE and LLO.
std::vector<std::string> ZLXPortionSlicer::SliceAnswer(const std::string& answer, engine::Random& random, bool isToken,
                                                       bool& singleByLeftOver, bool useEasySlicing,
                                                       bool useSmallPhraseSlicing) {
    singleByLeftOver = false;
    std::u32string rest = SliceText::ToCodePoints(answer);
    const std::size_t n = rest.size();
    std::vector<int> easy;
    // Halves, or thirds from eight characters on, rounded up: 7 gives pieces of 4 and 3, 8 gives
    // 3, 3 and 2.
    if (useEasySlicing) easy.push_back(static_cast<int>(n <= 7 ? (n + 1) / 2 : (n + 2) / 3));
    const std::vector<int>& distribution = useEasySlicing ? easy : Distribution(n, isToken, useSmallPhraseSlicing);

    std::vector<std::string> front;
    std::vector<std::string> back;
    while (!rest.empty()) {
        long long c =
            distribution.empty()
                ? 1
                : distribution[static_cast<std::size_t>(random.Range(0, static_cast<int>(distribution.size())))];
        const auto d = static_cast<long long>(SliceText::CountNonPunctuation(rest));
        if (DebugFlags::FORCE_SLICING_MANY_SINGLES && random.Range(0, 100) >= 51) c = 1;
        // The first cut leaves at least one letter behind, so a word of three or more letters
        // never stays whole; one or two letters stay together.
        if (front.empty() && back.empty()) {
            c = d <= 2 ? d : std::min(c, d - 1);
        }
        // With one letter left, a drawn 3 sets the flag, while a drawn 1 does not.
        if (c > d) {
            c = d;
            if (d == 1) singleByLeftOver = true;
        }
        // A length below 1 would take no letter and never finish the word.
        if (d > 0) c = std::max(c, 1LL);

        const bool fromEnd = ((random.NextU32() >> 1) & 1U) != 0;
        std::size_t taken = 0;
        if (!fromEnd) {
            // Punctuation after the last letter taken goes along: three letters off the front of
            // DON'T give DON' and leave T.
            std::size_t end = 0;
            while (end < rest.size() && static_cast<long long>(taken) < c) {
                if (!SliceText::IsPunctuation(rest[end])) ++taken;
                ++end;
            }
            while (end < rest.size() && SliceText::IsPunctuation(rest[end])) ++end;
            front.push_back(SliceText::ToUtf8(std::u32string_view(rest).substr(0, end)));
            rest.erase(0, end);
        } else {
            std::size_t start = rest.size();
            while (start > 0 && static_cast<long long>(taken) < c) {
                --start;
                if (!SliceText::IsPunctuation(rest[start])) ++taken;
            }
            while (start > 0 && SliceText::IsPunctuation(rest[start - 1])) --start;
            // A later cut from the end lies left of the earlier ones, so it goes in first.
            back.insert(back.begin(), SliceText::ToUtf8(std::u32string_view(rest).substr(start)));
            rest.erase(start);
        }
    }
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

}  // namespace zelto::inline gameplay
