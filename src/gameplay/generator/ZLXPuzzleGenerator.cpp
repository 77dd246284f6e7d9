#include "gameplay/generator/ZLXPuzzleGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/generator/ZLXPuzzleSolver.h"

std::optional<ZLXPortionSlicer::CutPhrase> ZLXPuzzleGenerator::Generate(
    const std::string& phrase, const std::string& token, int seed, bool useEasySlicing, bool useSmallPhraseSlicing,
    bool useSmallPhraseTokenSlicing, const std::vector<std::string>& answers, const std::string& slicing) {
    engine::Random random(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    if (!slicing.empty()) return ZLXPortionSlicer::ForceSlice(slicing, token);

    for (int attempt = 0; attempt < MAX_GENERATION_ATTEMPTS; ++attempt) {
        ZLXPortionSlicer::CutPhrase cut = ZLXPortionSlicer::Slice(answers, token, useEasySlicing, useSmallPhraseSlicing,
                                                                  useSmallPhraseTokenSlicing, random);
        if (!ZLXPuzzleSolver::Validate(answers, token, cut)) continue;
        if (attempt >= 2) engine::Log::Warning("Multiple attempts for puzzle: " + phrase);
        return cut;
    }
    engine::Log::Warning("No solution found for puzzle: " + phrase);
    return std::nullopt;
}
