/*
 * Holds two owning slots, the current level context and the one before it, and judges the level's
 * progress from its indices and game model. Create moves current into previous, which destroys the
 * older previous context, and the next call of current() fills the empty slot.
 */
#include "shell/level/LevelContext.h"

#include "content/TokenRepository.h"
#include "gameplay/ports/IPlayerData.h"
#include "utility/Services.h"

namespace zelto::inline shell {

namespace {

std::unique_ptr<LevelContext>& CurrentSlot() {
    static std::unique_ptr<LevelContext> slot;
    return slot;
}

std::unique_ptr<LevelContext>& PreviousSlot() {
    static std::unique_ptr<LevelContext> slot;
    return slot;
}

}  // namespace

LevelContext& LevelContext::current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_unique<LevelContext>();
    return *slot;
}

LevelContext* LevelContext::previous() {
    return PreviousSlot().get();
}

void LevelContext::Create() {
    // Fills an empty slot first, so previous() is not null after Create, even on the first call.
    current();
    PreviousSlot() = std::move(CurrentSlot());
}

void LevelContext::Reset() {
    CurrentSlot().reset();
    PreviousSlot().reset();
}

bool LevelContext::hasGameModel() {
    // Looks at the slot itself, because current() would create a context just by being asked.
    return CurrentSlot() && CurrentSlot()->gameModel != nullptr;
}

bool LevelContext::isChapterComplete() const {
    // Pack 0, puzzle 0 is the start of the game, so it does not count as a finished chapter.
    return HasClassicModel() && puzzleIndex == 0 && packIndex > 0;
}

bool LevelContext::isLastClassicPuzzle() const {
    return HasClassicModel() && puzzleIndex == 0 && packIndex >= Services::Get<IPlayerData>().GetChapterCount(false);
}

bool LevelContext::isPuzzleComplete() const {
    if (!gameModel || !gameModel->puzzleModel) return false;
    // With 3 phrases, index 2 is still open and 3 is complete; a negative index counts as 0.
    return static_cast<std::size_t>(std::max(phraseIndex, 0)) >= gameModel->puzzleModel->phrases.size();
}

bool LevelContext::isEventComplete() const {
    return HasModelOf(ZLXGameMode::SpecialEvent) && isPuzzleComplete();
}

bool LevelContext::AllClassicLevelsComplete() const {
    if (hasGameModel() && HasClassicModel()) return packIndex >= Services::Get<IPlayerData>().GetChapterCount(false);
    return Services::Get<IPlayerData>().AllClassicLevelsComplete();
}

std::string LevelContext::packId() const {
    return pack ? pack->id : std::string();
}

int LevelContext::levelNumber() const {
    return Services::Get<IPlayerData>().GetLevelProgress(packIndex, puzzleIndex);
}

bool LevelContext::isSpecialEventComplete() const {
    return specialEvent && TokenRepository::IsSpecialComplete(*specialEvent);
}

}  // namespace zelto::inline shell
