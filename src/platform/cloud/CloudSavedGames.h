#pragma once
// The platform's cloud saved games: sign-in, then per named snapshot an open
// with manual conflict resolution, a read of its data and a commit of new data
// with a description. Every request is answered once, through its callback, on
// the main thread (never inside the call), failures included.
//
// A conflict arises when the snapshot changed since this device last read or
// wrote it: during the open, the conflict callback receives both versions
// (with their data) and must choose one of them with data of its own, before
// it returns; the open then completes with the resolved snapshot.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using CloudBytes = std::vector<std::uint8_t>;

enum class SignInStatus { Success, Canceled, Failed };
enum class SavedGameRequestStatus {
    Success,
    AuthenticationError,  // not signed in
    BadInputError,        // unknown or unopened snapshot, unsafe name
    InternalError,        // the service failed (storage, an unresolved conflict)
    TimeoutError,         // no answer in time
    ConflictError,        // a commit on a snapshot that changed since it was opened
};
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

const char* ToString(SignInStatus status);
const char* ToString(SavedGameRequestStatus status);

struct SavedGameMetadata {
    std::string filename;
    std::int64_t version = 0;  // 0: never committed
    std::string description;
    double lastModified = 0.0;  // seconds since 1970-01-01 UTC; 0 when never committed
    bool isOpen = false;
};

struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
};

class ISavedGameConflictResolver {
public:
    virtual ~ISavedGameConflictResolver() = default;
    // Keeps `chosen` (one of the two versions handed over) with `data`.
    virtual void ResolveConflict(const SavedGameMetadata& chosen, const SavedGameMetadataUpdate& update,
                                 const CloudBytes& data) = 0;
};

using ConflictCallback = std::function<void(ISavedGameConflictResolver& resolver, const SavedGameMetadata& original,
                                            const CloudBytes& originalData, const SavedGameMetadata& unmerged,
                                            const CloudBytes& unmergedData)>;
using SignInCallback = std::function<void(SignInStatus)>;
using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
using ReadCallback = std::function<void(SavedGameRequestStatus, const CloudBytes&)>;
using CommitCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;

class ISavedGameClient {
public:
    virtual ~ISavedGameClient() = default;
    virtual void OpenWithManualConflictResolution(const std::string& filename, DataSource source,
                                                  bool prefetchDataOnConflict, ConflictCallback onConflict,
                                                  OpenCallback onOpened) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& opened, ReadCallback onRead) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                              const CloudBytes& data, CommitCallback onCommitted) = 0;
};

class ICloudSavedGames {
public:
    virtual ~ICloudSavedGames() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(SignInCallback onSignedIn) = 0;
    // The saved-game client, or null when the service offers none.
    virtual ISavedGameClient* SavedGame() = 0;
};

// The process-wide service: the local cloud folder unless another one was installed.
class CloudSavedGames {
public:
    static ICloudSavedGames& Get();
    // Replaces the service (tests install a scripted one); null brings back the local folder.
    static void Install(std::unique_ptr<ICloudSavedGames> service);
};

}  // namespace platform
