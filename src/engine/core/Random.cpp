/*
 * Advances one 64-bit state by a multiply-and-add and scrambles the old value into 32 bits;
 * integers and floats in a range are built on that draw. Every draw moves the same state, so
 * adding or reordering calls changes the later numbers of that source. SeedAll keeps a separate
 * generator that hands seeds to sources made without one.
 */
#include "engine/core/Random.h"

#include <memory>
#include <random>

namespace engine {

namespace {
// The sequence of seeds set by SeedAll; none: seeds come from the device.
std::unique_ptr<Random>& SeedSequence() {
    static std::unique_ptr<Random> sequence;
    return sequence;
}
}  // namespace

Random::Random() {
    if (Random* sequence = SeedSequence().get()) {
        // Drawn in its own statement because the operands of | may be evaluated in either order,
        // which would make the seed depend on the compiler.
        const std::uint64_t high = sequence->NextU32();
        Seed((high << 32) | sequence->NextU32());
        return;
    }
    std::random_device rd;
    Seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

void Random::SeedAll(std::uint64_t seed) {
    SeedSequence() = std::make_unique<Random>(seed ^ 0x9e3779b97f4a7c15ULL);
    Shared().Seed(seed);
}

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed ^ 0x853c49e6748fea9bULL;
    NextU32();
}

std::uint32_t Random::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling for an unbiased result.
    const std::uint32_t threshold = (0u - span) % span;
    // The lowest 2^32 mod span values are redrawn, so that each remainder is equally likely: for a
    // span of 3 the threshold is 1 and only r = 0 is rejected.
    std::uint32_t r;
    do {
        r = NextU32();
    } while (r < threshold);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + (r % span));
}

float Random::Value() {
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
