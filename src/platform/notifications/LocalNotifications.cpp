/*
 * Keeps the notification state in memory and mirrors it to a JSON file, which the constructor
 * reads back. Each change sets a dirty flag, and one deferred Flush then writes the whole state,
 * however many changes came before it. A routine on the running engine calls DeliverDue, which
 * moves due entries from the scheduled list to the shown one. The token alive_ goes to the
 * deferred calls and the routine as the sign that the service still exists. No engine may be
 * running at construction, so several entry points call EnsureDelivery again.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "platform/async/AnswerLater.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"

namespace fs = std::filesystem;
using engine::json::OrderedJson;

namespace platform {
namespace {

// The slot stays null until Get or Install fills it; the local static is built on the first call.
std::unique_ptr<INotificationService>& Installed() {
    static std::unique_ptr<INotificationService> service;
    return service;
}

// "yyyy-MM-dd HH:mm:ss" of a device-clock local time.
std::string FormatLocal(DeviceClock::LocalTime time) {
    using namespace std::chrono;
    // floor rounds towards the earlier day, so the time of day stays between 00:00:00 and 23:59:59
    // even for moments before 1970.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{floor<seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

std::optional<DeviceClock::LocalTime> ParseLocal(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "2024-01-05 10:00:00x" converts seven fields and is
    // refused, as is a text that yields fewer than six.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Numbers can scan well and still name no real day: 2023-02-30 fails ok(). A 60th second is
    // refused too.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    // The device clock counts in nanoseconds: about 1678 to 2261.
    if (y < 1700 || y > 2200) return std::nullopt;
    return DeviceClock::LocalTime{local_days{date}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s}};
}

// The keys must match those FromJson reads. FormatLocal drops fractions of a second, so an entry
// due at 10:00:00.7 comes back from the file as due at 10:00:00.
OrderedJson ToJson(const LocalNotification& n) {
    OrderedJson json;
    json["id"] = n.id;
    json["channel"] = n.channel;
    json["title"] = n.title;
    json["text"] = n.text;
    json["smallIcon"] = n.smallIcon;
    json["largeIcon"] = n.largeIcon;
    json["showInForeground"] = n.showInForeground;
    json["fireTime"] = FormatLocal(n.fireTime);
    json["seconds"] = n.seconds;
    return json;
}

// Absent fields take defaults, except the fire time: its default is an empty text, which
// ParseLocal refuses, so an entry without a moment to fire is dropped.
std::optional<LocalNotification> FromJson(const engine::json::Json& json) {
    if (!json.is_object()) return std::nullopt;
    LocalNotification n;
    n.id = engine::json::GetOr<std::int64_t>(json, "id", 0);
    n.channel = engine::json::GetOr<std::string>(json, "channel", "");
    n.title = engine::json::GetOr<std::string>(json, "title", "");
    n.text = engine::json::GetOr<std::string>(json, "text", "");
    n.smallIcon = engine::json::GetOr<std::string>(json, "smallIcon", "");
    n.largeIcon = engine::json::GetOr<std::string>(json, "largeIcon", "");
    n.showInForeground = engine::json::GetOr<bool>(json, "showInForeground", true);
    n.seconds = engine::json::GetOr<std::int64_t>(json, "seconds", 0);
    const auto fire = ParseLocal(engine::json::GetOr<std::string>(json, "fireTime", ""));
    if (!fire) return std::nullopt;
    n.fireTime = *fire;
    return n;
}

}  // namespace

const char* ToString(NotificationPermission permission) {
    switch (permission) {
        case NotificationPermission::Undetermined:
            return "undetermined";
        case NotificationPermission::Granted:
            return "granted";
        case NotificationPermission::Denied:
            return "denied";
        case NotificationPermission::Restricted:
            return "restricted";
    }
    // Reached only by a value outside the four enumerators, such as one made by a cast.
    return "undetermined";
}

// Compares with the words of ToString, so both directions share one spelling. The match is exact:
// "Granted" gives none.
std::optional<NotificationPermission> ParseNotificationPermission(std::string_view text) {
    for (auto p : {NotificationPermission::Undetermined, NotificationPermission::Granted,
                   NotificationPermission::Denied, NotificationPermission::Restricted}) {
        if (text == ToString(p)) return p;
    }
    return std::nullopt;
}

fs::path LocalNotifications::File() {
    return Storage::DataPath() / kFileName;
}

// The stored entries are loaded before the delivery loop starts, and alive_ exists before the loop
// takes its weak reference to it.
LocalNotifications::LocalNotifications() : alive_(std::make_shared<bool>(true)) {
    Read();
    EnsureDelivery();
}

// Flush comes first because a change still waiting for its deferred write would be lost with the
// object. The routine holds a raw pointer to this service, so it is stopped as well.
LocalNotifications::~LocalNotifications() {
    Flush();
    if (delivery_) delivery_.Stop();
}

// With no file the member defaults stand, and nothing is written until something changes.
void LocalNotifications::Read() {
    const fs::path file = File();
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    std::string text;
    std::optional<engine::json::Json> json;
    if (Storage::ReadFile(file, text)) json = engine::json::Parse(text, "LocalNotifications::Read()");
    // The permission doubles as the test of the whole file. An absent key counts as "undetermined"
    // and passes, while an unknown word such as "maybe" rejects the file with all its entries.
    const auto permission =
        json && json->is_object()
            ? ParseNotificationPermission(engine::json::GetOr<std::string>(*json, "permission", "undetermined"))
            : std::nullopt;
    if (!permission) {
        // Keep the unreadable file for a person to look at and start anew.
        fs::path aside = file;
        aside += ".bad";
        fs::rename(file, aside, ec);
        engine::Log::Error("LocalNotifications::Read(): " + file.string() + " is not readable; moved aside to " +
                           aside.string() + " and started anew");
        return;
    }
    permission_ = *permission;
    if (auto c = json->find("channel"); c != json->end() && c->is_object()) {
        NotificationChannel channel;
        channel.id = engine::json::GetOr<std::string>(*c, "id", "");
        channel.name = engine::json::GetOr<std::string>(*c, "name", "");
        channel.description = engine::json::GetOr<std::string>(*c, "description", "");
        channel.importance = engine::json::GetOr<int>(*c, "importance", 3);
        // A channel without an id counts as not registered, because Schedule matches channels by
        // id.
        if (!channel.id.empty()) channel_ = channel;
    }
    auto readList = [&](const char* key, std::vector<LocalNotification>& out) {
        auto list = json->find(key);
        if (list == json->end() || !list->is_array()) return;
        for (const auto& entry : *list) {
            if (auto n = FromJson(entry)) {
                out.push_back(*n);
                // Keeps nextId_ above every id read from either list: after entries 4 and 7 it is
                // 8.
                if (n->id >= nextId_) nextId_ = n->id + 1;
            } else {
                engine::Log::Warning(std::string("LocalNotifications::Read(): an entry of \"") + key +
                                     "\" is not readable and was left out");
            }
        }
    };
    readList("scheduled", scheduled_);
    readList("shown", shown_);
    settingsOpened_ = engine::json::GetOr<int>(*json, "settingsOpened", 0);
    // The larger value wins. With 8 worked out from the entries and 12 stored, counting goes on at
    // 12, so ids of entries cancelled earlier are not given out again.
    nextId_ = std::max(nextId_, engine::json::GetOr<std::int64_t>(*json, "nextId", 1));
}

// The first change queues a Flush; later ones return here until that Flush clears the flag, and
// their data goes out with it because Flush reads the members when it runs.
void LocalNotifications::Write() {
    if (dirty_) return;
    dirty_ = true;
    AnswerLater(
        alive_, [this] { Flush(); }, "LocalNotifications");
}

void LocalNotifications::Flush() {
    if (!dirty_) return;
    // Cleared before writing, so a queued Flush that runs after an early one finds nothing to do.
    // If the write fails, the state stays in memory and goes out with the next change.
    dirty_ = false;
    OrderedJson json;
    json["permission"] = ToString(permission_);
    if (channel_) {
        json["channel"] = {{"id", channel_->id},
                           {"name", channel_->name},
                           {"description", channel_->description},
                           {"importance", channel_->importance}};
    } else {
        // Read accepts only an object here, so null comes back as no channel.
        json["channel"] = nullptr;
    }
    // Creating the array first stores an empty list as [] rather than null.
    json["scheduled"] = OrderedJson::array();
    for (const auto& n : scheduled_) json["scheduled"].push_back(ToJson(n));
    json["shown"] = OrderedJson::array();
    for (const auto& n : shown_) json["shown"].push_back(ToJson(n));
    json["settingsOpened"] = settingsOpened_;
    json["nextId"] = nextId_;
    if (!Storage::WriteFileAtomic(File(), engine::json::Dump(json, 2)))
        engine::Log::Error("LocalNotifications::Write(): the notifications could not be stored");
}

// Without a live engine this does nothing, and the next call tries again. It is cheap to repeat: a
// loop already running on the current engine is kept, while a new engine gets a loop of its own.
void LocalNotifications::EnsureDelivery() {
    engine::Engine* running = engine::Engine::Current();
    if (!running || running->isShutDown()) return;
    if (deliveryEngine_ == running && delivery_) return;
    // The pointer is only ever compared, never dereferenced, so it may outlast its engine.
    deliveryEngine_ = running;
    delivery_ = running->StartRoutine(DeliveryLoop(alive_, this));
    quitting_ = engine::Application::quitting().Subscribe([this] { Flush(); });
}

// Static, with a weak token beside the raw pointer, because the coroutine can outlive the service.
engine::Routine LocalNotifications::DeliveryLoop(std::weak_ptr<bool> alive, LocalNotifications* self) {
    while (!alive.expired()) {
        co_await engine::WaitRealSeconds{kDeliveryInterval};
        // The service may have gone during the wait, so the token is tested again before self is
        // used.
        if (alive.expired()) break;
        self->DeliverDue();
    }
}

// The clock is read once, so all entries are judged against the same moment. At 10:00:00, entries
// for 09:59:00 and 10:00:00 move and one for 10:05:00 stays. Entries that fell due while the
// program was closed move on the first pass after loading.
void LocalNotifications::DeliverDue() {
    const DeviceClock::LocalTime now = DeviceClock::LocalNow();
    bool moved = false;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->fireTime <= now) {
            shown_.push_back(std::move(*it));
            // erase returns the entry after the removed one, so the iterator advances only in the
            // other branch.
            it = scheduled_.erase(it);
            moved = true;
        } else {
            ++it;
        }
    }
    // Passes that move nothing leave the file alone.
    if (moved) Write();
}

void LocalNotifications::RequestPermission(PermissionCallback onAnswer) {
    EnsureDelivery();
    AnswerLater(
        alive_,
        [this, onAnswer = std::move(onAnswer)] {
            // Tested when the answer is given, not when it is asked for, so a SetPermission made
            // in between wins. Once settled, later requests report the stored permission without
            // reading the preference.
            if (permission_ == NotificationPermission::Undetermined) {
                const std::string answer = Preferences::GetString(kAnswerPreference, "granted");
                if (answer == "granted" || answer == "denied") {
                    permission_ =
                        answer == "granted" ? NotificationPermission::Granted : NotificationPermission::Denied;
                } else {
                    engine::Log::Warning(std::string("LocalNotifications::RequestPermission(): ") + kAnswerPreference +
                                         " \"" + answer + "\" is neither \"granted\" nor \"denied\"; granted");
                    permission_ = NotificationPermission::Granted;
                }
                Write();
            }
            // Runs after the new state is set, so a callback that asks the service sees the same
            // permission it was handed. An empty callback is allowed.
            if (onAnswer) onAnswer(permission_);
        },
        "LocalNotifications");
}

void LocalNotifications::OpenSettings() {
    ++settingsOpened_;
    engine::Log::Info("LocalNotifications: the application's notification settings were opened");
    Write();
}

// Overwrites any earlier answer. Setting Undetermined makes the next RequestPermission read the
// preference again.
void LocalNotifications::SetPermission(NotificationPermission permission) {
    permission_ = permission;
    Write();
}

// There is one channel at a time: a second registration replaces the first, and Schedule then
// refuses the earlier id. Entries already scheduled stay.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    channel_ = channel;
    Write();
}

std::optional<std::int64_t> LocalNotifications::Schedule(const LocalNotification& notification) {
    EnsureDelivery();
    if (!channel_ || channel_->id != notification.channel) {
        engine::Log::Error("LocalNotifications::Schedule(): the channel \"" + notification.channel +
                           "\" is not registered");
        return std::nullopt;
    }
    // The copy gets the service's own id, whatever the caller's entry carried. A fire time already
    // past is accepted and delivered on the next pass.
    LocalNotification kept = notification;
    kept.id = nextId_++;
    scheduled_.push_back(std::move(kept));
    Write();
    return scheduled_.back().id;
}

// nextId_ is left as it is, so new entries do not reuse the cancelled ids.
void LocalNotifications::CancelAllScheduled() {
    scheduled_.clear();
    Write();
}

void LocalNotifications::CancelAllDisplayed() {
    EnsureDelivery();
    shown_.clear();
    Write();
}

INotificationService& DeviceNotifications::Get() {
    auto& service = Installed();
    if (!service) service = std::make_unique<LocalNotifications>();
    return *service;
}

// Replacing the service destroys the previous one, so references obtained from Get before this
// call must not be used afterwards.
void DeviceNotifications::Install(std::unique_ptr<INotificationService> service) {
    Installed() = std::move(service);
}

// Must run before Schedule is called for this channel id. Repeating it only stores the same
// channel again.
void CustomNotificationChannel::registerNotificationChannel() {
    NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "Reminders";
    channel.description = "Daily puzzles, events and free coins";
    channel.importance = 3;
    DeviceNotifications::Get().RegisterChannel(channel);
}

}  // namespace platform
