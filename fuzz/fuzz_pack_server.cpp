// Serves any two texts, separated by a NUL byte, as the pack server's answers
// (read through file:// addresses): the first to a manifest download, the
// second to a pack download of the JSON kind. The downloads run as the game
// runs them, as routines on a stepped engine, and whatever they store is then
// loaded as the next start-up would. Only the writable root may change.
// Nothing may crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "FuzzContent.h"
#include "content/PackRepository.h"
#include "content/server/PackServer.h"
#include "engine/scene/Engine.h"

using namespace zelto;

namespace {

bool Finish(engine::Engine& engine, const std::shared_ptr<RequestHandler>& handle) {
    return engine.RunUntil([&] { return handle->isDone(); }, 600.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Quiet();
    static fuzzsupport::ContentRoots roots;
    static const std::filesystem::path site = roots.scratch / "site";
    static engine::Engine engine;
    static const bool configured = [] {
        auto config = std::make_unique<PackServerConfig>();
        config->manifestEndpoints = {{"test", ""}};
        config->urlDataStaging = "file://" + site.string() + "/";
        config->packType = PackServerConfig::PackType::Text;
        config->packEndpoint = "packs/{0}.json";
        // The clock is stepped far faster than a file is read on a busy machine.
        config->timeoutDeadDownload = 1.0e6f;
        config->timeoutSlowDownload = 1.0e6f;
        PackServerConfig::Set(std::move(config));
        PackServer::Load();
        return true;
    }();
    (void)configured;
    roots.Reset();
    if (!PackRepository::Load()) std::abort();
    const auto parts = fuzzsupport::Split(fuzzsupport::Text(data, size), 2);
    fuzzsupport::WriteFile(site / "test", parts[0]);
    fuzzsupport::WriteFile(site / "packs" / "classic_2.json", parts[1]);

    const auto manifest = PackServer::FetchPackManifest("test", PackCache::CacheType::Remote);
    if (!Finish(engine, manifest)) std::abort();
    const auto entry = PackRepository::GetPackEntry("classic_2");
    if (!entry) std::abort();
    const auto pack = PackServer::FetchPack(entry, PackCache::CacheType::Remote);
    if (!Finish(engine, pack)) std::abort();

    PackRepository::Reset();
    (void)PackRepository::Load();
    for (int i = 0; i < PackRepository::numPacks(); ++i) (void)PackRepository::GetPack(i);
    for (const auto& file : std::filesystem::directory_iterator(roots.scratch / "data")) {
        if (file.path().filename() != "remote") std::abort();
    }
    return 0;
}
