/*
 * Keeps a local player and their achievement progress in memory, loaded from one JSON file at
 * construction and written back whole when a player id is created or a report is accepted. Both
 * kinds of sign-in go through the same step, and reports count only after it has succeeded.
 * Requests are deferred, so the sign-in state and test switches that matter are those in force
 * when the work runs. The process-wide service is created on first use and can be replaced.
 */
#include "platform/gameservices/GameServices.h"

#include <exception>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/async/AnswerLater.h"
#include "platform/storage/Storage.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::unique_ptr<IGameServices>& Installed() {
    static std::unique_ptr<IGameServices> service;
    return service;
}

// The prefix plus 16 random characters, 22 in all. SignIn() calls this only while no id is known,
// so a stored player keeps theirs.
std::string NewPlayerId() {
    engine::Random random;
    std::string id = "local_";
    for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[random.Range(0, 16)];
    return id;
}

}  // namespace

const char* ToString(GameServicesSignInStatus status) {
    switch (status) {
        case GameServicesSignInStatus::Success:
            return "Success";
        case GameServicesSignInStatus::Canceled:
            return "Canceled";
        case GameServicesSignInStatus::NetworkError:
            return "NetworkError";
        case GameServicesSignInStatus::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

fs::path LocalGameServices::File() {
    return Storage::DataPath() / kFileName;
}

LocalGameServices::LocalGameServices() : alive_(std::make_shared<bool>(true)) {
    Read();
}

LocalGameServices::~LocalGameServices() = default;

void LocalGameServices::Read() {
    std::string text;
    const fs::path file = File();
    std::error_code ec;
    // No file is the normal state before the first sign-in, so it passes without a log entry.
    if (!fs::exists(file, ec)) return;
    if (!Storage::ReadFile(file, text)) {
        engine::Log::Error("LocalGameServices::Read(): cannot read " + file.string());
        return;
    }
    auto json = engine::json::Parse(text, "LocalGameServices::Read()");
    if (!json || !json->is_object()) return;
    playerId_ = engine::json::GetOr<std::string>(*json, "playerId", "");
    auto list = json->find("achievements");
    if (list == json->end() || !list->is_object()) return;
    for (auto it = list->begin(); it != list->end(); ++it) {
        // Entries whose value does not convert to a number are skipped; the others still load.
        if (auto progress = engine::json::As<double>(it.value())) achievements_[it.key()] = *progress;
    }
}

bool LocalGameServices::Write() const {
    engine::json::OrderedJson json;
    json["playerId"] = playerId_;
    // Set up as an object first, so the file holds an empty object rather than no entry when
    // nothing has been reported.
    json["achievements"] = engine::json::OrderedJson::object();
    for (const auto& [id, progress] : achievements_) json["achievements"][id] = progress;
    return Storage::WriteFileAtomic(File(), engine::json::Dump(json, 2));
}

void LocalGameServices::Answer(std::function<void()> work) {
    AnswerLater(alive_, std::move(work), "LocalGameServices");
}

// Shared by the silent and the interactive sign-in, which differ only in how they report the
// result. Repeating it is harmless: the id is created once.
bool LocalGameServices::SignIn() {
    if (!signInAvailable_) return false;
    if (playerId_.empty()) {
        playerId_ = NewPlayerId();
        // A failed write does not fail the sign-in; the id then lives in memory until a later
        // write stores it.
        if (!Write()) engine::Log::Warning("LocalGameServices::SignIn(): the player could not be stored");
    }
    signedIn_ = true;
    if (debugLogging_) engine::Log::Debug("LocalGameServices: signed in " + playerId_);
    return true;
}

void LocalGameServices::Authenticate(std::function<void(bool, const std::string&)> onDone) {
    Answer([this, onDone = std::move(onDone)] {
        const bool ok = SignIn();
        if (onDone) onDone(ok, ok ? std::string() : std::string("the game services are not available"));
    });
}

void LocalGameServices::ManuallyAuthenticate(std::function<void(GameServicesSignInStatus)> onDone) {
    Answer([this, onDone = std::move(onDone)] {
        const bool ok = SignIn();
        // The local service shows no dialog, so an unavailable sign-in is answered as if the
        // player had canceled.
        if (onDone) onDone(ok ? GameServicesSignInStatus::Success : GameServicesSignInStatus::Canceled);
    });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> onDone) {
    Answer([this, achievementId, progress, onDone = std::move(onDone)] {
        bool ok = signedIn_ && reportsAccepted_ && !achievementId.empty();
        if (ok) {
            // A new id starts at 0 and progress never goes down: with 40 kept, a report of 25
            // leaves 40 and one of 60 raises it to 60. A first report of 0 still creates the
            // entry.
            double& kept = achievements_[achievementId];
            if (progress > kept) kept = progress;
            // Success means the file was written, even if the value did not change. After a failed
            // write the progress stays in memory and goes out with the next one.
            ok = Write();
        }
        if (onDone) onDone(ok);
    });
}

void LocalGameServices::ShowAchievementsUI() {
    engine::Log::Info("LocalGameServices: achievements view, " + std::to_string(achievements_.size()) +
                      " achievements reported");
}

IGameServices& GameServices::Get() {
    auto& service = Installed();
    if (!service) service = std::make_unique<LocalGameServices>();
    return *service;
}

// Destroys the previous service, so references obtained from Get() end here. After null, the next
// Get() builds a local service that reads the file again and starts signed out.
void GameServices::Install(std::unique_ptr<IGameServices> service) {
    Installed() = std::move(service);
}

}  // namespace platform
