// The flip-book: frames in file-name order, the frame following the clock,
// the preload cache, and pictures let go as the book turns.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "platform/storage/Storage.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "ui/kit/UITextureAnimation.h"

namespace {

using zelto::ui::UITextureAnimation;

// Writes small numbered PNG frames into a temporary content folder, plays them through a
// UITextureAnimation and checks which frame shows, how long the book runs and how many frames it
// still holds. The number of a frame travels in its red channel, so a test reads the shown frame
// from the texture itself and not from a file name. DrawFrames has to run before the Preload or
// Play that is meant to find its files. Time moves only through engine.Step, which makes the
// expected durations exact to about one step.
class TextureAnimationTest : public testsupport::EngineFixture {
protected:
    void SetUp() override { platform::Storage::SetContentPath(content.Path()); }
    // The preload cache and the content path are static and outlive the fixture. The cache is
    // emptied and the path reset here so that the next test starts with neither, and both happen
    // after the engine has shut down its books.
    void TearDown() override {
        engine.Shutdown();
        UITextureAnimation::ClearPreloadCache();
        platform::Storage::ResetToDefaults();
    }

    // `count` frames named so that file-name order is the frame order; each
    // frame's red channel is its number.
    void DrawFrames(const std::string& folder, int count, int first = 0) {
        for (int i = first; i < first + count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "title_%03d.png", i);
            const auto path = content / "resources" / folder / name;
            std::filesystem::create_directories(path.parent_path());
            // The number is cast to a byte, so frames stay distinct only up to 255. A failed
            // ASSERT leaves this helper but not the test that called it.
            ASSERT_TRUE(engine::Bitmap(4, 4, engine::Rgba8(static_cast<std::uint8_t>(i), 0, 0)).SavePng(path));
        }
    }

    UITextureAnimation* MakeBook(const std::string& folder) {
        engine::GameObject* go = engine::GameObject::Create<engine::ui::RectTransform>("Title");
        go->AddComponent<engine::ui::RawImage>();
        auto* book = go->AddComponent<UITextureAnimation>();
        book->resourcePath = folder;
        return book;
    }

    // Gives -1 when no Texture2D is set, which cannot be mistaken for a frame because red runs
    // from 0 to 255.
    static int ShownFrame(const UITextureAnimation& book) {
        const auto* texture = dynamic_cast<const engine::Texture2D*>(book.image()->texture.get());
        return texture ? texture->image().At(0, 0).r : -1;
    }

    // Plays to the end at `rate` frames a second; answers the frames seen and
    // sets `seconds` to the time the book took.
    std::vector<int> PlayThrough(UITextureAnimation& book, float rate, float& seconds) {
        std::vector<int> seen;
        const float dt = 1.0f / rate;
        book.Play();
        int steps = 0;
        // The frame is sampled before each step, so frame 0, shown by Play itself, is recorded
        // too. Repeats in a row collapse into one entry. The cap of 10000 steps ends the loop
        // should the book never finish.
        while (book.isPlaying() && steps < 10000) {
            if (seen.empty() || seen.back() != ShownFrame(book)) seen.push_back(ShownFrame(book));
            engine.Step(dt);
            ++steps;
        }
        seconds = static_cast<float>(steps) * dt;
        return seen;
    }

    testsupport::TempDir content;
};

TEST_F(TextureAnimationTest, NinetyFramesAtSixtyLastOneAndAHalfSecondsAtAnyDisplayRate) {
    DrawFrames("TitleAnimation", 90);
    struct Case {
        float displayRate;
        int step;  // frames shown apart
    };
    // At 60 steps a second the book shows frames 0 to 89, 90 in all. At 30 it moves two frames a
    // step and shows 0, 2 and so on to 88, which is 90 / 2 = 45. Both take 1.5 s.
    for (const Case& c : {Case{60.0f, 1}, Case{30.0f, 2}}) {
        SCOPED_TRACE(c.displayRate);
        UITextureAnimation* book = MakeBook("TitleAnimation");
        engine.Step(1.0f / c.displayRate);
        EXPECT_FALSE(book->image()->enabled()) << "nothing shows before a playback";
        float seconds = 0.0f;
        const std::vector<int> seen = PlayThrough(*book, c.displayRate, seconds);
        EXPECT_NEAR(seconds, 1.5f, 1.0f / c.displayRate + 1e-4f);
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(90 / c.step));
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<int>(i) * c.step);
        EXPECT_TRUE(book->image()->enabled());
        EXPECT_EQ(ShownFrame(*book), 90 - c.step) << "the last frame shown stays";
        EXPECT_EQ(book->framesHeld(), 0u);
        engine::Destroy(book->gameObject());
        engine.Step(0.01f);
    }
}

