/*
 * Turns a run of tiles into a word result in two steps. ProcessDecoys first looks for missing
 * words of the phrase inside the run and trims the run to the chosen one; Evaluate then checks
 * rows and readiness and fills in the word and pattern. The text, borders and word caches are
 * members reused between calls, so the private helpers rely on ProcessDecoys having filled them
 * for the run at hand.
 */
#include "gameplay/model/ZLXChainEvaluator.h"

#include "core/model/PieceModel.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "gameplay/model/ZLXText.h"

namespace zelto::inline gameplay {

ZLXChainEvaluator::ZLXChainEvaluator(ZLXPuzzleModel& puzzleModel_) : puzzleModel(puzzleModel_) {
    minimumChainLength = 1;
    scanDown = false;
}

// The caller's chain itself is trimmed, so after this call it holds the tiles that the data
// describes.
bool ZLXChainEvaluator::TryEvaluateChain(std::vector<ZLXTileModel*>& chain, ChainData& data) {
    ProcessDecoys(chain);
    return Evaluate(chain, data);
}

void ZLXChainEvaluator::PreprocessChain(std::vector<ZLXTileModel*>& chain) {
    cleanChain.clear();
    for (ZLXTileModel* tile : chain) {
        if (cleanChain.empty() || cleanChain.back() != tile) cleanChain.push_back(tile);
    }
    chain.swap(cleanChain);
}

// Code points are rebuilt when the phrase's address or word count changes, and the missing flags
// also when the found words differ. A word changed in place under the same address and count would
// go unnoticed.
void ZLXChainEvaluator::CacheWords(const ZLXPhraseModel& phrase) {
    const auto& words = phrase.words;
    if (cachedPhrase_ != &phrase || cachedWordCount_ != words.words.size()) {
        cachedPhrase_ = &phrase;
        cachedWordCount_ = words.words.size();
        cachedNew_ = false;
        wordCodePoints_.clear();
        for (const std::string& word : words.words) wordCodePoints_.push_back(ZLXText::ToCodePoints(word));
    }
    // Found words change between evaluations, not during one.
    if (!cachedNew_ || cachedFound_ != words.foundWords) {
        cachedNew_ = true;
        cachedFound_ = words.foundWords;
        // Words without a clean counterpart keep 0 and are thus never looked for.
        wordIsNew_.assign(words.words.size(), 0);
        for (std::size_t w = 0; w < words.words.size() && w < words.cleanWords.size(); ++w)
            wordIsNew_[w] = words.isNewCleanWord(words.cleanWords[w]) ? 1 : 0;
    }
}

// Looks for the word from the left and then from the right, and accepts it when both searches meet
// on the same place. In XGOODY the word GOOD gives start 1 and length 4, provided that X and Y
// belong to other pieces.
bool ZLXChainEvaluator::AcceptWindow(const std::u32string& word, Window& window) const {
    const std::size_t n = text_.size();
    const std::size_t m = word.size();
    if (n == 0 || m == 0 || m > n) return false;
    auto matchesAt = [&](std::size_t at) { return text_.compare(at, m, word) == 0; };

    std::size_t a = n - 1;
    // Stops at the first match, or where no more than the word's length is left. A one-letter word
    // may run through to the last tile, the starting value of a.
    for (std::size_t p = 0; p + 2 <= n; ++p) {
        if (n - p <= m || matchesAt(p)) {
            a = p;
            break;
        }
    }
    // Shrinks from the right to the end of the last match. GO in GOGO keeps length 4 instead of 2,
    // so a word that occurs twice is refused.
    std::size_t length = n - a;
    while (length > m && !matchesAt(a + length - m)) --length;
    if (length != m || !matchesAt(a)) return false;
    // A window edge inside a piece is refused, since trimming there would split that piece.
    if (a > 0 && border_[a] == 0) return false;
    if (a + length < n && border_[a + length] == 0) return false;
    window.start = a;
    window.length = length;
    return true;
}

// Only asks whether substitution is possible and changes no piece; EvaluatePuzzleClassic in the
// game model does the swapping. The word and the window's pattern together form the key for a
// tile's place, such as HELLO with 2,3 for HE and LLO.
bool ZLXChainEvaluator::CouldStandInPlace(const std::vector<ZLXTileModel*>& chain, const Window& window,
                                          const std::string& word) const {
    scratch_.word = word;
    scratch_.pattern.clear();
    const Tarnwick::ZeltoCore::PieceModel* last = nullptr;
    for (std::size_t i = 0; i < window.length; ++i) {
        const auto* piece = chain[window.start + i]->piece();
        if (scratch_.pattern.empty() || piece != last) scratch_.pattern.push_back(0);
        ++scratch_.pattern.back();
        last = piece;
    }
    const ZLXGameModel* model = puzzleModel.gameModel;
    for (std::size_t i = 0; i < window.length; ++i) {
        const ZLXTileModel* tile = chain[window.start + i];
        const auto sequence = static_cast<std::int32_t>(i);
        const ZLXTileModel::WordInfo* info = tile->GetWordInfo(scratch_);
        if (info && info->phraseIndex == puzzleModel.phraseIndex && info->sequence == sequence) continue;
        // Without a game model there is nowhere to search for a substitute, so just the tile's own
        // place counts.
        if (!model) return false;
        const ZLXTileModel* candidate = model->FindSubstituteCandidate(scratch_, sequence);
        const ZLXPieceModel* piece = tile->zlxPiece();
        const ZLXPieceModel* other = candidate ? candidate->zlxPiece() : nullptr;
        if (!piece || !other || !piece->CanSubstituteWith(*other)) return false;
    }
    return true;
}

void ZLXChainEvaluator::ProcessDecoys(std::vector<ZLXTileModel*>& chain) {
    const ZLXPhraseModel* phrase = puzzleModel.phrase();
    if (!phrase || chain.empty()) return;
    CacheWords(*phrase);

    const std::size_t n = chain.size();
    text_.clear();
    border_.assign(n, 1);  // border_[i]: tile i starts another piece than tile i - 1
    for (std::size_t i = 0; i < n; ++i) {
        text_.push_back(ZLXText::FirstCodePoint(chain[i]->character));
        if (i > 0 && chain[i]->piece() == chain[i - 1]->piece()) border_[i] = 0;
    }

    const std::vector<std::string>& words = phrase->words.words;
    bool haveFirst = false;
    bool chosen = false;
    Window first;
    Window pick;
    for (std::size_t w = 0; w < words.size() && w < wordCodePoints_.size(); ++w) {
        if (w >= wordIsNew_.size() || !wordIsNew_[w]) continue;
        Window window;
        if (!AcceptWindow(wordCodePoints_[w], window)) continue;
        window.wordIndex = w;
        // The first accepted word wins unless its tiles cannot stand in place
        // and a later accepted word's can: a correctly built later word is not
        // lost to an earlier one whose pieces are elsewhere.
        const bool fits = CouldStandInPlace(chain, window, words[w]);
        // Remembered as the fallback when no accepted word fits. The run is then still trimmed,
        // and the game model can report it as a misplaced match.
        if (!haveFirst) {
            haveFirst = true;
            first = window;
        }
        if (fits) {
            pick = window;
            chosen = true;
            break;
        }
    }
    // No window was accepted, so the run stays whole and Evaluate judges all of it.
    if (!haveFirst) return;
    if (!chosen) pick = first;
    if (pick.length < n) {
        // The tail goes first, because erasing the front would shift the positions that the window
        // refers to.
        chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(pick.start + pick.length), chain.end());
        chain.erase(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(pick.start));
    }
}

