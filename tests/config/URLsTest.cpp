/*
 * Checks how links are put together from the service settings, which of them GetURL hands out, and
 * which addresses Open passes on. The fixture installs made-up link settings and an opener that
 * records addresses instead of starting a browser. One test removes that opener to follow a link
 * down to the platform launcher, and the last one runs without the fixture on the default
 * settings. Settings, opener and launcher are all static, so each test has to put them back.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ServiceConfig.h"
#include "config/URLs.h"
#include "platform/os/OpenUrl.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"

using namespace zelto;

using engine::LogLevel;
using UrlType = URLs::UrlType;

namespace {

class URLsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every field gets a distinct value, so a link built from the wrong setting shows up in
        // the comparison.
        auto config = std::make_unique<ServiceConfig>();
        auto& links = config->links;
        links.websiteBase = "https://site.test";
        links.mailingListBase = "https://lists.test";
        links.mailingListAccountId = "acct";
        links.mailingListId = "list7";
        links.androidStoreBase = "https://store.test";
        links.androidDeveloperId = "Dev42";
        links.androidPackageId = "com.test.game";
        links.androidSupportMailbox = "help@site.test";
        ServiceConfig::Set(std::move(config));
        // The lambda holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed; TearDown does that.
        URLs::SetOpener([this](const std::string& url) {
            opened_.push_back(url);
            return openerAnswer_;
        });
    }
    void TearDown() override {
        URLs::SetOpener(nullptr);
        ServiceConfig::Unload();
    }

    std::vector<std::string> opened_;
    // What the recording opener reports back. A test sets it to false to act out a link that the
    // system could not open.
    bool openerAnswer_ = true;
};

}  // namespace

TEST_F(URLsTest, LinksAreBuiltFromTheLinkSettings) {
    EXPECT_EQ(URLs::DESIGN_A_PUZZLE(), "https://site.test/zlx/submit_puzzle.html");
    EXPECT_EQ(URLs::MAILING_LIST(), "https://lists.test/subscribe?u=acct&id=list7");
    EXPECT_EQ(URLs::MORE_GAMES_ANDROID(), "https://store.test/store/apps/dev?id=Dev42&hl=en_US&gl=US");
    EXPECT_EQ(URLs::MAILTO_ANDROID(), "mailto:help@site.test?subject=Zelto%20Phrases%20feedback");
    EXPECT_EQ(URLs::RATE_THIS_GAME_ANDROID(), "market://details?id=com.test.game");
    EXPECT_EQ(URLs::FAQ_IOS(), "https://site.test/zlx/faq_ios.html");
}

TEST_F(URLsTest, GetURLHoldsTheAndroidLinksOnly) {
    // These types resolve to the Android forms even though the tests run on Linux.
    const struct {
        UrlType type;
        std::string url;
    } found[] = {{UrlType::FAQ, "https://site.test/zlx/faq_android.html"},
                 {UrlType::MORE_GAMES, URLs::MORE_GAMES_ANDROID()},
                 {UrlType::MAILTO, URLs::MAILTO_ANDROID()},
                 {UrlType::PRIVACY, "https://site.test/privacy.html"},
                 {UrlType::RATE_THIS_GAME, "market://details?id=com.test.game"}};
    testsupport::LogCapture log;
    for (const auto& f : found) EXPECT_EQ(URLs::GetURL(f.type, true), f.url);
    EXPECT_EQ(log.Errors(), 0);

    // The second argument decides whether a miss is logged: the result is empty either way, but
    // only true adds an error.
    EXPECT_FALSE(URLs::GetURL(UrlType::NONE, false));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FALSE(URLs::GetURL(UrlType::NONE, true));
    EXPECT_FALSE(URLs::GetURL(UrlType::MAX, true));
    // A value without a name is reported by its number, as the "9" in the last message shows.
    EXPECT_FALSE(URLs::GetURL(static_cast<UrlType>(9), true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "URLs.GetURL failed, no URL defined for NONE, platform: Linux"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "URLs.GetURL failed, no URL defined for MAX, platform: Linux"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no URL defined for 9,"));
}

TEST_F(URLsTest, OnlyWebAndMailAddressesReachTheOpener) {
    const std::vector<std::string> handed = {"https://site.test/privacy.html", "http://site.test",
                                             "HTTPS://site.test/a?b=c", "mailto:help@site.test?subject=Hi"};
    for (const auto& url : handed) EXPECT_TRUE(URLs::Open(url)) << url;
    // The addresses arrive in order and unchanged; the upper case scheme is accepted but not
    // rewritten.
    EXPECT_EQ(opened_, handed);

    testsupport::LogCapture log;
    // Refused are other schemes, addresses with a space or a line break, a web address without the
    // two slashes, and a scheme with nothing after it.
    const char* refused[] = {"market://details?id=com.test.game",
                             "javascript:alert(1)",
                             "file:///etc/passwd",
                             "https://site.test/a b",
                             "https://site.test/\n--new-window",
                             "-https://site.test",
                             "https:site.test",
                             "mailto:",
                             "http://",
                             ""};
    for (const char* url : refused) EXPECT_FALSE(URLs::Open(url)) << url;
    // The count is still that of the accepted addresses, so no refused one reached the opener.
    // Each refusal logs one error.
    EXPECT_EQ(opened_.size(), handed.size());
    EXPECT_EQ(log.Count(LogLevel::Error, "URLs::Open() refused"), static_cast<int>(std::size(refused)));

    // From here the address itself is fine and the opener fails; Open must pass that failure on
    // and log a different message.
    openerAnswer_ = false;
    EXPECT_FALSE(URLs::Open("https://site.test"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "URLs::Open() the link could not be opened"));
}

TEST_F(URLsTest, WithoutAnOpenerOfItsOwnThePlatformOpensTheLink) {
    std::vector<std::vector<std::string>> launched;
    // The launcher receives a list of arguments, so a link with "?" or "&" stays one argument and
    // no shell splits it.
    platform::SetUrlLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    URLs::SetOpener(nullptr);
    EXPECT_TRUE(URLs::Open(URLs::MAILTO_ANDROID()));
    // The store link is built correctly but has the market scheme, so it is refused before the
    // launcher and only one launch is recorded.
    EXPECT_FALSE(URLs::Open(URLs::RATE_THIS_GAME_ANDROID()));
    // Removed before the ASSERT, which leaves the test on failure, because the lambda refers to
    // the local list.
    platform::SetUrlLauncher(nullptr);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", URLs::MAILTO_ANDROID()}));
}

TEST(ShippedLinks, EveryWebAndMailLinkCanBeOpened) {
    // Clears what earlier tests may have left behind, so that the links do not come from their
    // settings.
    platform::Storage::ResetToDefaults();
    ServiceConfig::Unload();
    // The Android rating link is missing from this list because its market scheme is not one that
    // Open accepts.
    for (const auto& url : {URLs::DESIGN_A_PUZZLE(), URLs::FACEBOOK(), URLs::TWITTER(), URLs::DISCORD(),
                            URLs::MAILING_LIST(), URLs::PRIVACY_POLICY(), URLs::MORE_GAMES_ANDROID(),
                            URLs::FAQ_ANDROID(), URLs::MAILTO_ANDROID(), URLs::MORE_GAMES_IOS(), URLs::FAQ_IOS(),
                            URLs::MAILTO_IOS(), URLs::RATE_THIS_GAME_IOS(), URLs::ARCADE_AFFILIATE_LINK()}) {
        EXPECT_TRUE(URLs::IsOpenable(url)) << url;
    }
    ServiceConfig::Unload();
}
