/*
 * Puts the static functions of Analytics behind the virtual IAnalytics interface, so that callers
 * can send events knowing only the interface. The overrides pass their arguments on unchanged, and
 * exceptions are dealt with in Analytics, not here.
 */
#include "services/analytics/AnalyticsService.h"

#include <memory>

#include "gameplay/ports/ZLXLevelState.h"
#include "services/analytics/Analytics.h"
#include "shell/ports/IAnalytics.h"
#include "utility/Services.h"

namespace zelto::inline services {

namespace {

// Holds no state: the readiness flag lives beside Analytics, so a second instance would share it.
class AnalyticsService : public IAnalytics {
public:
    void Load() override { Analytics::Load(); }
    void StartLevel(const ZLXLevelState& context) override { Analytics::StartLevel(context); }
    void StartSpecialEvent() override { Analytics::StartSpecialEvent(); }
    void CompleteChapter(const ZLXPhraseResult& result) override { Analytics::CompleteChapter(result); }
    void UnlockChapter(int chapter) override { Analytics::UnlockChapter(chapter); }
    void UseHint(const ZLXLevelState& context, const std::string& type) override { Analytics::UseHint(context, type); }
    void Share(const std::string& type, const ZLXLevelState* context) override { Analytics::Share(type, context); }
    void StoreItem(const std::string& item, const std::optional<std::string>& type) override {
        Analytics::StoreItem(item, type);
    }
    void PurchaseAdFreeDaysWithCoins(int cost, int quantity, const std::string& productId) override {
        Analytics::PurchaseAdFreeDaysWithCoins(cost, quantity, productId);
    }
    void Herring(const ZLXLevelState& context) override { Analytics::Herring(context); }
    void UserCancelledAd() override { Analytics::UserCancelledAd(); }
};

}  // namespace

// The unique_ptr hands ownership to Services. Nothing is started by this call; the back ends wait
// until Load is called through the interface.
void InstallAnalytics() {
    Services::Install<IAnalytics>(std::make_unique<AnalyticsService>());
}

}  // namespace zelto::inline services