bool ZLXChainEvaluator::Evaluate(const std::vector<ZLXTileModel*>& chain, ChainData& data) const {
    // Cleared up front, so a run refused for its row or an unready piece leaves no data of an
    // earlier one.
    data = ChainData{};
    if (chain.empty()) return false;
    const std::int32_t row = chain.front()->puzzleCoord().row;
    std::string word;
    for (const ZLXTileModel* tile : chain) {
        const Tarnwick::ZeltoCore::PieceModel* piece = tile->piece();
        if (!piece || !piece->isReady() || tile->puzzleCoord().row != row) return false;
        word += tile->character;
    }
    data.word = std::move(word);
    data.pattern = GeneratePattern(chain);
    const ZLXPhraseModel* phrase = puzzleModel.phrase();
    return phrase && phrase->IsWord(data.word);
}

std::vector<std::int32_t> ZLXChainEvaluator::GeneratePattern(const std::vector<ZLXTileModel*>& chain) {
    std::vector<std::int32_t> pattern;
    const Tarnwick::ZeltoCore::PieceModel* last = nullptr;
    for (const ZLXTileModel* tile : chain) {
        const auto* piece = tile->piece();
        // The test for an empty pattern covers a first tile without a piece, which would equal the
        // initial null and leave back() without an element.
        if (pattern.empty() || piece != last) pattern.push_back(0);
        ++pattern.back();
        last = piece;
    }
    return pattern;
}

}  // namespace zelto::inline gameplay
