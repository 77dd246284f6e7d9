#pragma once
// The effect channels of the audio manager: one audio source each.

#include <cstdint>

namespace zelto::inline shell {

enum class AudioChannel : std::int32_t {
    UI = 0,
    PieceSelect = 1,
    Celebration = 2,
};

}  // namespace zelto::inline shell
