// Reads any text as a pack manifest through the game's serializer. A manifest
// that reads must write and read back to the same JSON.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/ZLXPackSerializer.h"
#include "engine/core/Log.h"

using namespace zelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto json = engine::json::ParseOrdered(text, "fuzz");
    if (!json) return 0;
    const ZLXPackSerializer serializer;
    const auto manifest = serializer.PackManifestFromJson(*json);
    if (!manifest) return 0;
    for (const auto& entry : manifest->packs) {
        const auto* game = dynamic_cast<const ZLXPackEntryData*>(entry.get());
        if (game == nullptr) std::abort();
        (void)game->ChapterNumber();
        (void)game->isComingSoon();
        (void)game->GetThrottleState();
    }
    const PackJson written = serializer.PackManifestToJson(*manifest);
    const auto again = serializer.PackManifestFromJson(written);
    if (!again || serializer.PackManifestToJson(*again) != written) std::abort();
    return 0;
}
