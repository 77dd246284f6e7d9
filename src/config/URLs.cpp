/*
 * Builds the outbound links from the service settings and passes addresses to an opener behind a
 * scheme check. The link functions keep nothing and read the settings on each call, so a link
 * reflects what is loaded at that moment. GetURL looks a type up in a table rebuilt for the call,
 * while Open takes a finished address, filters it through IsOpenable and hands it to the installed
 * opener or, if that is empty, to the platform's. The installed opener is state shared by the
 * whole process.
 */
#include "config/URLs.h"

#include <cctype>

#include "config/ServiceConfig.h"
#include "engine/core/Log.h"
#include "platform/os/OpenUrl.h"

namespace zelto::inline config {

namespace {

constexpr const char* kFeedbackSubject = "?subject=Zelto%20Phrases%20feedback";

// The game runs on this platform; the link table holds the Android links.
constexpr const char* kPlatformName = "Linux";

// The function-local static is built on first use, so SetOpener does not depend on the order of
// static initialisation. It starts empty, which Open takes to mean the platform's opener.
URLs::Opener& InstalledOpener() {
    static URLs::Opener opener;
    return opener;
}

const ServiceConfig::LinkSettings& Links() {
    return ServiceConfig::Get().links;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string URLs::DESIGN_A_PUZZLE() {
    return Links().websiteBase + "/zlx/submit_puzzle.html";
}
std::string URLs::FACEBOOK() {
    return Links().websiteBase + "/qrv_facebook.html";
}
std::string URLs::TWITTER() {
    return Links().websiteBase + "/qrv_twitter.html";
}
std::string URLs::DISCORD() {
    return Links().communityInviteUrl;
}
std::string URLs::MAILING_LIST() {
    return Links().mailingListBase + "/subscribe?u=" + Links().mailingListAccountId + "&id=" + Links().mailingListId;
}
std::string URLs::PRIVACY_POLICY() {
    return Links().websiteBase + "/privacy.html";
}
std::string URLs::MORE_GAMES_ANDROID() {
    return Links().androidStoreBase + "/store/apps/dev?id=" + Links().androidDeveloperId + "&hl=en_US&gl=US";
}
std::string URLs::FAQ_ANDROID() {
    return Links().websiteBase + "/zlx/faq_android.html";
}
std::string URLs::MAILTO_ANDROID() {
    return "mailto:" + Links().androidSupportMailbox + kFeedbackSubject;
}
std::string URLs::MORE_GAMES_IOS() {
    return Links().iosDeveloperPageUrl;
}
std::string URLs::FAQ_IOS() {
    return Links().websiteBase + "/zlx/faq_ios.html";
}
std::string URLs::MAILTO_IOS() {
    return "mailto:" + Links().iosSupportMailbox + kFeedbackSubject;
}
std::string URLs::RATE_THIS_GAME_IOS() {
    return Links().iosReviewUrl;
}
std::string URLs::RATE_THIS_GAME_ANDROID() {
    return "market://details?id=" + Links().androidPackageId;
}
std::string URLs::ARCADE_AFFILIATE_LINK() {
    return Links().arcadeAffiliateUrl;
}

std::map<URLs::UrlType, std::string> URLs::URL_DICTIONARY() {
    return {
        {UrlType::RATE_THIS_GAME, RATE_THIS_GAME_ANDROID()},
        {UrlType::FAQ, FAQ_ANDROID()},
        {UrlType::MORE_GAMES, MORE_GAMES_ANDROID()},
        {UrlType::MAILTO, MAILTO_ANDROID()},
        {UrlType::PRIVACY, PRIVACY_POLICY()},
    };
}

std::optional<std::string> URLs::GetURL(UrlType urlType, bool printError) {
    // The table has to be a named local because the iterator below points into it. NONE and MAX
    // have no entry, so they end at nullopt.
    const auto table = URL_DICTIONARY();
    auto it = table.find(urlType);
    if (it != table.end()) return it->second;
    if (printError) {
        engine::Log::Error("URLs.GetURL failed, no URL defined for " + UrlTypeName(urlType) +
                           ", platform: " + kPlatformName);
    }
    return std::nullopt;
}

bool URLs::IsOpenable(const std::string& url) {
    for (unsigned char c : url) {
        // Bytes from 0x80 up pass, so UTF-8 text is accepted. As plain signed chars they would be
        // negative and fall under the 0x20 limit.
        if (c <= 0x20 || c == 0x7f) return false;
    }
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = Lower(url.substr(0, colon));
    const std::string rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.compare(0, 2, "//") == 0;
    if (scheme == "mailto") return !rest.empty();
    return false;
}

bool URLs::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        engine::Log::Error("URLs::Open() refused a link that is not an http, https or mailto address");
        return false;
    }
    const Opener& opener = InstalledOpener();
    if (!(opener ? opener(url) : platform::OpenUrl(url))) {
        engine::Log::Error("URLs::Open() the link could not be opened");
        return false;
    }
    return true;
}

void URLs::SetOpener(Opener opener) {
    InstalledOpener() = std::move(opener);
}

std::string URLs::UrlTypeName(UrlType urlType) {
    switch (urlType) {
        case UrlType::NONE:
            return "NONE";
        case UrlType::FAQ:
            return "FAQ";
        case UrlType::MORE_GAMES:
            return "MORE_GAMES";
        case UrlType::MAILTO:
            return "MAILTO";
        case UrlType::PRIVACY:
            return "PRIVACY";
        case UrlType::RATE_THIS_GAME:
            return "RATE_THIS_GAME";
        case UrlType::MAX:
            return "MAX";
    }
    // Reached only by a value cast from outside the enumeration, since each enumerator has its own
    // case.
    return std::to_string(static_cast<int>(urlType));
}

}  // namespace zelto::inline config
