#pragma once
// The pack server client: downloads a pack manifest or a pack from the content
// servers into the writable content root and loads a downloaded pack into the
// repository. Downloads run as routines on one server object ("PuzzlePackServer",
// kept across scene loads) and are shared: a fetch of a manifest or pack whose
// download is running joins it. Each caller gets its own RequestHandler.
//
// Start-up only creates the server object (Load); no flow of the game starts
// a download, so the game plays from the content already in the two roots.
//
// Addresses: a manifest is fetched from urlData followed by the manifest id, a
// pack from urlAssets (zipped parcel) or urlData (JSON in the reply envelope)
// followed by the configured pack endpoint. The reply envelope is
// {"status": int (0 = ok), "message": text, "res": object}.
//
// Everything from a server answer is checked before it becomes a path: a
// manifest listing a pack id that is not a plain file name is refused whole,
// an error status is never stored, and parcels are checked entry by entry
// (PackParcel). Only the writable root is ever written or deleted from.
//
// Time-outs run on the engine's unscaled clock: a download that receives no
// new bytes for timeoutDeadDownload seconds, or runs longer than
// timeoutSlowDownload, is aborted and fails.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/PackCache.h"
#include "content/PackData.h"
#include "content/server/RequestManager.h"
#include "engine/scene/Engine.h"

namespace platform {
class WebRequest;
}

namespace zelto::inline content {

class PackServer : public engine::Component {
public:
    enum class ServerType { Staging = 0, Production = 1 };

    // The reply envelope.
    struct ServerResponse {
        std::int32_t status = 0;
        std::optional<std::string> message;
        std::optional<PackJson> resource;
        bool isError() const { return status != 0; }
    };

    static constexpr const char* REQUEST_PACK_MANIFEST = "PACK_MANIFEST_{0}";
    static constexpr const char* REQUEST_DOWNLOAD_PACK = "DOWNLOAD_PACK_{0}";
    static constexpr const char* PARSE_ERROR = "PARSE_ERROR";
    static constexpr const char* kObjectName = "PuzzlePackServer";

    // Staging from the start; nothing in the game selects Production.
    static inline ServerType serverType = ServerType::Staging;

    // Creates the server object when there is none.
    static void Load();
    // The server, created on first use.
    static PackServer* instance();
    static bool isCreated();

    // Downloads the manifest of that id into `destination` (the writable root)
    // and deletes the destination's files of packs that the new manifest
    // drops or lists as newer.
    static std::shared_ptr<RequestHandler> FetchPackManifest(const std::string& manifestId,
                                                             PackCache::CacheType destination);
    // Downloads the entry's pack into `destination` and loads it into the
    // repository.
    static std::shared_ptr<RequestHandler> FetchPack(std::shared_ptr<PackEntryData> entry,
                                                     PackCache::CacheType destination);

    // Status -1 and "Response Parse Error" when the text is not a JSON object
    // (or its "status" is not an integer).
    static ServerResponse ParseResponse(const std::string& text);

    // The base addresses of the server type in use.
    static std::string urlData();
    static std::string urlAssets();
    // The address unchanged, or with a cache-busting query in administration mode.
    static std::string ProcessUrlString(const std::string& url);
    static std::unique_ptr<platform::WebRequest> GetWebRequest(const std::string& url);
    // A random integer from 0 to 2147483646 as text.
    static std::string CACHE_BUSTER();

    // Time stamps of the content files: whole seconds since 1970-01-01 UTC.
    static const std::chrono::sys_seconds UNIX_EPOCH;
    static std::chrono::sys_seconds TimeStampToDateTime(std::int32_t seconds);
    static std::int32_t DateTimeToTimeStamp(std::chrono::sys_time<std::chrono::nanoseconds> date);

    RequestManager& requests() { return requests_; }

protected:
    void Awake() override;

private:
    static PackServer* Create();
    // A handle of a request that failed before it could start.
    static std::shared_ptr<RequestHandler> FailedHandle(const std::string& error);
    // Joins the running request of that id, or registers one and starts its
    // routine (built by `makeRoutine` from the new request).
    template <typename MakeRoutine>
    std::shared_ptr<RequestHandler> JoinOrStart(const std::string& requestId, MakeRoutine&& makeRoutine);

    engine::Routine DoFetchPackManifest(std::string filename, PackCache::CacheType destination,
                                        std::shared_ptr<RequestContext> request);
    engine::Routine DoFetchPack(std::shared_ptr<PackEntryData> entry, PackCache::CacheType destination,
                                std::shared_ptr<RequestContext> request);
    // Runs the transfer until it ends. A time-out or a network or HTTP error
    // completes the request; a successful transfer leaves it to the caller.
    engine::Routine SendWebRequest(platform::WebRequest* www, RequestContext* request);

    static inline engine::Weak<PackServer> instance_;
    bool spawnedByLoad_ = false;
    RequestManager requests_;
};

}  // namespace zelto::inline content
