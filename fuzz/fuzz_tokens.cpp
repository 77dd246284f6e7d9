// Reads any text as the token file against the test content, then asks the
// repository everything the game asks of it: lookups, random picks, unlocks
// (completing sets), the unlocks of classic progress and of special events,
// and the content check. Nothing may crash, hang or leak.

#include <cstddef>
#include <cstdint>

#include "FuzzContent.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/TokenRepository.h"
#include "engine/core/Random.h"

using namespace zelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Quiet();
    static fuzzsupport::ContentRoots roots;
    static const bool loaded = [] {
        TokenRepository::SetSpriteSheetSource([] { return std::map<std::string, int>{{"animals", 4}, {"plants", 3}}; });
        const bool packs = PackRepository::Load();
        const bool events = SpecialEventRepository::Load();
        return packs && events;
    }();
    if (!loaded) std::abort();
    roots.Reset();
    fuzzsupport::WriteFile(roots.embedded / TokenRepository::SET_JSON_ASSET, fuzzsupport::Text(data, size));

    if (!TokenRepository::Load()) return 0;
    engine::Random random(7);
    (void)TokenRepository::GetRandomToken(random);
    (void)TokenRepository::GetRandomTokens(40, random);
    for (const auto& set : TokenRepository::GetSets()) {
        (void)TokenRepository::GetSet(set->id);
        for (const auto& token : set->tokens) {
            if (!token || !token->id) continue;
            (void)TokenRepository::Get(*token->id);
            (void)TokenRepository::isTokenUnlocked(*token);
            TokenRepository::UnlockToken(*token->id, true);
        }
        (void)TokenRepository::IsSetComplete(*set);
        (void)TokenRepository::IsInProgress(*set);
    }
    (void)TokenRepository::hasUnlockedTokens();
    TokenRepository::CheckClassicTokenUnlocks(3, 2, 1);
    TokenRepository::CheckSpecialEventTokensUnlocked(SpecialEventRepository::GetAll());
    for (const auto& event : SpecialEventRepository::GetAll()) {
        (void)TokenRepository::IsSpecialStarted(*event);
        (void)TokenRepository::IsSpecialComplete(*event);
    }
    TokenRepository::Validate();
    return 0;
}
