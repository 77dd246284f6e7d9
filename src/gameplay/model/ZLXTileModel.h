#pragma once
// A letter tile: one character (one code point) covering `size` cells from its
// origin, 5 rows high. Its WordInfo entries say where it belongs in the
// answer: after a phrase is read a tile of a word holds exactly one entry.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/Coord.h"
#include "core/model/TileModel.h"
#include "engine/core/Event.h"
#include "gameplay/model/ZLXChainData.h"

namespace zelto::inline gameplay {

class ZLXPieceModel;

class ZLXTileModel : public Tarnwick::ZeltoCore::TileModel {
public:
    using Coord = Tarnwick::ZeltoCore::Coord;

    // A tile's place in the answer.
    struct WordInfo {
        std::string word;                   // the answer word as the tiles spell it, upper case
        std::int32_t wordIndex = 0;         // the first occurrence of that word among the phrase's words
        std::int32_t phraseIndex = 0;       // the phrase the tile's piece belongs to
        std::int32_t sequence = 0;          // the tile's position in the word, from 0
        std::vector<std::int32_t> pattern;  // tile counts of the word's pieces, left to right

        std::int32_t pieceCount() const { return static_cast<std::int32_t>(pattern.size()); }
        std::int32_t tileCount() const;
        // Same word (ordinal) and same pattern as the run's data.
        bool isMatch(const ZLXChainResult& chain) const { return isMatch(chain.data); }
        bool isMatch(const ZLXChainData& data) const;
        bool isSameSequence(const WordInfo& other) const;
        WordInfo Clone() const { return *this; }
    };

    static constexpr Coord kDefaultSize{5, 1};

    ZLXTileModel() = default;
    ZLXTileModel(std::string character_, Coord localCoord_);

    engine::Event<> onMeld;
    std::string character;  // one code point, UTF-8
    Coord size = kDefaultSize;
    std::vector<WordInfo> wordInfo;

    std::string ToString() const override { return character; }
    Coord GetSize() const override { return size; }

    void Meld() const { onMeld.Raise(); }
    // A copy owned by `owner`, with its own copies of the WordInfo entries.
    std::unique_ptr<ZLXTileModel> Clone(Tarnwick::ZeltoCore::TileGroupModel* owner) const;
    // The entry matching the run, or none.
    const WordInfo* GetWordInfo(const ZLXChainResult& chain) const { return GetWordInfo(chain.data); }
    const WordInfo* GetWordInfo(const ZLXChainData& data) const;

    ZLXPieceModel* zlxPiece() const;
};

}  // namespace zelto::inline gameplay
