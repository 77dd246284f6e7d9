#pragma once
// The pack server's configuration asset (Config/PackServerConfig.json): the
// manifest endpoints (the first one's id is the manifest the game loads), the
// pack download path and kind, the download time-outs and the base addresses.

#include <string>
#include <vector>

#include "utility/SingletonResource.h"

namespace zelto::inline content {

struct PackServerConfig : CorvitLib::SingletonResource<PackServerConfig> {
    static constexpr const char* kTypeName = "PackServerConfig";

    struct ManifestEndpoint {
        std::string id;
        std::string endpoint;
    };
    enum class PackType { Text = 0, Zip = 1 };

    // No default: the asset must name at least one manifest.
    std::vector<ManifestEndpoint> manifestEndpoints;
    std::string packEndpoint = "/packs/parcels/{0}.zip";
    PackType packType = PackType::Zip;
    float timeoutDeadDownload = 10.0f;
    float timeoutSlowDownload = 45.0f;
    int minEmbeddedPacks = 1;
    std::string urlDataStaging;
    std::string urlAssetsStaging;
    std::string urlDataProduction;
    std::string urlAssetsProduction;

    // Keeps the default of every absent key; a value of the wrong kind is
    // logged with its key and ignored.
    void Read(const engine::json::Json& json);
};

}  // namespace zelto::inline content
