/*
 * Writes analytics events as JSON lines and hands out the process-wide services that do so. The
 * product service holds its events in memory until Flush, while the mobile and attribution
 * services write each event within the call; all of them end in AppendJsonLine, which opens the
 * file afresh for every line. Start-up questions are answered through AnswerLater, guarded by the
 * service's alive_ token. The registry at the end keeps one replaceable service per interface,
 * created on first use.
 */
#include "platform/analytics/AnalyticsBackends.h"

#include <exception>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "platform/async/AnswerLater.h"
#include "platform/storage/Storage.h"

namespace fs = std::filesystem;
using engine::json::OrderedJson;

namespace platform {
namespace {

// Whether a non-empty file's last byte is something other than a newline.
bool EndsUnfinished(const fs::path& file) {
    std::error_code ec;
    // The error code overloads keep a missing file from throwing. ec is tested last because a
    // failed file_size returns a huge value rather than 0.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0 || ec) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return last != '\n';
}

OrderedJson ParameterJson(const AnalyticsParameter& p) {
    OrderedJson j;
    j["name"] = p.name;
    std::visit(
        [&j](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The type is written beside the value so a reader need not infer it from the number's
            // form: a level of 3 becomes {"name":"level","type":"int","value":3}.
            if constexpr (std::is_same_v<T, std::int64_t>) {
                j["type"] = "int";
            } else if constexpr (std::is_same_v<T, double>) {
                j["type"] = "double";
            } else {
                j["type"] = "text";
            }
            j["value"] = v;
        },
        p.value);
    return j;
}

template <typename T, typename Local>
std::unique_ptr<T>& Slot() {
    // Each pair of template arguments has its own static, so the services do not share a slot. An
    // empty slot is filled on every access, which is how installing null brings the local service
    // back.
    static std::unique_ptr<T> service;
    if (!service) service = std::make_unique<Local>();
    return service;
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

bool AppendJsonLine(const fs::path& file, const OrderedJson& line, const std::string& context) {
    std::string text = engine::json::Dump(line);
    if (EndsUnfinished(file)) {
        engine::Log::Warning(context + ": the last line of " + file.string() + " is unfinished; a new line follows it");
        // The newline goes in front so the broken line stays alone: after a file ending in {"ev
        // the new text starts on its own line and still parses.
        text.insert(text.begin(), '\n');
    }
    text += '\n';
    std::error_code ec;
    // The error is not looked at here, because a folder that could not be made shows up when the
    // file fails to open.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing pushes the buffered bytes out now, so a failed write shows in the stream state
    // tested next, not in the destructor where it would go unnoticed.
    if (out) out.flush();
    if (!out) {
        engine::Log::Error(context + ": cannot write " + file.string());
        return false;
    }
    return true;
}

// --- Product analytics ------------------------------------------------------

LocalProductAnalytics::LocalProductAnalytics() : alive_(std::make_shared<bool>(true)) {}

fs::path LocalProductAnalytics::File() {
    return Storage::DataPath() / kFileName;
}

void LocalProductAnalytics::Initialise(std::function<void()> onDone) {
    AnswerLater(
        alive_,
        [onDone = std::move(onDone)] {
            // An empty callback is allowed; the answer then does nothing.
            if (onDone) onDone();
        },
        "LocalProductAnalytics::Initialise()");
}

void LocalProductAnalytics::CheckRequiredConsents(std::function<void(bool, const std::vector<std::string>&)> onDone) {
    // The local service needs no consent.
    AnswerLater(
        alive_,
        [onDone = std::move(onDone)] {
            if (onDone) onDone(true, {});
        },
        "LocalProductAnalytics::CheckRequiredConsents()");
}

void LocalProductAnalytics::RecordCustomEvent(const std::string& name, const OrderedJson& values) {
    OrderedJson line;
    line["event"] = name;
    // Anything but an object, such as an array or null, is recorded as {}, so "values" is an
    // object in every line.
    line["values"] = values.is_object() ? values : OrderedJson::object();
    queue_.push_back(std::move(line));
}

void LocalProductAnalytics::Flush() {
    const fs::path file = File();
    for (const auto& line : queue_) AppendJsonLine(file, line, "LocalProductAnalytics::Flush()");
    // Emptied whatever the writes returned, so a later Flush does not repeat lines; a failed one
    // has been logged by then.
    queue_.clear();
}

// --- Mobile analytics -------------------------------------------------------

LocalMobileAnalytics::LocalMobileAnalytics(DependencyStatus status)
    : status_(status), alive_(std::make_shared<bool>(true)) {}

fs::path LocalMobileAnalytics::File() {
    return Storage::DataPath() / kFileName;
}

void LocalMobileAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    // Copied so the callback captures the status itself and needs no pointer to the service.
    const DependencyStatus status = status_;
    AnswerLater(
        alive_,
        [onDone = std::move(onDone), status] {
            if (onDone) onDone(status);
        },
        "LocalMobileAnalytics::CheckAndFixDependencies()");
}

void LocalMobileAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    OrderedJson line;
    line["event"] = name;
    // Set before the loop, so an event without parameters records [] and not a missing key.
    line["parameters"] = OrderedJson::array();
    for (const auto& p : parameters) line["parameters"].push_back(ParameterJson(p));
    AppendJsonLine(File(), line, "LocalMobileAnalytics::LogEvent()");
}

void LocalMobileAnalytics::LogAdImpression(const std::vector<AnalyticsParameter>& parameters) {
    LogEvent("ad_impression", parameters);
}

// --- Attribution ------------------------------------------------------------

fs::path LocalAttribution::File() {
    return Storage::DataPath() / kFileName;
}

void LocalAttribution::SendEvent(const std::string& name,
                                 const std::vector<std::pair<std::string, std::string>>& values) {
    OrderedJson line;
    line["event"] = name;
    line["values"] = OrderedJson::object();
    // Keys are unique in the object: with the pairs a=1 and a=2, the later value 2 is what gets
    // written.
    for (const auto& [key, value] : values) line["values"][key] = value;
    AppendJsonLine(File(), line, "LocalAttribution::SendEvent()");
}

// --- Registry ---------------------------------------------------------------

IProductAnalytics& AnalyticsBackends::Product() {
    return *Slot<IProductAnalytics, LocalProductAnalytics>();
}
IMobileAnalytics& AnalyticsBackends::Mobile() {
    return *Slot<IMobileAnalytics, LocalMobileAnalytics>();
}
IAttribution& AnalyticsBackends::Attribution() {
    return *Slot<IAttribution, LocalAttribution>();
}
void AnalyticsBackends::Install(std::unique_ptr<IProductAnalytics> service) {
    // Assigning destroys the previous service, so references obtained from Product before this
    // call must not be used afterwards. Its unanswered start-up callbacks are dropped with its
    // token, and events it still queued go with it, so call Flush first to keep them.
    Slot<IProductAnalytics, LocalProductAnalytics>() = std::move(service);
}
void AnalyticsBackends::Install(std::unique_ptr<IMobileAnalytics> service) {
    Slot<IMobileAnalytics, LocalMobileAnalytics>() = std::move(service);
}
void AnalyticsBackends::Install(std::unique_ptr<IAttribution> service) {
    Slot<IAttribution, LocalAttribution>() = std::move(service);
}

}  // namespace platform
