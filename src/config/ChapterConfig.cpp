/*
 * Fills the chapter-lock settings from JSON, where an absent or unusable key leaves the field as
 * it was, and lets a debug switch shorten the unlock wait.
 */
#include "config/ChapterConfig.h"

#include "config/ConfigReader.h"
#include "config/DebugFlags.h"

namespace zelto::inline config {

float ChapterConfig::chapterUnlockTime() {
    return DebugFlags::FAST_CHAPTER_UNLOCKS ? 120.0f : 259200.0f;
}

void ChapterConfig::Read(const engine::json::Json& j) {
    ConfigReader r(j, kTypeName);
    r.Read("chapterUnlockCost", chapterUnlockCost);
    r.Read("chapterNumberCap", chapterNumberCap);
    r.Read("firstLockedChapterIndex", firstLockedChapterIndex);
}

}  // namespace zelto::inline config
