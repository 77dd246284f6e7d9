#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/prefs/Preferences.h"
#include "platform/review/LocalReviewCard.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/share/LocalShareSheet.h"
#include "platform/storage/Storage.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::LocalShareSheet;
using platform::LocalStoreReview;

class LocalStandIns : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // Set before any request is made, so that pictures, records and preferences all land in
        // this test's folder.
        platform::Storage::SetDataPath(dir.Path());
        platform::Preferences::Reload();
        // Both events write into one list, so a check on the list covers the order and the number
        // of answers as well as their kind.
        subs += sheet.onClosed.Subscribe([this] { heard.push_back("closed"); });
        subs += sheet.onFailed.Subscribe([this](const std::string& error) { heard.push_back("failed " + error); });
    }
    void TearDown() override {
        // The folder is a member and still exists here. Storage has to let go of it before it is
        // deleted.
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
    }
    void Frame() { engine.Step(1.0f / 60.0f); }
    // Press and release get a frame each, so the engine sees the key go down and the next test
    // step starts with it up.
    void Escape() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        Frame();
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        Frame();
    }
    std::vector<fs::path> Pictures() const {
        std::vector<fs::path> found;
        std::error_code error;
        // With the error code, a folder that does not exist gives an empty list instead of an
        // exception.
        for (const auto& entry : fs::directory_iterator(LocalShareSheet::Folder(), error)) {
            if (entry.path().extension() == ".png") found.push_back(entry.path());
        }
        // Folders are listed in no fixed order. Sorting the numbered names puts them in the order
        // of the shares.
        std::sort(found.begin(), found.end());
        return found;
    }

    testsupport::TempDir dir;
    LocalShareSheet sheet;
    // Declared after the sheet and so destroyed before it, while the events it subscribed to still
    // exist.
    engine::SubscriptionBag subs;
    std::vector<std::string> heard;
};

TEST_F(LocalStandIns, EachShareWritesOnePictureAndOneLineThenCloses) {
    // Sides of different length and three different colour values make swapped axes or channels
    // show when the PNG is read back and compared.
    const engine::Bitmap card(37, 21, engine::Rgba8{200, 40, 10, 255});
    EXPECT_TRUE(sheet.IsSupported());
    // The text names nothing on disk, whatever it holds.
    sheet.Share("../../escape", card, "", platform::ShareOptions{});
    EXPECT_TRUE(heard.empty()) << "answers in a later frame";
    // The first share is answered before the second begins, so each one gets its own "closed".
    Frame();
    sheet.Share("second", engine::Bitmap(5, 3, engine::Rgba8::White()), "https://example.invalid/x",
                platform::ShareOptions{});
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"closed", "closed"}));

    const std::vector<fs::path> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].filename(), "share_0001.png");
    EXPECT_EQ(engine::Bitmap::LoadFile(pictures[0]), card);
    // The width of 5 tells the second picture from the first, which is 37 wide.
    EXPECT_EQ(engine::Bitmap::LoadFile(pictures[1]).Width(), 5);
    const auto lines = testsupport::ReadJsonLines(LocalShareSheet::RecordFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["text"], "../../escape");
    EXPECT_EQ(lines[0]["file"], "share_0001.png");
    // A share without a link still has the field, holding an empty string.
    EXPECT_EQ(lines[0]["link"], "");
    EXPECT_EQ(lines[1]["file"], "share_0002.png");
    EXPECT_EQ(lines[1]["link"], "https://example.invalid/x");
    EXPECT_TRUE(lines[1].contains("time"));
    EXPECT_FALSE(fs::exists(dir.Path() / "escape"));
}

