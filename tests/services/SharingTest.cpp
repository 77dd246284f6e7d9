#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "gameplay/ports/ISharing.h"
#include "platform/prefs/Preferences.h"
#include "platform/review/LocalReviewCard.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/review/StoreReview.h"
#include "platform/share/LocalShareSheet.h"
#include "platform/share/ShareSheet.h"
#include "platform/storage/Storage.h"
#include "services/sharing/ShareImageGenerator.h"
#include "services/sharing/Sharing.h"
#include "services/sharing/SharingService.h"
#include "services/sharing/StoreRating.h"
#include "shell/level/LevelContext.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

namespace fs = std::filesystem;
using platform::LocalShareSheet;
using zelto::services::ShareCardStyle;
using zelto::services::ShareImageGenerator;
using zelto::services::Sharing;

// The current level plays one phrase of `words` under `clue`.
void SolvedPhrase(const std::vector<std::string>& words, const std::string& clue = "Kitchen",
                  const std::string& caption = "") {
    LevelContext& level = LevelContext::current();
    level.gameModel = std::make_unique<ZLXGameModel>();
    level.gameModel->puzzleModel = std::make_unique<ZLXPuzzleModel>();
    level.gameModel->puzzleModel->prefix = clue;
    level.gameModel->puzzleModel->caption = caption;
    auto phrase = std::make_unique<ZLXPhraseModel>();
    phrase->phraseWords = words;
    level.gameModel->puzzleModel->phrases.push_back(std::move(phrase));
}

class SharingTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        platform::Storage::SetDataPath(dir.Path());
        platform::Preferences::Reload();
        platform::ShareSheet::Install(std::make_unique<LocalShareSheet>());
        platform::StoreReview::Install(std::make_unique<platform::LocalStoreReview>());
        LevelContext::Reset();
    }
    void TearDown() override {
        LevelContext::Reset();
        platform::ShareSheet::Install(nullptr);
        platform::StoreReview::Install(nullptr);
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
    }
    void Frame() { engine.Step(1.0f / 60.0f); }
    ShareImageGenerator* Generator() {
        if (!generator) generator = ShareImageGenerator::Build(engine::GameObject::Create("Global"), ShareCardStyle{});
        return generator;
    }
    // Runs until the generator has read its card back.
    std::shared_ptr<engine::Texture> Rendered() {
        EXPECT_TRUE(engine.RunUntil([this] { return !Generator()->isRendering(); }, 2.0f));
        return Generator()->shareTexture();
    }
    // Shares `image` and runs a few frames; the answers heard.
    std::vector<bool> Share(const std::shared_ptr<engine::Texture>& image) {
        std::vector<bool> answers;
        Sharing::Instance()->ShowShareSheet("", image, [&answers](bool shared) { answers.push_back(shared); });
        for (int i = 0; i < 3; ++i) Frame();
        return answers;
    }
    std::vector<engine::json::OrderedJson> Records() const {
        return testsupport::ReadJsonLines(LocalShareSheet::RecordFile());
    }

    testsupport::TempDir dir;
    ShareImageGenerator* generator = nullptr;
};

TEST_F(SharingTest, APhraseCardIsSharedAsOnePictureOfItsIntegerSize) {
    SolvedPhrase({"A", "WATCHED", "POT", "NEVER", "BOILS"});
    Generator()->GeneratePhraseImage();
    const auto card = Rendered();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->width(), static_cast<int>(ShareCardStyle{}.width));
    // The card is as high as its laid-out phrase (a heading, the box, the
    // name at its foot), not the room it was laid out in.
    EXPECT_GT(card->height(), 200);
    EXPECT_LT(card->height(), static_cast<int>(ShareCardStyle{}.layoutHeight));
    EXPECT_FALSE(Generator()->gameObject()->activeSelf()) << "idle with its object off";

    EXPECT_EQ(Share(card), std::vector<bool>{true});
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    const engine::Bitmap picture =
        engine::Bitmap::LoadFile(LocalShareSheet::Folder() / records[0]["file"].get<std::string>());
    EXPECT_EQ(picture.Width(), card->width());
    EXPECT_EQ(picture.Height(), card->height());
    // Drawn, not blank: the box in the theme's colour sits on the background.
    EXPECT_EQ(picture.At(picture.Width() / 2, 4).a, 255);
    EXPECT_NE(picture.At(picture.Width() / 2, picture.Height() / 2), picture.At(4, picture.Height() / 2));

    // A longer phrase wraps onto more lines: a taller card.
    SolvedPhrase({"EVERY", "CLOUD", "HAS", "A", "SILVER", "LINING", "IF", "YOU", "LOOK", "HARD", "ENOUGH"}, "Weather",
                 "An old saying about hope");
    Generator()->GeneratePhraseImage();
    const auto taller = Rendered();
    ASSERT_NE(taller, nullptr);
    EXPECT_GT(taller->height(), card->height());
}

