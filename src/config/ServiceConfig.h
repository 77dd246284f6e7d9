#pragma once
// Outside services (Config/ServiceConfig.json): the ad-mediation service's
// keys, the interstitial pacing and the addresses of the outbound links. The
// keys are designer data of the file and are never logged.

#include <string>

#include "engine/core/Json.h"
#include "utility/SingletonResource.h"

namespace zelto::inline config {

class ConfigReader;

struct ServiceConfig : CorvitLib::SingletonResource<ServiceConfig> {
    static constexpr const char* kTypeName = "ServiceConfig";

    struct AdMediationConfig {
        std::string androidAppKey;
        std::string iOSAppKey;
        bool childDirected = false;
        void Read(const ConfigReader& r);
    };

    // Interstitial pacing, in seconds. Each lookup takes the Short twin of its
    // field while DebugFlags::USE_SHORT_INTERSTITIAL_TIMEOUTS is on.
    struct AdIntervalConfig {
        bool minimumIntervalEnabled = true;
        bool minimumIntervalUseChapter = false;
        float minimumIntervalBetweenAdsChapter1 = -1;
        float minimumIntervalBetweenAdsChapter1Short = -1;
        float minimumIntervalBetweenAdsChapter2 = 180;
        float minimumIntervalBetweenAdsChapter2Short = 10;
        float minimumIntervalBetweenAdsChapter3 = 120;
        float minimumIntervalBetweenAdsChapter3Short = 5;
        bool minimumIntervalUseDaysSinceInstall = true;
        float minimumIntervalBetweenAdsDay1 = 720;
        float minimumIntervalBetweenAdsDay1Short = 10;
        float minimumIntervalBetweenAdsDay2 = 480;
        float minimumIntervalBetweenAdsDay2Short = 10;
        float minimumIntervalBetweenAdsDay3 = 240;
        float minimumIntervalBetweenAdsDay3Short = 5;
        float minimumIntervalBetweenAdsDayDefault = 240;
        float minimumIntervalBetweenAdsDayDefaultShort = 5;
        float minimumTimeTillFirstAdDay1 = 600;
        float minimumTimeTillFirstAdDay1Short = 10;
        float minimumTimeTillFirstAdDay2 = 300;
        float minimumTimeTillFirstAdDay2Short = 10;
        float minimumTimeTillFirstAdDay3 = 120;
        float minimumTimeTillFirstAdDay3Short = 10;
        float minimumTimeTillFirstAdDayDefault = 60;
        float minimumTimeTillFirstAdDayDefaultShort = 10;
        float minimumTimeFromFocus = 60;

        // The chapter row when minimumIntervalUseChapter is set, else the days
        // row when minimumIntervalUseDaysSinceInstall is set, else 0.
        float GetMinimumIntervalBetweenAds(int chapter, int days) const;
        // By the player's classic progress chapter (0, 1, any other), which
        // the caller reads from the player data.
        float GetMinimumIntervalBetweenAdsChapter(int chapter) const;
        // By whole days since the first launch (0, 1, 2, any other).
        float GetMinimumIntervalBetweenAdsDays(int days) const;
        float GetMinimumSecondsTillFirstAdInSession(int days) const;
        void Read(const ConfigReader& r);
    };

    // Addresses behind the outbound links (URLs builds the links from them;
    // paths and query keys are fixed there).
    struct LinkSettings {
        std::string websiteBase = "https://www.tarnwick.example";
        std::string communityInviteUrl = "https://community.tarnwick.example/invite/zeltophrases";
        std::string mailingListBase = "https://lists.tarnwick.example";
        std::string mailingListAccountId = "tarnwick";
        std::string mailingListId = "zeltophrases";
        std::string androidStoreBase = "https://apps.android-store.example";
        std::string androidDeveloperId = "Tarnwick";
        std::string androidPackageId = "com.tarnwick.zeltophrases";
        std::string androidSupportMailbox = "android-support@tarnwick.example";
        std::string iosDeveloperPageUrl = "https://apps.ios-store.example/developer/tarnwick";
        std::string iosSupportMailbox = "ios-support@tarnwick.example";
        std::string iosReviewUrl = "https://apps.ios-store.example/app/zeltophrases?action=write-review";
        std::string arcadeAffiliateUrl = "https://arcade.ios-store.example/zeltophrases";
        void Read(const ConfigReader& r);
    };

    AdMediationConfig adMediation;
    AdIntervalConfig intervals;
    LinkSettings links;

    void Read(const engine::json::Json& j);
};

}  // namespace zelto::inline config
