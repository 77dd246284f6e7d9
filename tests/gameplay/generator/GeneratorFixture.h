#pragma once
// A generator configuration built in code for each test, so the slicer's
// distributions and limits are the test's own and not the shipped asset's.

#include <memory>

#include <gtest/gtest.h>

#include "config/DebugFlags.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"

using namespace zelto;

namespace testsupport {

class GeneratorConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Install(PuzzleGeneratorConfig::PuzzleGenerationSettings{}); }
    void TearDown() override {
        PuzzleGeneratorConfig::Unload();
        DebugFlags::FORCE_SLICING_MANY_SINGLES = false;
    }

    static void Install(const PuzzleGeneratorConfig::PuzzleGenerationSettings& settings) {
        auto config = std::make_unique<PuzzleGeneratorConfig>();
        config->puzzleGeneration = settings;
        PuzzleGeneratorConfig::Set(std::move(config));
    }

    // Every distribution holds the one length `length`.
    static PuzzleGeneratorConfig::PuzzleGenerationSettings Fixed(int length) {
        PuzzleGeneratorConfig::PuzzleGenerationSettings s;
        s.pieceSizeDistribution = s.pieceSizeDistributionSmallPhrase = {length};
        s.bigWordSizeDistribution = s.bigWordSizeDistributionSmallPhrase = {length};
        s.hugeWordSizeDistribution = s.tokenSizeDistribution = s.bigTokenSizeDistribution = {length};
        return s;
    }
};

}  // namespace testsupport
