// Runs the save store's start-up against a local cloud folder whose snapshot
// comes from the input: the newest version's description and data, and what
// this device last saw of it (description and data), four texts separated by
// NUL bytes. A seen version that differs from the newest is a conflict, merged
// section by section. After the start-up a change is saved, which commits a
// new version. Nothing may crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Json.h"
#include "engine/scene/Engine.h"
#include "platform/cloud/LocalCloudSavedGames.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "playerdata/PlaySavedGames.h"
#include "playerdata/SynchronisedData.h"

using namespace zelto;

namespace {

// The version a description names, for its file name; 1 when it names none.
std::string VersionName(std::string_view description) {
    const auto json = engine::json::Json::parse(description, nullptr, false);
    if (json.is_object()) {
        if (const auto it = json.find("version"); it != json.end() && it->is_number_integer())
            return std::to_string(it->get<std::int64_t>());
    }
    return "1";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::LocalCloudSavedGames;
    fuzzsupport::Quiet();
    static const fuzzsupport::Scratch scratch;
    const auto parts = fuzzsupport::Split(fuzzsupport::Text(data, size), 4);
    platform::Storage::SetDataPath(scratch.Fresh("data"));
    platform::Preferences::Reload();
    const std::string name = PlaySavedGames::SAVE_FILENAME;
    const auto snapshot = LocalCloudSavedGames::Folder() / name;
    const std::string version = VersionName(parts[0]);
    fuzzsupport::WriteFile(snapshot / (version + ".json"), parts[0]);
    fuzzsupport::WriteFile(snapshot / (version + ".data"), parts[1]);
    fuzzsupport::WriteFile(LocalCloudSavedGames::DeviceFolder() / (name + ".json"), parts[2]);
    fuzzsupport::WriteFile(LocalCloudSavedGames::DeviceFolder() / (name + ".data"), parts[3]);

    platform::CloudSavedGames::Install(std::make_unique<LocalCloudSavedGames>());
    {
        engine::Engine engine;
        auto store = std::make_unique<SynchronisedData>();
        bool loaded = false;
        engine.StartRoutine(store->Load([&loaded] { loaded = true; }));
        if (!engine.RunUntil([&] { return loaded; }, 60.0f, 0.05f)) std::abort();
        store->EnableSaving();
        store->currency.EarnCoins(3);
        (void)store->progress.GetChapterIndex();
        (void)store->dailyPuzzles.GetLastDailyPuzzleViewed();
        engine.RunFor(3.0f, 0.05f);
        store.reset();
    }
    platform::CloudSavedGames::Install(nullptr);
    return 0;
}