TEST_F(TextureAnimationTest, EachPictureIsLetGoWhenTheNextShows) {
    DrawFrames("Book", 4);
    UITextureAnimation* book = MakeBook("Book");
    // At 10 frames a second a step of 0.1 s turns exactly one page, from frame 0 to frame 1.
    book->fps = 10.0f;
    engine.Step(0.1f);
    book->Play();
    // A weak pointer watches the picture without keeping it alive; a shared one would make the
    // release below impossible to see.
    std::weak_ptr<engine::Texture> first = book->image()->texture;
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(book->framesHeld(), 4u);
    engine.Step(0.1f);
    EXPECT_EQ(ShownFrame(*book), 1);
    EXPECT_TRUE(first.expired()) << "frame 0 is released once frame 1 shows";
    EXPECT_EQ(book->framesHeld(), 3u);
}

TEST_F(TextureAnimationTest, APreloadServesOnePlaybackAndALaterOneReplacesIt) {
    DrawFrames("Book", 3);
    UITextureAnimation::Preload("Book");
    ASSERT_TRUE(UITextureAnimation::IsPreloaded("Book"));
    DrawFrames("Book", 2, 3);  // added after the preload: the preloaded book has 3
    UITextureAnimation* book = MakeBook("Book");
    engine.Step(0.1f);
    float seconds = 0.0f;
    EXPECT_EQ(PlayThrough(*book, 60.0f, seconds), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(UITextureAnimation::IsPreloaded("Book")) << "taken by the playback";

    // Without a preload the second playback reads the folder again.
    EXPECT_EQ(PlayThrough(*book, 60.0f, seconds), (std::vector<int>{0, 1, 2, 3, 4}));

    // Preloading a cached path replaces the entry.
    UITextureAnimation::Preload("Book");
    // The preload just made lists five frames, this one included. Only a fresh listing by the next
    // Preload can end at frame 3, which proves that the cached entry was replaced.
    std::filesystem::remove(content / "resources" / "Book" / "title_004.png");
    testsupport::LogCapture log;
    UITextureAnimation::Preload("Book");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Preloading Animation: Book"));
    EXPECT_EQ(PlayThrough(*book, 60.0f, seconds), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TextureAnimationTest, EmptyFoldersAndUnreadableFramesDoNotStopTheBook) {
    DrawFrames("Broken", 2);
    // This name sorts after title_001.png, so its turn comes at the end. It must add no -1 to the
    // frames seen, and the text file beside it is no frame at all.
    testsupport::WriteFile(content / "resources" / "Broken" / "title_001b.png", "not a picture");
    testsupport::WriteFile(content / "resources" / "Broken" / "readme.txt", "frames");
    std::filesystem::create_directories(content / "resources" / "Empty");
    testsupport::LogCapture log;

    UITextureAnimation* broken = MakeBook("Broken");
    engine.Step(0.1f);
    float seconds = 0.0f;
    EXPECT_EQ(PlayThrough(*broken, 60.0f, seconds), (std::vector<int>{0, 1}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "title_001b.png"));

    UITextureAnimation* empty = MakeBook("Empty");
    engine.Step(0.1f);
    empty->Play();
    engine.Step(0.1f);
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_TRUE(empty->image()->enabled());
    EXPECT_EQ(empty->image()->texture, nullptr);
}

TEST_F(TextureAnimationTest, ABookSwitchedOffMidPlaybackIsNoLongerPlaying) {
    // Thirty frames at the default 60 a second last 0.5 s, so one step of 0.1 s leaves the book in
    // the middle of its playback when it is switched off.
    DrawFrames("Book", 30);
    UITextureAnimation* book = MakeBook("Book");
    engine.Step(0.1f);
    book->Play();
    engine.Step(0.1f);
    ASSERT_TRUE(book->isPlaying());
    book->gameObject()->SetActive(false);
    // Whoever waits for the book to end (the welcome screen) goes on.
    EXPECT_FALSE(book->isPlaying());
    EXPECT_FALSE(book->image()->enabled());
    EXPECT_EQ(book->image()->texture, nullptr);
    EXPECT_EQ(book->framesHeld(), 0u);
    book->gameObject()->SetActive(true);
    engine.Step(0.1f);
    EXPECT_FALSE(book->isPlaying()) << "the playback ended with its object";
}

}  // namespace
