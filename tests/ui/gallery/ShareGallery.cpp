// Gallery pictures of sharing: the solved-phrase and streak cards as the
// share sheet wrote them into share/ (read back from there and shown on the
// screen), and the store-review card of the local stand-in.

#include <memory>
#include <string>
#include <vector>

#include "content/Translation.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "gameplay/ports/ISharing.h"
#include "platform/review/LocalReviewCard.h"
#include "platform/share/LocalShareSheet.h"
#include "platform/storage/Storage.h"
#include "services/sharing/ShareImageGenerator.h"
#include "services/sharing/Sharing.h"
#include "services/sharing/SharingService.h"
#include "shell/level/LevelContext.h"
#include "shell/ports/IThemeManager.h"
#include "support/TestSupport.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/ThemeData.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using zelto::services::ShareImageGenerator;

// The gallery theme as the game's active theme, which colours the cards.
class GalleryThemes : public IThemeManager {
public:
    // Points into this object, so the pointer is good for as long as the service stays installed.
    const ThemeData* activeTheme() const override { return &theme; }
    ThemeData theme;
};

// Called for each shot before the card is generated, replacing the theme of the shot before. Just
// the fields set here follow the gallery; the rest keep ThemeData's defaults.
void UseTheme(const gallery::Theme& shot) {
    auto themes = std::make_unique<GalleryThemes>();
    auto colour = [](engine::Rgba8 c) { return engine::Color::FromBytes(c.r, c.g, c.b, c.a); };
    themes->theme.isDark = shot.isDark;
    themes->theme.backgroundTop = colour(shot.backgroundTop);
    themes->theme.backgroundBottom = colour(shot.backgroundBottom);
    themes->theme.primaryColour = colour(shot.primary);
    themes->theme.ink = colour(shot.ink);
    themes->theme.accent = colour(shot.accent);
    Services::Install<IThemeManager>(std::move(themes));
}

void SolvedPhrase() {
    // Reset comes before the reference is taken, so `level` refers to the fresh context. The
    // models are then built from the outside in, because each is reached through the one before
    // it.
    LevelContext::Reset();
    LevelContext& level = LevelContext::current();
    level.gameModel = std::make_unique<ZLXGameModel>();
    level.gameModel->puzzleModel = std::make_unique<ZLXPuzzleModel>();
    level.gameModel->puzzleModel->prefix = "Proverbs";
    level.gameModel->puzzleModel->caption = "Patience is its own reward";
    auto phrase = std::make_unique<ZLXPhraseModel>();
    phrase->phraseWords = {"A", "WATCHED", "POT", "NEVER", "BOILS"};
    level.gameModel->puzzleModel->phrases.push_back(std::move(phrase));
}

// Waits for the generator's card, shares it through the local sheet and shows
// the picture the sheet wrote, fitted into its own rectangle.
class ShareReadBack : public engine::Component {
public:
    // Weak, because the generator lives under the separate "Global" root and may be destroyed
    // first.
    engine::Weak<ShareImageGenerator> generator;
    engine::Weak<engine::ui::RawImage> image;
    bool social = false;  // the store's share picture rather than a made card
    // Lets Update share just once. Without it a new share would start on each frame and the record
    // count checked at the end of the test would be too high.
    bool shared = false;
    bool shown = false;

protected:
    void Update() override {
        ShareImageGenerator* source = generator.Get();
        // Tried again on each frame until the generator has finished rendering. After the share
        // has started, or when the generator is gone, there is nothing to do.
        if (shared || !source || source->isRendering()) return;
        // The sheet's answer may come after this component has been destroyed with its shot, so
        // the callback holds it weakly and checks before use.
        const engine::Weak<ShareReadBack> self = this;
        auto show = [self](bool ok) {
            if (ShareReadBack* me = self.Get(); me && ok) me->Show();
        };
        if (social) {
            // Set before the call, so it holds even if the callback comes back at once.
            shared = true;
            // Needs an installed ISharing, which the test provides just before this picture. The
            // image is given by name here, while the branch below hands over the texture itself.
            Services::Get<ISharing>().ShowShareSheet("", std::string("ShareImage"), show);
        } else if (source->shareTexture()) {
            shared = true;
            zelto::services::Sharing::Instance()->ShowShareSheet("", source->shareTexture(), show);
        }
    }

private:
    void Show() {
        const auto lines = testsupport::ReadJsonLines(platform::LocalShareSheet::RecordFile());
        engine::ui::RawImage* target = image.Get();
        // The checks come before back(), which is undefined on an empty list.
        if (lines.empty() || !target) return;
        // Records pile up over the shots of a test, so the last one belongs to the card just
        // shared. Its file name is relative to the share folder.
        const engine::Bitmap picture =
            engine::Bitmap::LoadFile(platform::LocalShareSheet::Folder() / lines.back()["file"].get<std::string>());
        // An unreadable picture stops here, which also keeps a zero width or height out of the
        // divisions below.
        if (picture.Empty()) return;
        auto* rect = static_cast<engine::ui::RectTransform*>(target->gameObject()->transform());
        const engine::Vector2 room = rect->sizeDelta();
        // The smaller ratio keeps the whole picture inside the frame with its shape intact. A 1080
        // by 1080 picture in a 444 by 672 frame has the ratios 0.41 and 0.62, takes the first and
        // is shown at 444 by 444.
        const float scale =
            std::min(room.x / static_cast<float>(picture.Width()), room.y / static_cast<float>(picture.Height()));
        // This overwrites the size that served as the available room, so the fitting is meant to
        // run once for each frame object.
        rect->SetSizeDelta(engine::Vector2(picture.Width() * scale, picture.Height() * scale));
        target->texture = std::make_shared<engine::Texture2D>(picture);
        // Card left the image fully transparent; white shows the texture in its own colours.
        target->SetColor(engine::Color::white());
        shown = true;
    }
};

