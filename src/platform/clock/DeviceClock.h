#pragma once
// The device's clock: the current UTC time and the local time zone's offset
// from UTC. Tests replace it with a fake that stands still until they step it,
// so nothing date-dependent ever reads the real time in a test.

#include <chrono>

namespace platform {

class DeviceClock {
public:
    using Duration = std::chrono::system_clock::duration;
    using UtcTime = std::chrono::sys_time<Duration>;
    using LocalTime = std::chrono::local_time<Duration>;

    static UtcTime UtcNow();
    // Offset of the local time zone from UTC at the given moment (daylight
    // saving included); east of Greenwich is positive.
    static std::chrono::seconds UtcOffset(UtcTime at);
    // The local wall-clock time now: UtcNow() plus the zone offset.
    static LocalTime LocalNow();

    // Fake clock for tests: from now on UtcNow() answers `utc` and the zone
    // offset is `utcOffset` at every moment, until the fake is stepped or the
    // device clock is brought back.
    static void SetFake(UtcTime utc, std::chrono::seconds utcOffset = std::chrono::seconds{0});
    // Moves the fake on by `step` (negative steps go back). Ignored, with an
    // error logged, while the device clock is in use.
    static void AdvanceFake(Duration step);
    static void UseDevice();
    static bool IsFake();
};

}  // namespace platform
