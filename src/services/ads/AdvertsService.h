#pragma once
namespace zelto::inline services {

// Installs the ad service (Adverts with its interstitials and reward videos)
// as the IAdverts service through which the lower subsystems pass the
// interstitial gate and the coin store reaches the reward video.

void InstallAdverts();

}  // namespace zelto::inline services
