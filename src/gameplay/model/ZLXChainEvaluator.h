#pragma once
// Word evaluation: turns the board's rightward runs of ready letter tiles into
// still-missing words of the current phrase. A raw run lists a wide tile once
// per cell it covers; PreprocessChain collapses those. A run holding a missing
// word plus other pieces is cut down to the word when the word starts and ends
// on piece borders.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/ChainEvaluator.h"
#include "gameplay/model/ZLXChainData.h"
#include "gameplay/model/ZLXTileModel.h"

namespace zelto::inline gameplay {

class ZLXPuzzleModel;
class ZLXPhraseModel;

class ZLXChainEvaluator : public Tarnwick::ZeltoCore::ChainEvaluator<ZLXTileModel, ZLXChainData> {
public:
    using ChainData = ZLXChainData;
    using Base = Tarnwick::ZeltoCore::ChainEvaluator<ZLXTileModel, ZLXChainData>;
    using Base::Evaluate;

    explicit ZLXChainEvaluator(ZLXPuzzleModel& puzzleModel_);

    ZLXPuzzleModel& puzzleModel;

    bool TryEvaluateChain(std::vector<ZLXTileModel*>& chain, ChainData& data) override;
    // Drops every tile that is the same tile as the one just before it.
    void PreprocessChain(std::vector<ZLXTileModel*>& chain) override;
    // Cuts the run down to the first missing word of the phrase, in phrase
    // order, that starts and ends on piece borders and occurs once in the run
    // from its start. When that word's tiles cannot stand in place but a later
    // such word's can, the later word is taken.
    void ProcessDecoys(std::vector<ZLXTileModel*>& chain);
    // The run's word and pattern; true when every tile is ready on the first
    // tile's row and the word is still missing.
    bool Evaluate(const std::vector<ZLXTileModel*>& chain, ChainData& data) const;
    // The tile counts of the run's consecutive pieces, left to right.
    static std::vector<std::int32_t> GeneratePattern(const std::vector<ZLXTileModel*>& chain);

private:
    struct Window {
        std::size_t start = 0;
        std::size_t length = 0;
        std::size_t wordIndex = 0;
    };
    // The window of `word` in the run under the border rules, if accepted.
    bool AcceptWindow(const std::u32string& word, Window& window) const;
    // Whether every tile of the window could stand at its place in `word`
    // (itself, or by an identical piece taking over).
    bool CouldStandInPlace(const std::vector<ZLXTileModel*>& chain, const Window& window,
                           const std::string& word) const;
    void CacheWords(const ZLXPhraseModel& phrase);

    std::vector<ZLXTileModel*> cleanChain;
    std::u32string text_;  // the run's characters, one per tile
    std::vector<std::uint8_t> border_;
    const ZLXPhraseModel* cachedPhrase_ = nullptr;
    std::size_t cachedWordCount_ = 0;
    std::vector<std::string> cachedFound_;
    bool cachedNew_ = false;
    std::vector<std::u32string> wordCodePoints_;
    std::vector<std::uint8_t> wordIsNew_;  // per word of the phrase: still missing
    mutable ChainData scratch_;
};

}  // namespace zelto::inline gameplay
