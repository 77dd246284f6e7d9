/*
 * Gives the base ad service its shared neutral parts, made on first use, and a reward video that
 * reports false and ends.
 */
#include "shell/ports/IAdverts.h"

namespace zelto::inline shell {

IInterstitials& IAdverts::Interstitial() {
    static IInterstitials neutral;
    return neutral;
}

IRewardedVideos& IAdverts::Rewarded() {
    static IRewardedVideos neutral;
    return neutral;
}

engine::Routine IRewardedVideos::Show(std::function<void(bool)> onComplete) {
    if (onComplete) onComplete(false);
    co_return;
}

}  // namespace zelto::inline shell
