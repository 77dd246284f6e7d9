/*
 * Tells the device's UTC and local time, or a fixed time once SetFake has been called. The fake
 * state sits behind one mutex that every reader and setter takes, and a fake clock moves only
 * through AdvanceFake or another SetFake. LocalNow is built from the other two readings, so it
 * follows the fake as well.
 */
#include "platform/clock/DeviceClock.h"

#include <ctime>
#include <mutex>

#include "engine/core/Log.h"

namespace platform {

namespace {

struct FakeState {
    std::mutex mutex;
    bool active = false;
    DeviceClock::UtcTime utc{};
    std::chrono::seconds offset{0};
};

FakeState& Fake() {
    static FakeState state;
    return state;
}

}  // namespace

DeviceClock::UtcTime DeviceClock::UtcNow() {
    {
        auto& fake = Fake();
        std::lock_guard lock(fake.mutex);
        if (fake.active) return fake.utc;
    }
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

std::chrono::seconds DeviceClock::UtcOffset(UtcTime at) {
    {
        auto& fake = Fake();
        std::lock_guard lock(fake.mutex);
        if (fake.active) return fake.offset;
    }
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(at));
    std::tm local{};
    // A failed conversion is treated as UTC, with offset 0.
    if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
    // Seconds east of UTC at that instant, daylight saving included: 3600 for one hour ahead.
    return std::chrono::seconds{local.tm_gmtoff};
}

DeviceClock::LocalTime DeviceClock::LocalNow() {
    const UtcTime utc = UtcNow();
    // The offset is asked for the same instant that is shifted. With a fake of 23:30 UTC and 3600
    // s, the result is 00:30 on the next day.
    return LocalTime{utc.time_since_epoch() + UtcOffset(utc)};
}

void DeviceClock::SetFake(UtcTime utc, std::chrono::seconds utcOffset) {
    auto& fake = Fake();
    std::lock_guard lock(fake.mutex);
    fake.active = true;
    fake.utc = utc;
    fake.offset = utcOffset;
}

void DeviceClock::AdvanceFake(Duration step) {
    auto& fake = Fake();
    std::lock_guard lock(fake.mutex);
    if (!fake.active) {
        engine::Log::Error("DeviceClock::AdvanceFake() the device clock cannot be stepped");
        return;
    }
    fake.utc += step;
}

void DeviceClock::UseDevice() {
    auto& fake = Fake();
    std::lock_guard lock(fake.mutex);
    // The old fake time stays stored but unread, since SetFake overwrites it before it can be
    // active again.
    fake.active = false;
}

bool DeviceClock::IsFake() {
    auto& fake = Fake();
    std::lock_guard lock(fake.mutex);
    return fake.active;
}

}  // namespace platform