TEST_F(SharingTest, AShareWhileACardRendersSendsNothing) {
    SolvedPhrase({"FIRST", "PUZZLE"});
    Generator()->GeneratePhraseImage();
    ASSERT_NE(Rendered(), nullptr);
    // The next puzzle's card is on its way: the previous card is not sent.
    SolvedPhrase({"SECOND", "PUZZLE"});
    Generator()->GeneratePhraseImage();
    Frame();
    testsupport::LogCapture log;
    EXPECT_EQ(Generator()->shareTexture(), nullptr);
    EXPECT_EQ(Share(Generator()->shareTexture()), std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Share image cannot be null"));
    EXPECT_TRUE(Records().empty());
    EXPECT_NE(Rendered(), nullptr);
}

TEST_F(SharingTest, TheLaterOfTwoRendersIsTheCardKept) {
    SolvedPhrase({"ONE", "LINE"});
    Generator()->GenerateStreakImage("12", "Best: 30");
    Frame();
    Generator()->GeneratePhraseImage();
    const auto card = Rendered();
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->height(), static_cast<int>(ShareCardStyle{}.streakHeight)) << "the phrase card, not the streak's";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Generator()->shareTexture(), card);

    Generator()->GenerateStreakImage("12", "Best: 30");
    const auto streak = Rendered();
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->width(), static_cast<int>(ShareCardStyle{}.width));
    EXPECT_EQ(streak->height(), static_cast<int>(ShareCardStyle{}.streakHeight));
}

TEST_F(SharingTest, APhraseCardWithoutAPuzzleIsNotMade) {
    testsupport::LogCapture log;
    Generator()->GeneratePhraseImage();
    EXPECT_EQ(Rendered(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ShareImageGenerator::GeneratePhraseImage()"));
}

TEST_F(SharingTest, SharesThatCannotHappenAnswerFalse) {
    const auto picture = std::make_shared<engine::Texture2D>(engine::Bitmap(8, 8, engine::Rgba8::White()));
    struct Case {
        const char* name;
        const char* mode;
        std::shared_ptr<engine::Texture> image;
        bool atOnce;
    };
    const Case cases[] = {
        {"no image", "share", nullptr, true},
        {"unsupported sheet", "unsupported", picture, true},
        {"failing sheet", "fail", picture, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Preferences::SetString(LocalShareSheet::kModeKey, c.mode);
        std::vector<bool> answers;
        Sharing::Instance()->ShowShareSheet("", c.image, [&answers](bool shared) { answers.push_back(shared); });
        EXPECT_EQ(answers.size(), c.atOnce ? 1u : 0u);
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(answers, std::vector<bool>{false});
    }
    EXPECT_TRUE(Records().empty());
}

TEST_F(SharingTest, OnlyTheLaterOfTwoOpenSharesIsCalledBack) {
    const auto picture = std::make_shared<engine::Texture2D>(engine::Bitmap(8, 8, engine::Rgba8::White()));
    std::vector<std::string> heard;
    Sharing::Instance()->ShowShareSheet("", picture,
                                        [&heard](bool shared) { heard.push_back("first " + std::to_string(shared)); });
    Sharing::Instance()->ShowShareSheet("", picture,
                                        [&heard](bool shared) { heard.push_back("second " + std::to_string(shared)); });
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"second 1"});
    EXPECT_EQ(Records().size(), 2u) << "both sheets were shown";
}

TEST_F(SharingTest, TheStoreShareGoesThroughThePort) {
    zelto::services::InstallSharing();
    Generator();
    std::vector<bool> answers;
    // No picture of that name among the resources: the social card is drawn.
    Services::Get<ISharing>().ShowShareSheet("", std::string("ShareImage"),
                                             [&answers](bool shared) { answers.push_back(shared); });
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    // The share text sits in a box of the theme's primary colour.
    const engine::Bitmap picture =
        engine::Bitmap::LoadFile(LocalShareSheet::Folder() / records[0]["file"].get<std::string>());
    const engine::Rgba8 box = picture.At(picture.Width() / 8, picture.Height() / 2);
    EXPECT_LT(box.r, 200) << "the box is not white";
    // A name that climbs out of the resources is refused.
    Services::Get<ISharing>().ShowShareSheet("", std::string("../secret"),
                                             [&answers](bool shared) { answers.push_back(shared); });
    EXPECT_EQ(answers.back(), false);
    Services::Install<ISharing>(nullptr);
}

class StoreReviewFlow : public SharingTest {
protected:
    // Runs the review flow, answering the card with `answer` when it shows.
    int Run(const char* answer) {
        int completed = 0;
        engine.StartRoutine(StoreRating::RequestStoreReview([&completed] { ++completed; }));
        for (int i = 0; i < 3; ++i) Frame();
        platform::LocalReviewCard* card = platform::LocalReviewCard::Host();
        if (card->isShowing()) {
            EXPECT_EQ(completed, 0) << "the flow waits for the card";
            card->Answer(answer);
        }
        for (int i = 0; i < 3; ++i) Frame();
        return completed;
    }
};

TEST_F(StoreReviewFlow, NotNowIsRecordedAndTheCallerGoesOn) {
    EXPECT_EQ(Run(platform::LocalReviewCard::kNotNow), 1);
    const auto lines = testsupport::ReadJsonLines(platform::LocalStoreReview::File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["answer"], "not_now");
}

TEST_F(StoreReviewFlow, AFailingRequestOrLaunchIsLoggedAndGoesOn) {
    struct Case {
        const char* mode;
        std::string logged;
    };
    const Case cases[] = {
        {"request_fail", "StoreRating::ERROR::requestFlowOperation: InternalError"},
        {"unsupported", "StoreRating::ERROR::requestFlowOperation: NotSupported"},
        {"launch_fail", "StoreRating::ERROR::launchFlowOperation: InternalError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        platform::Preferences::SetString(platform::LocalStoreReview::kModeKey, c.mode);
        testsupport::LogCapture log;
        EXPECT_EQ(Run(platform::LocalReviewCard::kRate), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "StoreRating::ERROR::"), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_FALSE(platform::LocalReviewCard::Host()->isShowing());
    }
}

}  // namespace
