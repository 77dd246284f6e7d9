/*
 * Runs cloud saves on plain files: a cloud folder holds numbered versions of each snapshot, and a
 * separate device folder holds the version this device last read or wrote. Opening compares the
 * two version numbers and, when they differ, has the caller settle the conflict, which is stored
 * as a new version. Reading and committing take the metadata an open handed out, and both refresh
 * the device record. Requests run as deferred work, so sign-in, names and files are checked when
 * the answer runs, not when the call is made.
 */
#include "platform/cloud/LocalCloudSavedGames.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/async/AnswerLater.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Real time from the system clock, stored for information: which version is newest is decided by
// number, not by this time.
double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Copies byte for byte by iterator range, so zero bytes in a save survive the trip through a
// string, as they do in ToBytes().
std::string ToText(const CloudBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
CloudBytes ToBytes(const std::string& text) {
    return CloudBytes(text.begin(), text.end());
}

// Reads a description file from either the cloud or the device folder. A usable version number is
// required, while description and time fall back to defaults. The name comes from the caller and
// isOpen stays false, since neither is stored in the file.
std::optional<SavedGameMetadata> ReadMeta(const fs::path& file, const std::string& filename) {
    std::string text;
    if (!Storage::ReadFile(file, text)) return std::nullopt;
    auto json = engine::json::Parse(text, "LocalCloudSavedGames " + file.filename().string());
    if (!json) return std::nullopt;
    auto version = engine::json::Get<std::int64_t>(*json, "version");
    if (!version) return std::nullopt;
    SavedGameMetadata meta;
    meta.filename = filename;
    meta.version = *version;
    meta.description = engine::json::GetOr<std::string>(*json, "description", "");
    meta.lastModified = engine::json::GetOr<double>(*json, "modified", 0.0);
    return meta;
}

std::string MetaText(const SavedGameMetadata& meta) {
    return engine::json::Dump(engine::json::Json{
        {"version", meta.version}, {"description", meta.description}, {"modified", meta.lastModified}});
}

// The resolver handed to a conflict callback: records the choice.
class Resolution : public ISavedGameConflictResolver {
public:
    // Copies everything, because the arguments belong to the callback and are used after it
    // returns. A second call replaces the first choice.
    void ResolveConflict(const SavedGameMetadata& chosen, const SavedGameMetadataUpdate& update,
                         const CloudBytes& data) override {
        resolved = true;
        this->chosen = chosen;
        this->update = update;
        this->data = data;
    }
    bool resolved = false;
    SavedGameMetadata chosen;
    SavedGameMetadataUpdate update;
    CloudBytes data;
};

}  // namespace

LocalCloudSavedGames::LocalCloudSavedGames() : alive_(std::make_shared<bool>(true)) {}
LocalCloudSavedGames::~LocalCloudSavedGames() = default;

// Looked up on every call, so a changed preference takes effect with the next file access. A
// relative setting such as "shared" becomes the sub-folder "shared" of the data folder.
fs::path LocalCloudSavedGames::Folder() {
    const std::string setting = Preferences::GetString(kFolderPreference, "");
    if (setting.empty()) return Storage::DataPath() / "cloud";
    const fs::path path(setting);
    return path.is_absolute() ? path : Storage::DataPath() / path;
}

// Independent of the folder preference: devices that share one cloud folder still need separate
// records of what each has seen, or no conflict could be noticed.
fs::path LocalCloudSavedGames::DeviceFolder() {
    return Storage::DataPath() / "cloud_device";
}

