#pragma once
// The data of one evaluated run of letter tiles: the letters it spells and the
// tile counts of its consecutive pieces, left to right.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/ChainEvaluator.h"

namespace zelto::inline gameplay {

class ZLXTileModel;

struct ZLXChainData {
    std::string word;
    std::vector<std::int32_t> pattern;

    // "HELLO [2,3]"
    std::string ToString() const;
};

using ZLXChainResult = Tarnwick::ZeltoCore::ChainResult<ZLXTileModel, ZLXChainData>;

}  // namespace zelto::inline gameplay
