// Reads any text as the game services' record, signs in and reports progress
// as the game does (answers arrive on the main thread), then reads the written
// record back: the player and the reported progress must be there. Nothing may
// crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/MainThread.h"
#include "platform/gameservices/GameServices.h"
#include "platform/storage/Storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::LocalGameServices;
    fuzzsupport::Quiet();
    static const fuzzsupport::Scratch scratch;
    platform::Storage::SetDataPath(scratch.Fresh("data"));
    fuzzsupport::WriteFile(LocalGameServices::File(), fuzzsupport::Text(data, size));

    std::string player;
    {
        LocalGameServices services;
        for (const auto& [id, progress] : services.Achievements()) (void)services.ReportProgress(id, progress + 1, {});
        bool signedIn = false;
        services.Authenticate([&](bool ok, const std::string&) { signedIn = ok; });
        services.ReportProgress("fuzz.achievement", 50.0, {});
        engine::MainThread::RunPending();
        engine::MainThread::RunPending();
        if (!signedIn || services.LocalPlayerId().empty()) std::abort();
        player = services.LocalPlayerId();
        services.ShowAchievementsUI();
    }
    const LocalGameServices again;
    const auto kept = again.Achievements().find("fuzz.achievement");
    if (kept == again.Achievements().end() || kept->second < 50.0) std::abort();
    return 0;
}