// Names become path components, so separators are refused, and the ban on a leading dot rules out
// "." and "..". The length limit is 100 bytes; "slot_1" passes, "a/b" does not.
bool LocalCloudSavedGames::IsValidName(const std::string& filename) {
    if (filename.empty() || filename.size() > 100 || filename[0] == '.') return false;
    for (const char c : filename) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The work captures `this`, so it is handed over together with alive_, a token this object creates
// at construction and releases at destruction.
void LocalCloudSavedGames::Answer(std::function<void()> work) {
    AnswerLater(alive_, std::move(work), "LocalCloudSavedGames");
}

void LocalCloudSavedGames::Authenticate(SignInCallback onSignedIn) {
    Answer([this, onSignedIn = std::move(onSignedIn)] {
        signedIn_ = true;
        if (onSignedIn) onSignedIn(SignInStatus::Success);
    });
}

// Finds the newest complete version by scanning the snapshot's folder. Directory order is
// unspecified, hence the running maximum. A missing folder sets the error code and yields none,
// like a snapshot never committed.
std::optional<SavedGameMetadata> LocalCloudSavedGames::Head(const std::string& filename) const {
    std::error_code ec;
    const fs::path dir = Folder() / filename;
    std::optional<SavedGameMetadata> head;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".json") continue;
        auto meta = ReadMeta(p, filename);
        // The file name must be exactly the version it describes: "7.json" holding version 7
        // counts, "07.json" or a renamed copy does not.
        if (!meta || p.stem().string() != std::to_string(meta->version)) continue;
        if (!fs::exists(dir / (p.stem().string() + ".data"), ec)) continue;
        if (!head || meta->version > head->version) head = meta;
    }
    return head;
}

// Version 0 means never committed and has no file, so it reads as empty data and succeeds. For
// other versions a missing or unreadable file is a failure.
bool LocalCloudSavedGames::ReadVersionData(const std::string& filename, std::int64_t version, CloudBytes& out) const {
    if (version == 0) {
        out.clear();
        return true;
    }
    std::string text;
    if (!Storage::ReadFile(Folder() / filename / (std::to_string(version) + ".data"), text)) return false;
    out = ToBytes(text);
    return true;
}

std::optional<SavedGameMetadata> LocalCloudSavedGames::WriteVersion(const std::string& filename, std::int64_t version,
                                                                    const std::string& description,
                                                                    const CloudBytes& data) {
    const fs::path dir = Folder() / filename;
    SavedGameMetadata meta;
    meta.filename = filename;
    meta.version = version;
    meta.description = description;
    meta.lastModified = Now();
    // The description is written last: a version counts once it has one.
    if (!Storage::WriteFileAtomic(dir / (std::to_string(version) + ".data"), ToText(data)) ||
        !Storage::WriteFileAtomic(dir / (std::to_string(version) + ".json"), MetaText(meta))) {
        // On failure the older versions and the device record are left untouched.
        return std::nullopt;
    }
    std::error_code ec;
    // Prunes downwards from the first version beyond the limit and stops at the first one already
    // gone, so a normal commit touches few files. Writing version 12 with 10 kept removes 2, finds
    // 1 already removed and stops, leaving 3 to 12.
    for (std::int64_t old = version - kVersionsKept; old > 0; --old) {
        const bool gone = !fs::exists(dir / (std::to_string(old) + ".json"), ec);
        fs::remove(dir / (std::to_string(old) + ".json"), ec);
        fs::remove(dir / (std::to_string(old) + ".data"), ec);
        if (gone) break;
    }
    // What this device just wrote is also what it last saw; without this its own commit would show
    // up as a conflict at the next open.
    WriteSeen(meta, data);
    return meta;
}

// Needs both files of the record. None means this device has no history with the snapshot, and the
// next open then reports no conflict.
std::optional<LocalCloudSavedGames::Seen> LocalCloudSavedGames::ReadSeen(const std::string& filename) const {
    auto meta = ReadMeta(DeviceFolder() / (filename + ".json"), filename);
    if (!meta) return std::nullopt;
    std::string text;
    if (!Storage::ReadFile(DeviceFolder() / (filename + ".data"), text)) return std::nullopt;
    return Seen{*meta, ToBytes(text)};
}

void LocalCloudSavedGames::WriteSeen(const SavedGameMetadata& meta, const CloudBytes& data) {
    // Data first: the description marks a complete record.
    Storage::WriteFileAtomic(DeviceFolder() / (meta.filename + ".data"), ToText(data));
    Storage::WriteFileAtomic(DeviceFolder() / (meta.filename + ".json"), MetaText(meta));
}

