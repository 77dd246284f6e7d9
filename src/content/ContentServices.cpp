/*
 * Keeps the player data and chapter settings the content code reads in one shared state, made on
 * first use.
 */
#include "content/ContentServices.h"

namespace {

struct State {
    ContentPlayerData fallback;
    std::unique_ptr<ContentPlayerData> installed;
    ContentChapterSettings chapters;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

ContentPlayerData& ContentServices::PlayerData() { return S().installed ? *S().installed : S().fallback; }

// The implementation installed before is destroyed here, so no reference to it may be kept.
void ContentServices::Install(std::unique_ptr<ContentPlayerData> playerData) { S().installed = std::move(playerData); }

const ContentChapterSettings& ContentServices::ChapterSettings() { return S().chapters; }

void ContentServices::SetChapterSettings(const ContentChapterSettings& settings) { S().chapters = settings; }