class ShareGallery : public UiGallery {
protected:
    void SetUp() override {
        UiGallery::SetUp();
        // A folder of the test's own, so the share records start from nothing and can be counted.
        platform::Storage::SetDataPath(dir.Path());
        Translation::Init("en");
    }
    void TearDown() override {
        // These roots stand outside the shot's canvas and are not removed with it.
        for (const char* root : {"Global", "Sharing", "LocalReviewCard"}) {
            if (engine::GameObject* old = engine::GameObject::Find(root)) engine::DestroyImmediate(old);
        }
        Services::Install<IThemeManager>(nullptr);
        LevelContext::Reset();
        Translation::Reset();
        platform::Storage::ResetToDefaults();
        UiGallery::TearDown();
    }

    // A card made by `generate`, read back from share/, in the middle of the screen.
    static void Card(const gallery::Shot& shot, void (*generate)(ShareImageGenerator&), bool social = false) {
        // The generator of the shot before goes first, so one generator exists at a time.
        if (engine::GameObject* old = engine::GameObject::Find("Global")) engine::DestroyImmediate(old);
        // The theme is installed before the generator is built, so the card is coloured for this
        // shot.
        UseTheme(shot.theme);
        ShareImageGenerator* generator =
            ShareImageGenerator::Build(engine::GameObject::Create("Global"), zelto::services::ShareCardStyle{});
        // On the 540 by 960 portrait screen the frame is 540 - 96 = 444 wide and 672 high; in
        // landscape it is 432 by 444. Show later fits the picture into it.
        const float margin = 48;
        auto* frame =
            zelto::ui::PopupParts::Place("SharedCard", shot.canvas, engine::Vector2(0.5f, 0.5f), engine::Vector2(0, 0),
                                         engine::Vector2(shot.portrait() ? 540 - 2 * margin : 960 * 0.45f,
                                                         shot.portrait() ? 960 * 0.7f : 540 - 2 * margin));
        frame->SetPivot(engine::Vector2(0.5f, 0.5f));
        auto* image = frame->gameObject()->AddComponent<engine::ui::RawImage>();
        // Invisible until the picture has been read back. If sharing fails, the backdrop stays
        // visible at the centre, which the pixel check in the test then notices.
        image->SetColor(engine::Color(0, 0, 0, 0));
        auto* readBack = frame->gameObject()->AddComponent<ShareReadBack>();
        readBack->generator = generator;
        readBack->image = image;
        readBack->social = social;
        // Null for the store's picture, which needs no made card. The generator is built all the
        // same, because Update waits for one before it shares.
        if (generate) generate(*generator);
    }

    testsupport::TempDir dir;
};

TEST_F(ShareGallery, CardsReadBackFromTheShareFolder) {
    // The level is set once and read by the phrase card in its four shots.
    SolvedPhrase();
    const auto phrase = Render(
        "share_phrase_card",
        [](const gallery::Shot& shot) { Card(shot, [](ShareImageGenerator& g) { g.GeneratePhraseImage(); }); }, 0.6f);
    ASSERT_EQ(phrase.size(), 4u);
    const auto streak = Render(
        "share_streak_card",
        [](const gallery::Shot& shot) {
            Card(shot, [](ShareImageGenerator& g) { g.GenerateStreakImage("12", "Best: 30"); });
        },
        0.6f);
    ASSERT_EQ(streak.size(), 4u);
    // The store's share picture: no such file among the resources, so drawn.
    zelto::services::InstallSharing();
    const auto social = Render(
        "share_social_card", [](const gallery::Shot& shot) { Card(shot, nullptr, true); }, 0.4f);
    // Removed before the assertion, which could leave the test early; TearDown does not take this
    // service away.
    Services::Install<ISharing>(nullptr);
    ASSERT_EQ(social.size(), 4u);
    // Every picture went through the sheet: one record per card.
    EXPECT_EQ(testsupport::ReadJsonLines(platform::LocalShareSheet::RecordFile()).size(), 12u);
    // The card shows at the centre, not the gallery's backdrop.
    for (const auto& frame : {phrase[kLightPortrait], streak[kDarkLandscape]}) {
        // One light portrait and one dark landscape frame cover both themes and both orientations.
        // The point (2, 2) lies in the corner, outside the card.
        EXPECT_NE(frame.At(frame.Width() / 2, frame.Height() / 2), frame.At(2, 2));
    }
}

TEST_F(ShareGallery, StoreReviewCard) {
    const auto frames = Render(
        "store_review_card",
        [](const gallery::Shot& shot) {
            // Gives the review card something to stand in front of.
            zelto::ui::PopupParts::Text("Behind", shot.canvas, "PUZZLE", 60, true, shot.theme.ink);
            platform::LocalReviewCard::Host()->Show();
        },
        0.2f);
    ASSERT_EQ(frames.size(), 4u);
    // The card's host is not under the shot's canvas. TearDown looks for it too, which covers the
    // case where the assertion above ends the test early.
    if (engine::GameObject* host = engine::GameObject::Find("LocalReviewCard")) engine::DestroyImmediate(host);
}

}  // namespace
