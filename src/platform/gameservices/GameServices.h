#pragma once
// The platform's game services: the local player's sign-in (silent or
// interactive), achievement progress reports and the achievements view. Every
// request is answered once through its callback on the main thread, never
// inside the call, failures included.
//
// The local stand-in keeps the player's id and the achievements reported
// (with their progress) in "gameservices.json" in the data folder, written
// whole on every change, so they survive a restart. The player's id is never
// logged above debug level.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

enum class GameServicesSignInStatus { Success, Canceled, NetworkError, InternalError };
const char* ToString(GameServicesSignInStatus status);

class IGameServices {
public:
    virtual ~IGameServices() = default;
    virtual void SetDebugLogging(bool enabled) = 0;
    // Makes the game services the social platform of the application.
    virtual void Activate() = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's id; empty while signed out.
    virtual std::string LocalPlayerId() const = 0;
    // Signs in without a user interface; the message explains a failure.
    virtual void Authenticate(std::function<void(bool success, const std::string& message)> onDone) = 0;
    // Signs in interactively.
    virtual void ManuallyAuthenticate(std::function<void(GameServicesSignInStatus)> onDone) = 0;
    // Reports progress (0 to 100) of an achievement id.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool success)> onDone) = 0;
    virtual void ShowAchievementsUI() = 0;
};

class LocalGameServices : public IGameServices {
public:
    static constexpr const char* kFileName = "gameservices.json";
    static std::filesystem::path File();

    LocalGameServices();
    ~LocalGameServices() override;

    void SetDebugLogging(bool enabled) override { debugLogging_ = enabled; }
    void Activate() override { activated_ = true; }
    bool IsAuthenticated() const override { return signedIn_; }
    std::string LocalPlayerId() const override { return signedIn_ ? playerId_ : std::string(); }
    void Authenticate(std::function<void(bool, const std::string&)> onDone) override;
    void ManuallyAuthenticate(std::function<void(GameServicesSignInStatus)> onDone) override;
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> onDone) override;
    void ShowAchievementsUI() override;

    // Test and developer settings: whether sign-in succeeds and whether the
    // service accepts reports (both true by default).
    void SetSignInAvailable(bool available) { signInAvailable_ = available; }
    void SetReportsAccepted(bool accepted) { reportsAccepted_ = accepted; }
    bool isActivated() const { return activated_; }

    // Progress of every achievement reported so far, by id.
    const std::map<std::string, double>& Achievements() const { return achievements_; }

private:
    void Answer(std::function<void()> work);
    void Read();
    bool Write() const;
    bool SignIn();

    bool debugLogging_ = false;
    bool activated_ = false;
    bool signedIn_ = false;
    bool signInAvailable_ = true;
    bool reportsAccepted_ = true;
    std::string playerId_;
    std::map<std::string, double> achievements_;
    std::shared_ptr<bool> alive_;
};

// The process-wide service: the local stand-in unless another was installed
// (null brings a fresh local one back).
class GameServices {
public:
    static IGameServices& Get();
    static void Install(std::unique_ptr<IGameServices> service);
};

}  // namespace platform
