#include "shell/ports/IAdverts.h"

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
