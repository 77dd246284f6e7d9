// Reads any text as a pack file through the game's serializer, asks the pack
// its phrase counts and clue headings, and checks that a pack that reads
// writes and reads back to the same JSON.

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
    auto json = engine::json::ParseOrdered(text, "fuzz");
    if (!json) return 0;
    const ZLXPackSerializer serializer;
    const auto pack = std::dynamic_pointer_cast<ZLXPackData>(serializer.PackFromJson(std::move(*json)));
    if (!pack) return 0;
    const int count = static_cast<int>(pack->content.size());
    for (int i = -1; i <= count; ++i) {
        (void)pack->GetPhraseCount(i);
        (void)pack->GetPuzzlePrefix(i);
    }
    const PackJson written = serializer.PackToJson(*pack);
    const auto again = serializer.PackFromJson(written);
    if (!again || serializer.PackToJson(*again) != written) std::abort();
    return 0;
}
