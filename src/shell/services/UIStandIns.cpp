// The neutral parts of the user interface's stand-ins: they answer neutral
// parts in turn, and their routines end at once.

#include "shell/services/IAdverts.h"
#include "shell/services/IUIClassicPhrase.h"
#include "shell/services/IUIClassicTutorial.h"
#include "shell/services/IUIGame.h"
#include "shell/services/IUIHintSelector.h"
#include "shell/services/IUIScreens.h"

// One object serves every IAdverts that does not override this, so callers share any state it has.
IInterstitials& IAdverts::Interstitial() {
    static IInterstitials neutral;
    return neutral;
}

IRewardedVideos& IAdverts::Rewarded() {
    static IRewardedVideos neutral;
    return neutral;
}

// The callback gets its one answer, false, before the routine ends; an empty callback is skipped.
engine::Routine IRewardedVideos::Show(std::function<void(bool)> onComplete) {
    if (onComplete) onComplete(false);
    co_return;
}

IUIClassicPhraseProgress& IUIClassicPhrase::progress() {
    static IUIClassicPhraseProgress neutral;
    return neutral;
}

IUIClassicHeader& IUIClassicMode::header() {
    static IUIClassicHeader neutral;
    return neutral;
}

IUIClassicPhrase& IUIClassicMode::phrase() {
    static IUIClassicPhrase neutral;
    return neutral;
}

IUIClassicTutorial& IUIClassicMode::tutorial() {
    static IUIClassicTutorial neutral;
    return neutral;
}

// The neutral parts nest, so a chain such as classic().phrase().progress() reaches an object at
// each step without null checks.
IUIClassicMode& IUIGame::classic() {
    static IUIClassicMode neutral;
    return neutral;
}

// Separate from the object hintPowerup answers, so the two buttons do not share state.
IUIHintButton& IUIGame::hintClue() {
    static IUIHintButton neutral;
    return neutral;
}

IUIHintButton& IUIGame::hintPowerup() {
    static IUIHintButton neutral;
    return neutral;
}

// The co_return is what makes this a coroutine, which ends without waiting for a frame.
engine::Routine IUIClassicPhrase::GenerateLines() {
    co_return;
}

engine::Routine IUIChapterComplete::DoShowChapterIntro(int /*chapterIndex*/) {
    co_return;
}
