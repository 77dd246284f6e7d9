/*
 * Keeps the process's one review flow: Get builds the local one when the holder is empty, and
 * Install destroys the old one, ending references from Get.
 */
#include "platform/review/StoreReview.h"

#include "platform/review/LocalStoreReview.h"

namespace platform {
namespace {

std::unique_ptr<IStoreReview>& Installed() {
    static std::unique_ptr<IStoreReview> review;
    return review;
}

}  // namespace

IStoreReview& StoreReview::Get() {
    auto& review = Installed();
    if (!review) review = std::make_unique<LocalStoreReview>();
    return *review;
}

void StoreReview::Install(std::unique_ptr<IStoreReview> review) {
    Installed() = std::move(review);
}

}  // namespace platform
