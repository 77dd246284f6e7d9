/*
 * Tests how one word was cut against a single rule chosen by its type string, and counts the
 * tries. Check spends an attempt and hands the fragments to Passes; Reset refills the budget and
 * clears the pass mark. Check does not look at the counter, so stopping when it runs out is up to
 * the caller.
 */
#include "gameplay/generator/Criterion.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"
#include "gameplay/generator/SliceText.h"

namespace zelto::inline gameplay {

Criterion::Criterion(std::string type_, int maxAttempts_, int percentChanceToApplyOnThisPuzzle_)
    : type(std::move(type_)),
      maxAttempts(maxAttempts_),
      percentChanceToApplyOnThisPuzzle(percentChanceToApplyOnThisPuzzle_),
      attempts(maxAttempts_) {}

void Criterion::Reset() {
    valid = false;
    attempts = maxAttempts;
}

namespace {

// A word left in one piece passes under each rule, because there is no cut to object to.
bool Passes(const std::string& type, const std::vector<std::string>& fragments, bool hasSingleByLeftOver,
            bool isBigWord, bool isHugeWord) {
    const auto& settings = PuzzleGeneratorConfig::Get().puzzleGeneration;
    const int m = static_cast<int>(fragments.size());
    auto length = [&](std::size_t i) { return SliceText::Length(fragments[i]); };

    // With a limit of 5, five fragments pass and six fail.
    if (type == Criterion::MAX_PIECES) return !(m > 1 && m > settings.maxPieces);
    if (type == Criterion::NO_ADJACENT_SINGLES) {
        for (std::size_t i = 1; i < fragments.size(); ++i) {
            if (length(i - 1) == 1 && length(i) == 1) return false;
        }
        return true;
    }
    if (type == Criterion::MIN_PIECES_HUGE_WORD) return !(m > 1 && isHugeWord && m < settings.minPiecesHugeWord);
    if (type == Criterion::MIN_PIECES_BIG_WORD) {
        // Huge words count as big here, whether or not the caller sets both flags.
        const bool big = isBigWord || isHugeWord;
        if (m > 1 && big && m < settings.minPiecesBigWord) {
            engine::Log::Info("BIG WORD - TOO FEW PIECES " + Criterion::FragmentsToString(fragments));
            return false;
        }
        return true;
    }
    // The first fragment may hold at most two code points: "GO|OD" passes, "GOO|D" fails.
    if (type == Criterion::NO_3_LETTER_STARTS) return !(m > 1 && length(0) > 2);
    if (type == Criterion::NO_ING_PIECES) {
        if (m <= 1) return true;
        const std::string& last = fragments[fragments.size() - 1];
        if (last == "ING") return false;
        const std::string& beforeLast = fragments[fragments.size() - 2];
        // Whole fragments are compared, in upper case: "GO|IN|G" and "GO|I|NG" fail, while
        // "GOI|NG" passes.
        return !((beforeLast == "IN" && last == "G") || (beforeLast == "I" && last == "NG"));
    }
    if (type == Criterion::NO_PUNCTUATION_SINGLE) {
        if (m <= 1) return true;
        for (const std::string& fragment : fragments) {
            // Decoding comes first because a curly apostrophe is three bytes in UTF-8 but a single
            // code point.
            const std::u32string cps = SliceText::ToCodePoints(fragment);
            if (cps.size() == 1 && SliceText::IsPunctuation(cps[0])) return false;
        }
        return true;
    }
    // The caller decides whether a single was left over; the fragments are not examined for it.
    if (type == Criterion::NO_FINAL_SINGLE) return !(m > 1 && hasSingleByLeftOver);
    return true;
}

}  // namespace

bool Criterion::Check(const std::vector<std::string>& wordFragments, bool hasSingleByLeftOver, bool isBigWord,
                      bool isHugeWord) {
    --attempts;
    if (!Passes(type, wordFragments, hasSingleByLeftOver, isBigWord, isHugeWord)) return false;
    valid = true;
    return true;
}

std::string Criterion::FragmentsToString(const std::vector<std::string>& wordFragments) {
    std::string text;
    for (const std::string& fragment : wordFragments) text += fragment + "|";
    return text;
}

}  // namespace zelto::inline gameplay
