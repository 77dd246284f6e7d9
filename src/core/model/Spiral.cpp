#include "core/model/Spiral.h"

#include <algorithm>
#include <cstdint>

namespace Tarnwick::ZeltoCore {

namespace {
// A uniform draw in [-halfWidth, halfWidth].
std::int32_t Jitter(engine::Random& random, std::int32_t halfWidth) {
    const std::int64_t lo = std::max<std::int64_t>(-static_cast<std::int64_t>(halfWidth), INT32_MIN);
    const std::int64_t hi = std::min<std::int64_t>(static_cast<std::int64_t>(halfWidth) + 1, INT32_MAX);
    return random.Range(static_cast<int>(lo), static_cast<int>(hi));
}
}  // namespace

Spiral::Spiral(Coord start) : startCoords(start) {}

Spiral::Spiral(Coord start, Coord sparsity_, std::int32_t seed) : startCoords(start), sparsity(sparsity_) {
    // With no sparsity every jitter is 0: no source to seed and no draws, the same cells.
    if (sparsity == Coord::zero) return;
    if (seed == -1) {
        random_.emplace();
    } else {
        random_.emplace(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    }
}

void Spiral::Reset() {
    offsetMagnitude = 0;
    orthMagnitude = 0;
    directionIndex = 0;
    orthlMux = 1;
}

Coord Spiral::Next() {
    const std::size_t i = static_cast<std::size_t>(directionIndex);
    Coord result = startCoords + DIRECTIONS[i] * offsetMagnitude + ORTHOGONAL[i] * (orthMagnitude * orthlMux);
    if (random_) {
        // Both draws are taken even for a sparsity of 0, so the sequence of
        // draws does not depend on it.
        const std::int32_t dr = Jitter(*random_, sparsity.row);
        const std::int32_t dc = Jitter(*random_, sparsity.col);
        result += Coord(dr, dc);
    }

    ++directionIndex;
    if (directionIndex < 4 && offsetMagnitude != 0) return result;

    directionIndex = 0;
    const std::int32_t m = orthlMux;
    orthlMux = -m;
    if (m == -1 || offsetMagnitude == 0 || orthMagnitude == 0 || orthMagnitude == offsetMagnitude) {
        orthlMux = 1;
        ++orthMagnitude;
        if (orthMagnitude > offsetMagnitude) {
            orthMagnitude = 0;
            ++offsetMagnitude;
        }
    }
    return result;
}

}  // namespace Tarnwick::ZeltoCore
