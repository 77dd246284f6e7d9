#pragma once
// The analytics back ends of the platform: a product analytics service that
// records custom events with a map of values, a mobile analytics service that
// logs events with typed parameters, and an attribution service that takes
// events with text values. On this platform each is a local stand-in that
// appends one JSON line per event to its own file in the data folder, so what
// the game sent can be read back by a person or a test. Answers to the
// start-up requests arrive through callbacks on the main thread, never inside
// the call. A back end never throws; a file it cannot write is logged.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Json.h"

namespace platform {

class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;
    // Starts the service; `onDone` runs once it is ready.
    virtual void Initialise(std::function<void()> onDone) = 0;
    // Answers the consents the service requires, or false when the check failed.
    virtual void CheckRequiredConsents(
        std::function<void(bool ok, const std::vector<std::string>& consents)> onDone) = 0;
    // Queues the event `name` with its values (a JSON object, kept in order).
    virtual void RecordCustomEvent(const std::string& name, const engine::json::OrderedJson& values) = 0;
    // Sends what is queued.
    virtual void Flush() = 0;
};

enum class DependencyStatus { Available, UnavailableMissing, UnavailableDisabled, UnavailableOther };
const char* ToString(DependencyStatus status);

struct AnalyticsParameter {
    using Value = std::variant<std::int64_t, double, std::string>;
    std::string name;
    Value value;
};

class IMobileAnalytics {
public:
    virtual ~IMobileAnalytics() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // The predefined ad-impression event ("ad_impression").
    virtual void LogAdImpression(const std::vector<AnalyticsParameter>& parameters) = 0;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) = 0;
};

// Appends `line` and a newline to `file`, starting on a fresh line when the
// file's last line was left unfinished. False, with an error logged under
// `context`, when the file cannot be written.
bool AppendJsonLine(const std::filesystem::path& file, const engine::json::OrderedJson& line,
                    const std::string& context);

class LocalProductAnalytics : public IProductAnalytics {
public:
    static constexpr const char* kFileName = "analytics_product.jsonl";
    static std::filesystem::path File();

    LocalProductAnalytics();
    void Initialise(std::function<void()> onDone) override;
    void CheckRequiredConsents(std::function<void(bool, const std::vector<std::string>&)> onDone) override;
    void RecordCustomEvent(const std::string& name, const engine::json::OrderedJson& values) override;
    void Flush() override;

private:
    std::vector<engine::json::OrderedJson> queue_;
    std::shared_ptr<bool> alive_;
};

class LocalMobileAnalytics : public IMobileAnalytics {
public:
    static constexpr const char* kFileName = "analytics_mobile.jsonl";
    static std::filesystem::path File();

    explicit LocalMobileAnalytics(DependencyStatus status = DependencyStatus::Available);
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void LogAdImpression(const std::vector<AnalyticsParameter>& parameters) override;

private:
    DependencyStatus status_;
    std::shared_ptr<bool> alive_;
};

class LocalAttribution : public IAttribution {
public:
    static constexpr const char* kFileName = "analytics_attribution.jsonl";
    static std::filesystem::path File();

    void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) override;
};

// The process-wide back ends: the local stand-ins unless others were installed
// (null brings the local one back).
class AnalyticsBackends {
public:
    static IProductAnalytics& Product();
    static IMobileAnalytics& Mobile();
    static IAttribution& Attribution();
    static void Install(std::unique_ptr<IProductAnalytics> service);
    static void Install(std::unique_ptr<IMobileAnalytics> service);
    static void Install(std::unique_ptr<IAttribution> service);
};

}  // namespace platform
