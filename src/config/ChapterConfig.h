#pragma once
// Chapter locks (Config/ChapterConfig.json).

#include "engine/core/Json.h"
#include "utility/SingletonResource.h"

namespace zelto::inline config {

struct ChapterConfig : CorvitLib::SingletonResource<ChapterConfig> {
    static constexpr const char* kTypeName = "ChapterConfig";

    // Coins to open a locked chapter at once.
    int chapterUnlockCost = 250;
    // The highest classic chapter number that exists; later chapters are "coming soon".
    int chapterNumberCap = 15;
    // Chapters below this index are never locked.
    int firstLockedChapterIndex = 11;

    // Seconds until a time-locked chapter opens: three days, or 120 s while
    // DebugFlags::FAST_CHAPTER_UNLOCKS is on.
    static float chapterUnlockTime();

    void Read(const engine::json::Json& j);
};

}  // namespace zelto::inline config
