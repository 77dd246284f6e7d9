#pragma once
// A small, fast, seedable uniform random source (PCG32). The same seed gives
// the same sequence on every machine and compiler, unlike <random>'s
// distributions, so generated puzzles are reproducible.

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    Random();  // seeded from the device's entropy, or from SeedAll's sequence
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive
    // when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value();
    bool Chance(float probability) { return Value() < probability; }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            const int j = Range(0, i + 1);
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
        }
    }

    // The process-wide source used where code does not own one. Tests reseed it.
    static Random& Shared();
    // Makes runs repeatable: reseeds the shared source from `seed`, and every
    // source made afterwards without a seed of its own takes the next seed of
    // a sequence started from `seed` instead of the device's entropy.
    static void SeedAll(std::uint64_t seed);

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

}  // namespace engine
