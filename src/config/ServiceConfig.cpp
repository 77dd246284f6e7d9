/*
 * Loads three groups of service settings and answers how many seconds the interstitial pacing asks
 * for. Read wraps the asset's root in a ConfigReader, and ReadObject hands each group a reader for
 * its own member, so log texts name the group along with the key. In the pacing lookups the
 * chapter or day count selects a row, then Pick selects its normal or short value. They keep no
 * clock, so measuring the elapsed time is left to the caller.
 */
#include "config/ServiceConfig.h"

#include "config/ConfigReader.h"
#include "config/DebugFlags.h"

namespace zelto::inline config {

namespace {

// The switch is read at each call, so flipping it takes effect without loading the asset again.
float Pick(float normal, float shortValue) {
    return DebugFlags::USE_SHORT_INTERSTITIAL_TIMEOUTS ? shortValue : normal;
}

}  // namespace

// A value of the wrong kind is logged by key name and expected kind only, so the app keys'
// contents stay out of the log.
void ServiceConfig::AdMediationConfig::Read(const ConfigReader& r) {
    r.Read("androidAppKey", androidAppKey);
    r.Read("iOSAppKey", iOSAppKey);
    r.Read("childDirected", childDirected);
}

// The chapter rule wins when both flags are set. With the default flags, day 1 gives 480 s
// whatever the chapter. minimumIntervalEnabled is not consulted here.
float ServiceConfig::AdIntervalConfig::GetMinimumIntervalBetweenAds(int chapter, int days) const {
    if (minimumIntervalUseChapter) return GetMinimumIntervalBetweenAdsChapter(chapter);
    if (minimumIntervalUseDaysSinceInstall) return GetMinimumIntervalBetweenAdsDays(days);
    return 0.0f;
}

float ServiceConfig::AdIntervalConfig::GetMinimumIntervalBetweenAdsChapter(int chapter) const {
    // The argument counts from 0 but the field names from 1, so chapter 1 reads the Chapter2
    // fields, 180 s by default. Negative values fall to the last row along with chapter 2 and
    // later. The first row's default of -1 is returned as it stands.
    switch (chapter) {
        case 0:
            return Pick(minimumIntervalBetweenAdsChapter1, minimumIntervalBetweenAdsChapter1Short);
        case 1:
            return Pick(minimumIntervalBetweenAdsChapter2, minimumIntervalBetweenAdsChapter2Short);
        default:
            return Pick(minimumIntervalBetweenAdsChapter3, minimumIntervalBetweenAdsChapter3Short);
    }
}

float ServiceConfig::AdIntervalConfig::GetMinimumIntervalBetweenAdsDays(int days) const {
    // By default days 0, 1 and 2 give 720, 480 and 240 s. Later days also give 240 s, but from
    // their own key, so the asset can set them apart. A negative count lands there too.
    switch (days) {
        case 0:
            return Pick(minimumIntervalBetweenAdsDay1, minimumIntervalBetweenAdsDay1Short);
        case 1:
            return Pick(minimumIntervalBetweenAdsDay2, minimumIntervalBetweenAdsDay2Short);
        case 2:
            return Pick(minimumIntervalBetweenAdsDay3, minimumIntervalBetweenAdsDay3Short);
        default:
            return Pick(minimumIntervalBetweenAdsDayDefault, minimumIntervalBetweenAdsDayDefaultShort);
    }
}

float ServiceConfig::AdIntervalConfig::GetMinimumSecondsTillFirstAdInSession(int days) const {
    // Uses the same day rows as the intervals but ignores both minimumIntervalUse flags: 600, 300,
    // 120, then 60 s by default, or 10 s in each row with the short switch on.
    switch (days) {
        case 0:
            return Pick(minimumTimeTillFirstAdDay1, minimumTimeTillFirstAdDay1Short);
        case 1:
            return Pick(minimumTimeTillFirstAdDay2, minimumTimeTillFirstAdDay2Short);
        case 2:
            return Pick(minimumTimeTillFirstAdDay3, minimumTimeTillFirstAdDay3Short);
        default:
            return Pick(minimumTimeTillFirstAdDayDefault, minimumTimeTillFirstAdDayDefaultShort);
    }
}

// An absent key is not logged, so a string here that differs from the asset's spelling silently
// leaves the default in force. A new field needs its own line here to be tunable.
void ServiceConfig::AdIntervalConfig::Read(const ConfigReader& r) {
    r.Read("minimumIntervalEnabled", minimumIntervalEnabled);
    r.Read("minimumIntervalUseChapter", minimumIntervalUseChapter);
    r.Read("minimumIntervalBetweenAdsChapter1", minimumIntervalBetweenAdsChapter1);
    r.Read("minimumIntervalBetweenAdsChapter1Short", minimumIntervalBetweenAdsChapter1Short);
    r.Read("minimumIntervalBetweenAdsChapter2", minimumIntervalBetweenAdsChapter2);
    r.Read("minimumIntervalBetweenAdsChapter2Short", minimumIntervalBetweenAdsChapter2Short);
    r.Read("minimumIntervalBetweenAdsChapter3", minimumIntervalBetweenAdsChapter3);
    r.Read("minimumIntervalBetweenAdsChapter3Short", minimumIntervalBetweenAdsChapter3Short);
    r.Read("minimumIntervalUseDaysSinceInstall", minimumIntervalUseDaysSinceInstall);
    r.Read("minimumIntervalBetweenAdsDay1", minimumIntervalBetweenAdsDay1);
    r.Read("minimumIntervalBetweenAdsDay1Short", minimumIntervalBetweenAdsDay1Short);
    r.Read("minimumIntervalBetweenAdsDay2", minimumIntervalBetweenAdsDay2);
    r.Read("minimumIntervalBetweenAdsDay2Short", minimumIntervalBetweenAdsDay2Short);
    r.Read("minimumIntervalBetweenAdsDay3", minimumIntervalBetweenAdsDay3);
    r.Read("minimumIntervalBetweenAdsDay3Short", minimumIntervalBetweenAdsDay3Short);
    r.Read("minimumIntervalBetweenAdsDayDefault", minimumIntervalBetweenAdsDayDefault);
    r.Read("minimumIntervalBetweenAdsDayDefaultShort", minimumIntervalBetweenAdsDayDefaultShort);
    r.Read("minimumTimeTillFirstAdDay1", minimumTimeTillFirstAdDay1);
    r.Read("minimumTimeTillFirstAdDay1Short", minimumTimeTillFirstAdDay1Short);
    r.Read("minimumTimeTillFirstAdDay2", minimumTimeTillFirstAdDay2);
    r.Read("minimumTimeTillFirstAdDay2Short", minimumTimeTillFirstAdDay2Short);
    r.Read("minimumTimeTillFirstAdDay3", minimumTimeTillFirstAdDay3);
    r.Read("minimumTimeTillFirstAdDay3Short", minimumTimeTillFirstAdDay3Short);
    r.Read("minimumTimeTillFirstAdDayDefault", minimumTimeTillFirstAdDayDefault);
    r.Read("minimumTimeTillFirstAdDayDefaultShort", minimumTimeTillFirstAdDayDefaultShort);
    // Has no Short twin, so Pick has nothing to swap in for it.
    r.Read("minimumTimeFromFocus", minimumTimeFromFocus);
}

// An empty text in the asset is still a text and replaces the default address; only leaving the
// key out keeps it.
void ServiceConfig::LinkSettings::Read(const ConfigReader& r) {
    r.Read("websiteBase", websiteBase);
    r.Read("communityInviteUrl", communityInviteUrl);
    r.Read("mailingListBase", mailingListBase);
    r.Read("mailingListAccountId", mailingListAccountId);
    r.Read("mailingListId", mailingListId);
    r.Read("androidStoreBase", androidStoreBase);
    r.Read("androidDeveloperId", androidDeveloperId);
    r.Read("androidPackageId", androidPackageId);
    r.Read("androidSupportMailbox", androidSupportMailbox);
    r.Read("iosDeveloperPageUrl", iosDeveloperPageUrl);
    r.Read("iosSupportMailbox", iosSupportMailbox);
    r.Read("iosReviewUrl", iosReviewUrl);
    r.Read("arcadeAffiliateUrl", arcadeAffiliateUrl);
}

void ServiceConfig::Read(const engine::json::Json& j) {
    ConfigReader r(j, kTypeName);
    // Groups are read into the existing members without a reset, so a second Read keeps earlier
    // values for keys the new object lacks.
    r.ReadObject("adMediation", adMediation);
    r.ReadObject("intervals", intervals);
    r.ReadObject("links", links);
}

}  // namespace zelto::inline config
