#pragma once
// The outbound links. Hosts, store and developer ids and mailboxes are settings
// (ServiceConfig's `links`); paths and query keys are fixed here. Every link is
// built from the loaded settings when asked for.
//
// Links open through Open(), which hands only http, https and mailto addresses
// to the link opener (the platform's by default); anything else (a store's own
// scheme, for one) is refused with a logged error.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zelto::inline config {

class URLs {
public:
    enum class UrlType : int {
        NONE = 0,
        FAQ = 1,
        MORE_GAMES = 2,
        MAILTO = 3,
        PRIVACY = 4,
        RATE_THIS_GAME = 5,
        MAX = 6
    };

    static std::string DESIGN_A_PUZZLE();
    static std::string FACEBOOK();
    static std::string TWITTER();
    static std::string DISCORD();
    static std::string MAILING_LIST();
    static std::string PRIVACY_POLICY();
    static std::string MORE_GAMES_ANDROID();
    static std::string FAQ_ANDROID();
    static std::string MAILTO_ANDROID();
    static std::string MORE_GAMES_IOS();
    static std::string FAQ_IOS();
    static std::string MAILTO_IOS();
    static std::string RATE_THIS_GAME_IOS();
    static std::string RATE_THIS_GAME_ANDROID();
    static std::string ARCADE_AFFILIATE_LINK();
    // The links by type, filled with the Android links.
    static std::map<UrlType, std::string> URL_DICTIONARY();

    // The link of URL_DICTIONARY for the type, or none; with `printError` a
    // missing link logs "URLs.GetURL failed, no URL defined for {0}, platform: {1}".
    static std::optional<std::string> GetURL(UrlType urlType, bool printError);

    // Hands an http, https or mailto address without control characters or
    // spaces to the link opener; false (and an error logged) for any other
    // address or when the opener fails.
    static bool Open(const std::string& url);
    static bool IsOpenable(const std::string& url);

    using Opener = std::function<bool(const std::string& url)>;
    // Replaces the link opener, platform::OpenUrl (tests record what would be
    // opened). An empty opener puts the platform's back.
    static void SetOpener(Opener opener);

    // The enumerator's name ("NONE", "FAQ", ...), or its number for another value.
    static std::string UrlTypeName(UrlType urlType);
};

}  // namespace zelto::inline config
