#pragma once
// An endless iterator of puzzle coordinates in square rings around a start:
// the start, then ring 1 (right, down, left, up, then the four corners), and
// for each ring k >= 2 the four axis points, the points beside them pair by
// pair outwards and last the four corners. Ring k has 8k points. With a random
// source each point is jittered by up to `sparsity` cells per axis.

#include <array>
#include <cstdint>
#include <optional>

#include "core/model/Coord.h"
#include "engine/core/Random.h"

namespace Tarnwick::ZeltoCore {

class Spiral {
public:
    static constexpr std::array<Coord, 4> DIRECTIONS{Coord{0, 1}, Coord{1, 0}, Coord{0, -1}, Coord{-1, 0}};
    static constexpr std::array<Coord, 4> ORTHOGONAL{Coord{1, 0}, Coord{0, -1}, Coord{-1, 0}, Coord{0, 1}};

    // No jitter, no random source.
    explicit Spiral(Coord start);
    // Jittered by sparsity; the random source is seeded with `seed`, or from
    // the device when the seed is -1.
    Spiral(Coord start, Coord sparsity, std::int32_t seed);

    Coord Next();
    void Reset();

    Coord startCoords;
    Coord sparsity;
    std::int32_t offsetMagnitude = 0;
    std::int32_t directionIndex = 0;
    std::int32_t orthlMux = 1;
    std::int32_t orthMagnitude = 0;

private:
    std::optional<engine::Random> random_;
};

}  // namespace Tarnwick::ZeltoCore
