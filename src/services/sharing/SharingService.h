#pragma once
// Installs the sharing services (Sharing, ShareImageGenerator, StoreRating)
// as the ISharing port through which the user interface shares pictures and
// asks for a store review.

namespace zelto::inline services {

void InstallSharing();

}  // namespace zelto::inline services
