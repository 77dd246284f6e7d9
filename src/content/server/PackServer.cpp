/*
 * Fetches manifests and packs over the web and puts them into the writable content root. A public
 * fetch checks the id, gets or creates the single server object and, through JoinOrStart, either
 * joins a running request or starts a routine for it. The routine awaits SendWebRequest, which
 * completes the request itself on failure and leaves it open on success; the routine then parses,
 * checks and stores the body and completes the request with the outcome. serverType picks the set
 * of addresses, and requests_ holds the requests that callers can share.
 */
#include "content/server/PackServer.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "config/AppSettings.h"
#include "config/DebugFlags.h"
#include "content/CompositeFormat.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/server/PackParcel.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/web/Web.h"

namespace zelto::inline content {

namespace {

std::string Excerpt(const std::string& text, std::size_t limit = 256) {
    return text.size() <= limit ? text : text.substr(0, limit) + "...";
}

std::string Seconds(float seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

// The pattern's prefix keeps the request ids of both kinds apart: for the id "a" they are
// "PACK_MANIFEST_a" and "DOWNLOAD_PACK_a". A pattern that cannot be formatted gives an empty
// string.
std::string FormatId(const char* pattern, const std::string& id) {
    return CompositeFormat::Format(pattern, {id}).value_or(std::string());
}

double Now() {
    return engine::Time::unscaledTimeAsDouble();
}

}  // namespace

const std::chrono::sys_seconds PackServer::UNIX_EPOCH = PackTimeStamp::TimeStampToDateTime(0);

std::chrono::sys_seconds PackServer::TimeStampToDateTime(std::int32_t seconds) {
    return PackTimeStamp::TimeStampToDateTime(seconds);
}

std::int32_t PackServer::DateTimeToTimeStamp(std::chrono::sys_time<std::chrono::nanoseconds> date) {
    return PackTimeStamp::DateTimeToTimeStamp(date);
}

// --- The server object ---------------------------------------------------------

void PackServer::Load() {
    // instance_ is a weak reference, so once the object has been destroyed the next call creates a
    // new one with its own request manager.
    if (!instance_.IsAlive()) Create();
}

PackServer* PackServer::instance() {
    Load();
    return instance_.Get();
}

bool PackServer::isCreated() {
    return instance_.IsAlive();
}

PackServer* PackServer::Create() {
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(go);
    // The flag is set in the initializer because Awake tests it to tell this component from one
    // placed by hand.
    auto* server = go->AddComponentWith<PackServer>([](PackServer& s) { s.spawnedByLoad_ = true; });
    instance_ = server;
    if (DebugFlags::DEFAULT_TO_STAGING_SERVER) serverType = ServerType::Staging;
    return server;
}

// Keeps the server single: a component not made by Create, or one that wakes while another is
// alive, removes itself.
void PackServer::Awake() {
    if (!spawnedByLoad_ || (instance_.IsAlive() && instance_.Get() != this)) {
        engine::Log::Error("Do not manually create Puzzle Pack Server. It will be generated at runtime");
        engine::Destroy(this);
    }
}

// --- Addresses ---------------------------------------------------------------------

std::string PackServer::urlData() {
    const auto& config = PackServerConfig::Get();
    return serverType == ServerType::Production ? config.urlDataProduction : config.urlDataStaging;
}

std::string PackServer::urlAssets() {
    const auto& config = PackServerConfig::Get();
    return serverType == ServerType::Production ? config.urlAssetsProduction : config.urlAssetsStaging;
}

std::string PackServer::CACHE_BUSTER() {
    return std::to_string(engine::Random::Shared().Range(0, INT_MAX));
}

std::string PackServer::ProcessUrlString(const std::string& url) {
    if (!AppSettings::isAdminMode()) return url;
    // The random number is the whole query item: "x/p" becomes "x/p?42" and "x/p?v=1" becomes
    // "x/p?v=1&42", so a cached copy is unlikely to match.
    return url + (url.find('?') == std::string::npos ? "?" : "&") + CACHE_BUSTER();
}

std::unique_ptr<platform::WebRequest> PackServer::GetWebRequest(const std::string& url) {
    // The transfer's own time-outs decide; the request's limit is only a backstop.
    platform::WebOptions options;
    // The half minute on top lets SendWebRequest reach its own limit first and report it: with a
    // slow limit of 120 the request allows at least 150 seconds.
    options.timeoutSeconds = std::max(options.timeoutSeconds, PackServerConfig::Get().timeoutSlowDownload + 30.0);
    return platform::WebRequest::Get(ProcessUrlString(url), options);
}

// --- Replies -------------------------------------------------------------------------

PackServer::ServerResponse PackServer::ParseResponse(const std::string& text) {
    // Each failure gives status -1, so isError() is true and callers need no separate parse check.
    auto fail = [&](const std::string& reason) {
        engine::Log::Warning("Could not parse server response " + Excerpt(text) + " ex:" + reason);
        ServerResponse failed;
        failed.status = -1;
        failed.message = "Response Parse Error";
        return failed;
    };
    // Through the game's one JSON reader, so an answer gets the same checks as a file.
    auto parsed = engine::json::ParseOrdered(text, "PackServer::ParseResponse()");
    if (!parsed) return fail("the reply is not JSON");
    PackJson json = std::move(*parsed);
    if (!json.is_object()) return fail("the reply is not a JSON object");

    ServerResponse response;
    // A missing or null status keeps the default 0 and counts as success; a status given as text
    // is refused.
    if (const auto it = json.find("status"); it != json.end() && !it->is_null()) {
        const auto status = engine::json::As<std::int32_t>(*it);
        if (!status) return fail("\"status\" is not a 32-bit integer");
        response.status = *status;
    }
    response.message = engine::json::Get<std::string>(json, "message");
    // Anything but an object leaves resource empty, which both fetch routines report as a reply
    // without a manifest or pack. The object is moved out of json, so it must not be read from
    // there afterwards.
    if (const auto it = json.find("res"); it != json.end() && it->is_object()) response.resource = std::move(*it);
    return response;
}

// --- Fetching --------------------------------------------------------------------------

std::shared_ptr<RequestHandler> PackServer::FailedHandle(const std::string& error) {
    // This context is not registered in requests_, so a later fetch cannot join the failure and
    // starts afresh. It is completed before the handler is made, because no routine will ever do
    // so.
    auto context = std::make_shared<RequestContext>(std::string(), nullptr);
    context->Complete(false, error);
    return context->CreateHandler();
}

// Looks for a running request before testing whether the server is active, and calls makeRoutine
// only when there is none. A second fetch of the same id therefore sends nothing and gets its own
// handler on the shared context.
template <typename MakeRoutine>
std::shared_ptr<RequestHandler> PackServer::JoinOrStart(const std::string& requestId, MakeRoutine&& makeRoutine) {
    std::shared_ptr<RequestContext> context;
    if (requests_.TryGetRequest(requestId, context)) return context->CreateHandler();
    if (!isActiveAndEnabled()) {
        engine::Log::Error("PackServer::Fetch() the pack server is not running");
        return FailedHandle("Pack server is not running");
    }
    context = requests_.CreateRequest(requestId);
    auto handle = context->CreateHandler();
    StartRoutine(makeRoutine(context));
    return handle;
}

std::shared_ptr<RequestHandler> PackServer::FetchPackManifest(const std::string& manifestId,
                                                              PackCache::CacheType destination) {
    if (!PackCache::IsSafeId(manifestId)) {
        engine::Log::Error("PackServer::FetchPackManifest() refused the manifest id '" + Excerpt(manifestId, 120) +
                           "'");
        return FailedHandle("Invalid manifest id");
    }
    PackServer* server = instance();
    if (server == nullptr) return FailedHandle("Pack server is not running");
    // The lambda may capture by reference since JoinOrStart calls it before returning. The routine
    // takes its arguments by value, so they live on in the coroutine after this function has
    // ended.
    return server->JoinOrStart(FormatId(REQUEST_PACK_MANIFEST, manifestId), [&](std::shared_ptr<RequestContext> c) {
        return server->DoFetchPackManifest(manifestId, destination, std::move(c));
    });
}

std::shared_ptr<RequestHandler> PackServer::FetchPack(std::shared_ptr<PackEntryData> entry,
                                                      PackCache::CacheType destination) {
    if (!entry || !PackCache::IsSafeId(entry->id)) {
        engine::Log::Error("PackServer::FetchPack() refused the pack id '" + (entry ? Excerpt(entry->id, 120) : "") +
                           "'");
        return FailedHandle("Invalid pack id");
    }
    PackServer* server = instance();
    if (server == nullptr) return FailedHandle("Pack server is not running");
    return server->JoinOrStart(FormatId(REQUEST_DOWNLOAD_PACK, entry->id), [&](std::shared_ptr<RequestContext> c) {
        return server->DoFetchPack(entry, destination, std::move(c));
    });
}

engine::Routine PackServer::DoFetchPackManifest(std::string filename, PackCache::CacheType destination,
                                                std::shared_ptr<RequestContext> request) {
    engine::Log::Info("Fetching manifest");
    if (destination != PackCache::CacheType::Remote) {
        engine::Log::Error("PackServer::DoFetchPackManifest() the built-in content root is read-only");
        request->Complete(false, "Read-only destination");
        co_return;
    }
    // Read before StoreManifest replaces it; the comparison at the end needs the old entries and
    // their modified values.
    const std::shared_ptr<PackManifestData> previous = PackCache::GetManifest(filename);

    const std::unique_ptr<platform::WebRequest> www = GetWebRequest(urlData() + filename);
    co_await SendWebRequest(www.get(), request.get());
    // Done here means that SendWebRequest failed and has already reported it, so there is no body
    // to parse.
    if (request->isDone()) co_return;

    const ServerResponse response = ParseResponse(www->Body());
    if (response.isError()) {
        engine::Log::Error("PackServer::DoFetchPackManifest() manifest '" + filename +
                           "': the server answered status " + std::to_string(response.status) + " " +
                           Excerpt(response.message.value_or("")));
        request->Complete(false, PARSE_ERROR);
        co_return;
    }
    std::shared_ptr<PackManifestData> manifest;
    // Each failing branch leaves its cause in reason, and one exit below logs it and completes the
    // request.
    std::string reason = "the reply holds no manifest";
    const IPackSerializer* serializer = PackCache::packSerializer();
    if (serializer == nullptr) {
        reason = "no pack serializer is installed";
    } else if (response.resource) {
        manifest = serializer->PackManifestFromJson(*response.resource, &reason);
    }
    if (manifest) {
        for (const auto& entry : manifest->packs) {
            // An empty id is let through, a null entry is not, and one bad entry discards the
            // whole manifest. The comparison further down depends on this, since it reads
            // entry->id without a null test.
            if (entry && (entry->id.empty() || PackCache::IsSafeId(entry->id))) continue;
            reason = "it lists the pack id '" + Excerpt(entry ? entry->id : "", 120) + "', which is not a file name";
            manifest.reset();
            break;
        }
    }
    if (!manifest) {
        engine::Log::Error("PackServer::DoFetchPackManifest() refused manifest '" + filename + "': " + reason);
        request->Complete(false, PARSE_ERROR);
        co_return;
    }

    // Stored before old packs are removed, so a failed store leaves the pack files as they were.
    if (!PackCache::StoreManifest(filename, *manifest, destination)) {
        request->Complete(false, "Could not store manifest " + filename);
        co_return;
    }
    if (previous) {
        for (const auto& old : previous->packs) {
            if (!old) continue;
            std::shared_ptr<PackEntryData> current;
            for (const auto& entry : manifest->packs) {
                if (entry->id == old->id) {
                    current = entry;
                    break;
                }
            }
            // A pack is kept only if the new manifest lists it with a modified value that is not
            // higher: with 100 in the old manifest, 100 keeps the files, while 101 or a missing
            // entry removes them. Nothing is downloaded here; a newer version needs its own
            // FetchPack.
            if (current && current->modified <= old->modified) continue;
            engine::Log::Info("Deleting old pack id " + old->id);
            PackCache::RemovePack(old->id, destination);
        }
    }
    request->Complete(true);
}

engine::Routine PackServer::DoFetchPack(std::shared_ptr<PackEntryData> entry, PackCache::CacheType destination,
                                        std::shared_ptr<RequestContext> request) {
    // Copied once so that the address, the stored file and the messages share one id even if the
    // entry changes while the transfer is awaited.
    const std::string id = entry->id;
    engine::Log::Info("Fetching pack " + id);
    if (destination != PackCache::CacheType::Remote) {
        engine::Log::Error("PackServer::DoFetchPack() the built-in content root is read-only");
        request->Complete(false, "Read-only destination");
        co_return;
    }
    const auto& config = PackServerConfig::Get();
    // The pack type decides both where the pack comes from and how the body is read: a zip from
    // urlAssets goes to PackParcel, otherwise a JSON envelope from urlData goes to StorePack.
    const bool zipped = config.packType == PackServerConfig::PackType::Zip;
    const auto endpoint = CompositeFormat::Format(config.packEndpoint, {id});
    if (!endpoint) {
        engine::Log::Error("PackServer::DoFetchPack() the pack endpoint '" + config.packEndpoint + "' is malformed");
        request->Complete(false, "");
        co_return;
    }
    const std::unique_ptr<platform::WebRequest> www = GetWebRequest((zipped ? urlAssets() : urlData()) + *endpoint);
    if (DebugFlags::BLOCK_WWW_REQUESTS) {
        request->Complete(false, "WWW_BLOCKED");
        co_return;
    }
    co_await SendWebRequest(www.get(), request.get());
    if (request->isDone()) co_return;

    bool stored = false;
    if (zipped) {
        stored = PackParcel::StoreCompressedPack(id, www->Body(), destination);
    } else {
        const ServerResponse response = ParseResponse(www->Body());
        if (response.isError()) {
            engine::Log::Error("PackServer::DoFetchPack() pack '" + id + "': the server answered status " +
                               std::to_string(response.status) + " " + Excerpt(response.message.value_or("")) +
                               "; nothing is stored");
        } else if (!response.resource) {
            engine::Log::Error("PackServer::DoFetchPack() pack '" + id + "': the reply holds no pack");
        } else {
            stored = PackCache::StorePack(id, *response.resource, destination);
        }
    }
    if (!stored) {
        request->Complete(false, "");
        co_return;
    }
    // Storing alone is not success: a pack that is stored but does not load still fails the
    // request.
    if (PackRepository::Load(*entry)) {
        request->Complete(true);
    } else {
        request->Complete(false, "Failed to load pack " + id + " after adding to the cache");
    }
}

// Both pointers are borrowed, so the caller must keep their targets alive until this ends; the
// fetch routines do so by holding the owners in their own coroutine while they await.
engine::Routine PackServer::SendWebRequest(platform::WebRequest* www, RequestContext* request) {
    const float deadTimeout = PackServerConfig::Get().timeoutDeadDownload;
    const float slowTimeout = PackServerConfig::Get().timeoutSlowDownload;
    www->Send();
    const double start = Now();
    double lastBytesTime = start;
    std::uint64_t lastBytes = 0;
    while (!www->IsDone()) {
        request->SetProgress(www->Progress());
        const double now = Now();
        if (const std::uint64_t bytes = www->DownloadedBytes(); bytes != lastBytes) {
            lastBytes = bytes;
            lastBytesTime = now;
        }
        // Measured from the last change in the byte count, or from the start if none arrived: with
        // a limit of 10 and the last bytes at second 4, the transfer is aborted once the clock
        // passes 14.
        if (now - lastBytesTime > deadTimeout) {
            engine::Log::Warning(www->Url() + ": WWW timed out after no progress for " + Seconds(deadTimeout) +
                                 " seconds");
            www->Abort();
            request->Complete(false, "Data Transfer Timeout");
            co_return;
        }
        // A trickle of bytes keeps resetting the check above, so the total time is limited
        // separately, counted from start.
        if (now - start > slowTimeout) {
            engine::Log::Warning(www->Url() + ": WWW timed out after slow progress for " + Seconds(slowTimeout) +
                                 " seconds");
            www->Abort();
            request->Complete(false, "Slow Download Timeout");
            co_return;
        }
        // Hands control back until the next frame; without it the loop would block the game until
        // the transfer ended.
        co_await engine::NextFrame{};
    }
    // A failure without an error text still gets a message. Success completes nothing, because the
    // caller has yet to store the body.
    if (www->Result() != platform::WebResult::Success) {
        const std::string error = www->Error().empty() ? std::string("Request failed") : www->Error();
        engine::Log::Warning(www->Url() + ": WWW Request Error '" + error + "'");
        request->Complete(false, error);
    }
}

}  // namespace zelto::inline content
