/*
 * Holds the one saved-game service of the process behind a single owning pointer, which Get()
 * fills with the local folder service on demand and Install() replaces. The status names are plain
 * text for messages.
 */
#include "platform/cloud/CloudSavedGames.h"

#include "platform/cloud/LocalCloudSavedGames.h"

namespace platform {
namespace {

std::unique_ptr<ICloudSavedGames>& Installed() {
    static std::unique_ptr<ICloudSavedGames> service;
    return service;
}

}  // namespace

const char* ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::Failed:
            return "Failed";
    }
    return "?";
}

const char* ToString(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success:
            return "Success";
        case SavedGameRequestStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError:
            return "BadInputError";
        case SavedGameRequestStatus::InternalError:
            return "InternalError";
        case SavedGameRequestStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameRequestStatus::ConflictError:
            return "ConflictError";
    }
    return "?";
}

// Creates the local service on the first call, and again on the first call after Install(nullptr).
// The reference stays good only until the next Install().
ICloudSavedGames& CloudSavedGames::Get() {
    auto& service = Installed();
    if (!service) service = std::make_unique<LocalCloudSavedGames>();
    return *service;
}

// Assigning destroys the previous service at once, so references taken from Get() earlier must not
// be used afterwards.
void CloudSavedGames::Install(std::unique_ptr<ICloudSavedGames> service) {
    Installed() = std::move(service);
}

}  // namespace platform
