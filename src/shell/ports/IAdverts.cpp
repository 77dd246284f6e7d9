#include "shell/ports/IAdverts.h"

IInterstitials& IAdverts::Interstitial() {
    static IInterstitials neutral;
    return neutral;
}
