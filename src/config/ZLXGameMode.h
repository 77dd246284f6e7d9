#pragma once
namespace zelto::inline config {

// The kind of a level. A pack's mode follows from its id prefix ("daily_",
// "special_", otherwise classic).

enum class ZLXGameMode : int { Classic = 0, Daily = 1, SpecialEvent = 2 };

// The mode's name as logs and reports write it ("Classic", "Daily",
// "SpecialEvent"; "Unknown" for a value outside the enumeration).
constexpr const char* ZLXGameModeName(ZLXGameMode mode) {
    switch (mode) {
        case ZLXGameMode::Classic:
            return "Classic";
        case ZLXGameMode::Daily:
            return "Daily";
        case ZLXGameMode::SpecialEvent:
            return "SpecialEvent";
    }
    return "Unknown";
}

}  // namespace zelto::inline config