TEST_F(LocalStandIns, ShareFailuresWriteNothing) {
    struct Case {
        const char* name;
        const char* mode;
        const char* error;  // SHARE_LOCAL_ERROR, or none
        bool blockFolder;
        bool supported;
        std::string heard;
    };
    // The first case fails although no error name is set, the second passes on the name from the
    // preference, and the third has a mode that is not known and so gets as far as writing. The
    // file that blocks the folder is not removed again, which is why that case stands last.
    const Case cases[] = {
        {"unsupported", "unsupported", nullptr, false, false, "failed ShareFailed"},
        {"failing", "fail", "UserCancelled", false, true, "failed UserCancelled"},
        {"bad mode falls back to sharing, folder unwritable", "sideways", nullptr, true, true, "failed WriteFailed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        platform::Preferences::SetString(LocalShareSheet::kModeKey, c.mode);
        if (c.error) platform::Preferences::SetString(LocalShareSheet::kErrorKey, c.error);
        // A file where the folder should be: nothing can be written there.
        if (c.blockFolder) testsupport::WriteFile(LocalShareSheet::Folder(), "not a folder");
        EXPECT_EQ(sheet.IsSupported(), c.supported);
        // Called even when sharing is unsupported: the caller still gets an answer, in the form of
        // a failure.
        sheet.Share("", engine::Bitmap(4, 4, engine::Rgba8::White()), "", platform::ShareOptions{});
        Frame();
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
        EXPECT_TRUE(testsupport::ReadJsonLines(LocalShareSheet::RecordFile()).empty());
        // Clears mode and error name together, so that "UserCancelled" from one case cannot reach
        // the next.
        platform::Preferences::DeleteAll();
    }
}

class LocalReview : public LocalStandIns {
protected:
    // Requests the flow and launches it; answers the request's error.
    std::string RequestAndLaunch() {
        // Starts with a word that is no error name, so a callback that never ran can be told from
        // one that reported success.
        std::string requestError = "unanswered";
        platform::ReviewInfo info;
        // The callback writes to local variables by reference, so it has to run before this method
        // returns. The frame below brings it.
        review.RequestReviewFlow([&](const std::string& error, platform::ReviewInfo answered) {
            requestError = error;
            info = answered;
        });
        EXPECT_EQ(requestError, "unanswered") << "answers in a later frame";
        Frame();
        // A failed request gives no usable info, so nothing is launched and the list of launch
        // answers stays as it was.
        if (requestError == platform::kNoError) {
            review.LaunchReviewFlow(info, [this](const std::string& error) { launched.push_back(error); });
        }
        // A launch that fails at once answers in this frame. One that shows the card stays open,
        // and its answer comes only after a button or Escape.
        Frame();
        return requestError;
    }
    std::vector<std::string> Answers() const {
        std::vector<std::string> answers;
        for (const auto& line : testsupport::ReadJsonLines(LocalStoreReview::File())) {
            // Lines without an "answer" field are passed over, so only what was chosen on the card
            // is counted.
            if (line.contains("answer")) answers.push_back(line["answer"]);
        }
        return answers;
    }
    platform::LocalReviewCard* Card() { return platform::LocalReviewCard::Host(); }
    // The card's button of that name, as a click on it raises it.
    void Press(const std::string& name) {
        // Looks the button up by its path in the scene, so renaming a node on the way breaks the
        // tests. A failed assertion leaves this helper but not the test that called it.
        engine::GameObject* button = engine::GameObject::Find("LocalReviewCard/Card/Panel/" + name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<engine::ui::Button>()->onClick.Raise();
    }

    LocalStoreReview review;
    std::vector<std::string> launched;
};

TEST_F(LocalReview, TheCardRecordsEachAnswerAndEndsTheLaunch) {
    ASSERT_EQ(RequestAndLaunch(), platform::kNoError);
    ASSERT_TRUE(Card()->isShowing());
    EXPECT_TRUE(engine::GameObject::Find("LocalReviewCard/Card/Panel/Rate"));
    EXPECT_TRUE(launched.empty()) << "the launch waits for the player";
    // The card disappears within the click, while the answer to the launch waits for the next
    // frame.
    Press("NotNow");
    EXPECT_FALSE(Card()->isShowing());
    Frame();
    EXPECT_EQ(launched, std::vector<std::string>{platform::kNoError});

    ASSERT_EQ(RequestAndLaunch(), platform::kNoError);
    // Leaving by Escape also ends the launch, and is recorded as "closed" rather than "not_now".
    Escape();
    Frame();
    ASSERT_EQ(RequestAndLaunch(), platform::kNoError);
    Press("Rate");
    Frame();
    // One answer per launch, added to the file in order. The launch itself reports no error
    // whichever way the player chose.
    EXPECT_EQ(Answers(), (std::vector<std::string>{"not_now", "closed", "rate"}));
    EXPECT_EQ(launched.size(), 3u);
}

TEST_F(LocalReview, FailuresEndWithTheirErrorNames) {
    struct Case {
        const char* mode;
        const char* error;  // REVIEW_LOCAL_ERROR, or none
        std::string requestError;
        std::string launchError;  // empty: no launch
    };
    // In the first two cases the request fails, so no launch follows. In the third the request
    // succeeds and the launch fails, with "InternalError" as the name when no preference gives
    // another.
    const Case cases[] = {
        {"unsupported", nullptr, "NotSupported", ""},
        {"request_fail", "ServiceBusy", "ServiceBusy", ""},
        {"launch_fail", nullptr, platform::kNoError, "InternalError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        launched.clear();
        platform::Preferences::SetString(LocalStoreReview::kModeKey, c.mode);
        if (c.error) platform::Preferences::SetString(LocalStoreReview::kErrorKey, c.error);
        EXPECT_EQ(RequestAndLaunch(), c.requestError);
        // None of the failures may leave a card on screen, where it would wait for an answer
        // nobody needs.
        EXPECT_FALSE(Card()->isShowing());
        EXPECT_EQ(launched,
                  c.launchError.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.launchError});
        platform::Preferences::DeleteAll();
    }
    // A review info the stand-in never gave is refused.
    review.LaunchReviewFlow(platform::ReviewInfo{424242},
                            [this](const std::string& error) { launched.push_back(error); });
    Frame();
    EXPECT_EQ(launched.back(), "InternalError");
    // Covers all the cases above as well, since the record file is not cleared between them.
    EXPECT_TRUE(Answers().empty());
}

}  // namespace