void LocalCloudSavedGames::OpenWithManualConflictResolution(const std::string& filename, DataSource, bool,
                                                            ConflictCallback onConflict, OpenCallback onOpened) {
    Answer([this, filename, onConflict = std::move(onConflict), onOpened = std::move(onOpened)] {
        const auto fail = [&](SavedGameRequestStatus status) {
            SavedGameMetadata none;
            none.filename = filename;
            if (onOpened) onOpened(status, none);
        };
        if (!signedIn_) return fail(SavedGameRequestStatus::AuthenticationError);
        if (!IsValidName(filename)) return fail(SavedGameRequestStatus::BadInputError);

        // A snapshot without versions opens as version 0, so its first commit writes version 1.
        SavedGameMetadata head = Head(filename).value_or(SavedGameMetadata{filename, 0, "", 0.0, false});
        const std::optional<Seen> seen = ReadSeen(filename);
        // Any difference counts, including a cloud version lower than the one seen, as after the
        // cloud folder was emptied. A plain open does not update the record; only a read or a
        // write does.
        if (seen && seen->meta.version != head.version) {
            CloudBytes headData;
            if (!ReadVersionData(filename, head.version, headData)) return fail(SavedGameRequestStatus::InternalError);
            Resolution resolution;
            try {
                if (onConflict) onConflict(resolution, seen->meta, seen->data, head, headData);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("LocalCloudSavedGames: the conflict handler failed: ") + e.what());
                // A handler that made its choice and then threw still counts as undecided, so
                // nothing is written.
                resolution.resolved = false;
            }
            if (!resolution.resolved) return fail(SavedGameRequestStatus::InternalError);
            const std::string description = resolution.update.description.value_or(resolution.chosen.description);
            // The new number lies above both sides: seen 5 and cloud 7 give 8, seen 5 and an empty
            // cloud give 6. The stored bytes are those passed to the resolver, while the chosen
            // version supplies only the description when the update has none.
            auto written =
                WriteVersion(filename, std::max(head.version, seen->meta.version) + 1, description, resolution.data);
            if (!written) return fail(SavedGameRequestStatus::InternalError);
            head = *written;
        }
        head.isOpen = true;
        if (onOpened) onOpened(SavedGameRequestStatus::Success, head);
    });
}

// Reads the version that was opened, even if a newer one has appeared since. Recording that
// version as seen lets the next open detect the newer one.
void LocalCloudSavedGames::ReadBinaryData(const SavedGameMetadata& opened, ReadCallback onRead) {
    Answer([this, opened, onRead = std::move(onRead)] {
        CloudBytes data;
        SavedGameRequestStatus status = SavedGameRequestStatus::Success;
        if (!signedIn_) {
            status = SavedGameRequestStatus::AuthenticationError;
        } else if (!opened.isOpen || !IsValidName(opened.filename)) {
            status = SavedGameRequestStatus::BadInputError;
        } else if (!ReadVersionData(opened.filename, opened.version, data)) {
            status = SavedGameRequestStatus::InternalError;
        } else {
            WriteSeen(opened, data);
        }
        if (onRead) onRead(status, data);
    });
}

// Arguments are copied into the work because the caller's references may be gone when it runs.
void LocalCloudSavedGames::CommitUpdate(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                                        const CloudBytes& data, CommitCallback onCommitted) {
    Answer([this, opened, update, data, onCommitted = std::move(onCommitted)] {
        SavedGameMetadata result = opened;
        SavedGameRequestStatus status = SavedGameRequestStatus::Success;
        if (!signedIn_) {
            status = SavedGameRequestStatus::AuthenticationError;
        } else if (!opened.isOpen || !IsValidName(opened.filename)) {
            // A commit's result comes back with isOpen false, so the snapshot must be opened again
            // before the next commit.
            status = SavedGameRequestStatus::BadInputError;
        } else if (Head(opened.filename).value_or(SavedGameMetadata{}).version != opened.version) {
            status = SavedGameRequestStatus::ConflictError;
        } else if (auto written = WriteVersion(opened.filename, opened.version + 1,
                                               update.description.value_or(opened.description), data)) {
            result = *written;
        } else {
            status = SavedGameRequestStatus::InternalError;
        }
        if (onCommitted) onCommitted(status, result);
    });
}

}  // namespace platform
