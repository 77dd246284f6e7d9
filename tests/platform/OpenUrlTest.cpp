/*
 * Checks which addresses may be handed to the system's opener and that they arrive there
 * unchanged. The fixture swaps the launcher for one that records its arguments, so no program
 * starts, and the last test runs the default launcher against a small script.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/os/OpenUrl.h"
#include "support/TestSupport.h"

namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The launcher holds a pointer to the fixture, so it must be taken out again in TearDown
        // before the fixture is destroyed.
        platform::SetUrlLauncher([this](const std::vector<std::string>& argv) {
            launched_.push_back(argv);
            return true;
        });
    }
    void TearDown() override { platform::SetUrlLauncher({}); }
    std::vector<std::vector<std::string>> launched_;
};

TEST_F(OpenUrlTest, HandsWebAndMailLinksOverAsOneArgument) {
    // Spaces, $(...) and semicolons must come through as plain text, and the scheme may be written
    // in capitals.
    const std::string links[] = {
        "https://example.org/community?invite=a b&c=$(rm -rf ~)",
        "http://127.0.0.1:8080/x",
        "HTTPS://EXAMPLE.ORG/",
        "mailto:support@example.org?subject=Zelto;echo",
    };
    for (const std::string& link : links) EXPECT_TRUE(platform::OpenUrl(link)) << link;
    ASSERT_EQ(launched_.size(), 4u);
    for (std::size_t i = 0; i < launched_.size(); ++i) {
        // Exactly two entries: the opener's name and the whole link. A link split at its space
        // would give three.
        EXPECT_EQ(launched_[i], (std::vector<std::string>{"xdg-open", links[i]}));
    }
}

TEST_F(OpenUrlTest, RefusesEverythingElseWithALoggedError) {
    // The length of 22 keeps the zero byte in the string: 20 characters up to the last slash, the
    // zero byte and the x. Without it the string would end at the slash and be a valid link.
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.org/x",
        "--help",
        "-h https://example.org",
        "example.org",
        "https:",
        "https:/example.org",
        "mailto:",
        "https://example.org/\nrm",
        std::string("https://example.org/\0x", 22),
        "sms:123",
        " https://example.org",
    };
    testsupport::LogCapture log;
    for (const std::string& url : refused) {
        EXPECT_FALSE(platform::OpenUrl(url)) << url;
        EXPECT_FALSE(platform::IsOpenableUrl(url)) << url;
    }
    EXPECT_TRUE(launched_.empty());
    // One line for each of the 14 addresses. IsOpenableUrl is asked as often but adds none, or the
    // count would be 28.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "platform::OpenUrl() refused"), static_cast<int>(std::size(refused)));
}

TEST_F(OpenUrlTest, LauncherFailureIsReported) {
    platform::SetUrlLauncher([](const std::vector<std::string>&) { return false; });
    testsupport::LogCapture log;
    EXPECT_FALSE(platform::OpenUrl("https://example.org/"));
    EXPECT_EQ(log.Errors(), 1);
}

// The default launcher starts the opener directly: a stand-in "xdg-open" on
// PATH records the arguments it received.
TEST(OpenUrlSpawn, DefaultLauncherPassesTheAddressUnchanged) {
    testsupport::TempDir dir;
    const auto record = dir / "args.txt";
    // The script writes the number of arguments and then each one, followed by a bar. It writes to
    // a ".part" file and renames it, so the wait below cannot see a half-written record.
    testsupport::WriteFile(dir / "bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + record.string() +
                                                     ".part'\nmv '" + record.string() + ".part' '" + record.string() +
                                                     "'\n");
    std::filesystem::permissions(dir / "bin/xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied because setenv may make the pointer from getenv invalid. The old PATH also stays
    // behind the new folder, as the script needs it to find mv.
    const std::string saved = oldPath != nullptr ? oldPath : "";
    ::setenv("PATH", ((dir / "bin").string() + ":" + saved).c_str(), 1);

    const std::string url = "https://example.org/a b?x=`id`&y=$HOME;z";
    const bool handed = platform::OpenUrl(url);
    ::setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(handed);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The opener runs as a process of its own and may still be working when OpenUrl returns, so
    // the test waits up to 20 seconds for the record.
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(testsupport::ReadFile(record), "1|" + url + "|");
}

}  // namespace
