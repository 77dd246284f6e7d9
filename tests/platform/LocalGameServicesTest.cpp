/*
 * Tests the game services that keep a player and their achievements in a local file. Answers come
 * through callbacks in a later frame, so the helpers make a request, step the engine once and then
 * read the answer. Each test works in its own temporary directory, and creating a second service
 * object on the same directory plays the part of a restart.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "platform/gameservices/GameServices.h"
#include "platform/storage/Storage.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using engine::LogLevel;
using platform::GameServicesSignInStatus;
using platform::LocalGameServices;

namespace {

class LocalGameServicesTest : public testsupport::EngineFixture {
protected:
    // The path must be set before any service is created, since a service reads its file on
    // construction.
    LocalGameServicesTest() { platform::Storage::SetDataPath(dir.Path()); }
    ~LocalGameServicesTest() override { platform::Storage::ResetToDefaults(); }

    void SignIn(LocalGameServices& services) {
        bool answered = false;
        services.Authenticate([&](bool ok, const std::string&) { answered = ok; });
        engine.Step();
        ASSERT_TRUE(answered);
    }
    bool Report(LocalGameServices& services, const std::string& id) {
        // The optional tells no answer yet from an answer of false. After the step a missing
        // answer counts as false.
        std::optional<bool> answer;
        services.ReportProgress(id, 100.0, [&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer.has_value()) << "answers come in a later frame";
        engine.Step();
        return answer.value_or(false);
    }

    testsupport::TempDir dir;
};

TEST_F(LocalGameServicesTest, ThePlayerAndTheirAchievementsSurviveARestart) {
    std::string id;
    {
        LocalGameServices services;
        EXPECT_FALSE(services.IsAuthenticated());
        EXPECT_EQ(services.LocalPlayerId(), "");
        SignIn(services);
        id = services.LocalPlayerId();
        EXPECT_FALSE(id.empty());
        EXPECT_TRUE(Report(services, "zelto.achievement.daily_01"));
    }
    LocalGameServices again;
    EXPECT_EQ(again.Achievements().count("zelto.achievement.daily_01"), 1u);
    EXPECT_FALSE(again.IsAuthenticated()) << "a new run signs in again";
    SignIn(again);
    EXPECT_EQ(again.LocalPlayerId(), id);
}

TEST_F(LocalGameServicesTest, RefusedSignInAndRejectedReportsAnswerFalse) {
    LocalGameServices services;
    EXPECT_FALSE(Report(services, "a")) << "not signed in";

    services.SetSignInAvailable(false);
    std::optional<bool> silent;
    std::optional<GameServicesSignInStatus> interactive;
    services.Authenticate([&](bool ok, const std::string&) { silent = ok; });
    services.ManuallyAuthenticate([&](GameServicesSignInStatus s) { interactive = s; });
    engine.Step();
    EXPECT_EQ(silent, false);
    // The two ways to sign in refuse differently: the silent one answers false, the interactive
    // one gives a status.
    EXPECT_EQ(interactive, GameServicesSignInStatus::Canceled);

    services.SetSignInAvailable(true);
    SignIn(services);
    services.SetReportsAccepted(false);
    EXPECT_FALSE(Report(services, "a"));
    // A rejected report must not be kept either, although the player was signed in.
    EXPECT_TRUE(services.Achievements().empty());
}

TEST_F(LocalGameServicesTest, AMalformedFileIsLoggedAndReplacedOnTheNextReport) {
    // Written before the service exists, and the log capture also starts first, because the error
    // is logged during construction.
    testsupport::WriteFile(LocalGameServices::File(), "{ not json");
    testsupport::LogCapture log;
    LocalGameServices services;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LocalGameServices::Read()"));
    SignIn(services);
    EXPECT_TRUE(Report(services, "b"));
    auto json = engine::json::Parse(testsupport::ReadFile(LocalGameServices::File()), "test");
    ASSERT_TRUE(json);
    // 100 is the progress the Report helper sends. Finding it shows that the broken text was
    // replaced by valid JSON.
    EXPECT_EQ(engine::json::Get<double>((*json)["achievements"], "b"), 100.0);
}

TEST_F(LocalGameServicesTest, ThePlayerIdIsNeverLoggedAboveDebug) {
    testsupport::LogCapture log;
    LocalGameServices services;
    // Debug output is switched on so that the service logs as much as it can. The id may appear at
    // Debug level or below, but in no record above it.
    services.SetDebugLogging(true);
    SignIn(services);
    const std::string id = services.LocalPlayerId();
    for (const auto& record : log.Records()) {
        if (record.level > LogLevel::Debug) {
            EXPECT_EQ(record.text.find(id), std::string::npos) << record.text;
        }
    }
}

}  // namespace
