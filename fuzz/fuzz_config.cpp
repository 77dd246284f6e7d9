// Reads any text as one configuration asset (the first byte picks which, the
// rest is the file) through the loader the game uses, then asks it what its
// readers ask. The generator's asset also slices a few phrases, as loading a
// puzzle does. Nothing may crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "config/AppConfig.h"
#include "config/BusinessModelConfig.h"
#include "config/ChapterConfig.h"
#include "config/ServiceConfig.h"
#include "config/StoreConfig.h"
#include "content/PackServerConfig.h"
#include "core/camera/GameCameraSettings.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"
#include "gameplay/generator/ZLXPuzzleGenerator.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "platform/storage/Storage.h"

using namespace zelto;

namespace {

// The file name comes from T::kTypeName, so each type reads its own asset. Unload must come
// between the write and Get, or Get could hand back the settings of an earlier input.
template <typename T>
const T& Load(const std::filesystem::path& resources, std::string_view text) {
    fuzzsupport::WriteFile(resources / "Config" / (std::string(T::kTypeName) + ".json"), text);
    T::Unload();
    return T::Get();
}

// Needs PuzzleGeneratorConfig loaded first, since its settings are installed before any phrase is
// sliced. The seeds are fixed, 11 to 18 over four phrases with two calls each, so an input that
// fails can be replayed.
void Generate() {
    PuzzleGeneratorConfig::InstallModelSettings();
    int seed = 11;
    for (const std::string phrase :
         {"GOOD MORNING", "AN EXTRAORDINARY UNDERSTANDING", "A B C", "WELL-KNOWN, ISN'T IT?"}) {
        // The first call passes the same value for both size flags and the second passes opposite
        // ones, so agreeing and differing flags are both tried. "MORNING" occurs only in the first
        // phrase.
        const bool small = ZLXPhraseModel::PhraseIsSmall(phrase);
        (void)ZLXPuzzleGenerator::GeneratePiecesData(phrase, 0, "", seed++, false, small, small, "");
        (void)ZLXPuzzleGenerator::GeneratePiecesData(phrase, 1, "MORNING", seed++, true, small, !small, "");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Quiet();
    static const fuzzsupport::Scratch scratch;
    // Runs once per process, on the first input; later inputs reuse the same folders and overwrite
    // the asset file.
    static const bool rooted = [] {
        platform::Storage::SetContentPath(scratch / "content");
        platform::Storage::SetDataPath(scratch / "data");
        return true;
    }();
    (void)rooted;
    // Without a first byte there is no asset to pick, and size - 1 would wrap round. A single byte
    // is enough and gives an empty file.
    if (size == 0) return 0;
    const std::string_view text = fuzzsupport::Text(data + 1, size - 1);
    const auto resources = platform::Storage::ResourcesPath();
    // Byte 10 picks case 2, and the characters '0' to '7' pick cases 0 to 7.
    switch (data[0] % 8) {
        case 0:
            (void)Load<AppConfig>(resources, text);
            break;
        case 1:
            (void)Load<BusinessModelConfig>(resources, text).GetFreeCoinsCollectSeconds();
            (void)BusinessModelConfig::Get().GetFreeCoinsCollectInitialSeconds();
            break;
        case 2:
            (void)Load<ChapterConfig>(resources, text);
            (void)ChapterConfig::chapterUnlockTime();
            break;
        case 3: {
            const auto& ads = Load<ServiceConfig>(resources, text).intervals;
            // Both loops start at -1 to ask below the first valid index.
            for (int chapter = -1; chapter < 4; ++chapter) {
                for (int days = -1; days < 4; ++days) {
                    (void)ads.GetMinimumIntervalBetweenAds(chapter, days);
                    (void)ads.GetMinimumSecondsTillFirstAdInSession(days);
                }
            }
            break;
        }
        case 4: {
            const auto& store = Load<StoreConfig>(resources, text);
            // Every id goes to all three lookups, so they also meet ids of another kind and an
            // empty one.
            for (const auto* id : {"coins_1", "adfree_7", ""}) {
                (void)store.GetCoinPurchasableProduct(id);
                (void)store.GetCurrency(id);
                (void)store.GetAdFreeDays(id);
            }
            break;
        }
        case 5:
            (void)Load<PackServerConfig>(resources, text);
            break;
        case 6:
            (void)Load<Tarnwick::ZeltoCore::GameCameraSettings>(resources, text);
            break;
        // Only remainder 7 gets here.
        default:
            (void)Load<PuzzleGeneratorConfig>(resources, text);
            Generate();
            break;
    }
    return 0;
}
