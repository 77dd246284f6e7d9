#pragma once
// Renders the game's share cards off screen into shareTexture, which the share
// buttons pass to Sharing: the daily-streak card and the solved phrase. It
// sits on an object of its own under the global popups' root (registered
// there as UIGlobal::shareImageGenerator), idle with that object off; a
// Generate call switches it on until the render step has read the card back,
// two or more frames later. The cards are laid out on a canvas of their own
// that only the share camera draws, with a renderer of its own, so a card is
// made the same way in a window and headless.
//
// While a render runs shareTexture is empty: a share pressed then sends
// nothing rather than the previous card. A Generate call while another runs
// stops the earlier one; the later card is the one kept.
//
//   ShareImageGenerator::Build(globalRoot, ShareCardStyle{});
//   generator->GeneratePhraseImage();                     // after the solve
//   ... generator->shareTexture() once the player presses share

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/ISharing.h"
#include "ui/game/UIClassicPhrase.h"

namespace zelto::inline services {

// The cards' sizes in card pixels (the cards render at one canvas unit a
// pixel); the colours are the active theme's at each render.
struct ShareCardStyle {
    float width = 720.0f;          // every card's width
    float layoutHeight = 2048.0f;  // the room the phrase card lays out in
    float streakHeight = 720.0f;
    float padding = 56.0f;
    float spacing = 32.0f;
    float cardRadius = 40.0f;
    float boxPadding = 40.0f;
    float heading = 44.0f;
    float words = 60.0f;
    float body = 30.0f;
    float small = 24.0f;
    float streakNumber = 160.0f;
    float badge = 300.0f;
};

class ShareImageGenerator : public engine::Component, public IShareImageGenerator {
public:
    // Ids of the cards' own texts in the translation table.
    static constexpr const char* kStreakTitleId = "share_card_streak_title";
    static constexpr const char* kBrandId = "share_card_brand";
    // The labels showing the game's name.
    static constexpr const char* kBrandLabel = "Brand";

    // The generator with its camera and both cards under `parent`, object off.
    static ShareImageGenerator* Build(engine::GameObject* parent, const ShareCardStyle& style);
    // The generator built last, while it lives.
    static ShareImageGenerator* Instance();

    // Designer-set parts (Build sets them).
    engine::Weak<engine::Camera> shareCamera;
    engine::Weak<engine::GameObject> streakRoot;
    engine::Weak<engine::ui::RectTransform> streakRect;
    engine::Weak<engine::ui::Label> streakShareText;
    engine::Weak<engine::ui::Label> bestStreakShareText;
    engine::Weak<engine::GameObject> phraseRoot;
    engine::Weak<engine::ui::RectTransform> phraseRect;
    engine::Weak<engine::ui::RectTransform> phraseScale;
    engine::Weak<engine::ui::RectTransform> phraseLayout;
    engine::Weak<engine::ui::RawImage> phraseBackground;
    engine::Weak<engine::ui::VerticalLayoutGroup> phraseLayoutGroup;
    // A phrase box of its own that shows the solved phrase on the card, and
    // the room it takes in the card's layout (BuildPhraseContent).
    engine::Weak<ui::UIClassicPhrase> phraseBox;
    engine::Weak<engine::ui::LayoutElement> phraseBoxRoom;
    // The social share picture of the store, news and settings screens.
    engine::Weak<engine::GameObject> socialRoot;
    engine::Weak<engine::ui::RectTransform> socialRect;
    engine::Weak<engine::ui::Image> socialBox;
    engine::Weak<engine::ui::Label> socialText;
    ShareCardStyle style;

    void GenerateStreakImage(const std::string& streakText, const std::string& bestStreakText) override;
    void GeneratePhraseImage() override;
    std::shared_ptr<engine::Texture> shareTexture() const override;
    bool isRendering() const { return rendering_; }

    // The social share picture with `text`, drawn at once (it needs no
    // layout pass); none when it cannot be drawn.
    std::shared_ptr<engine::Texture2D> RenderSocialImage(const std::string& text);

protected:
    void OnDestroy() override;

private:
    void Begin(bool streak);
    void Finish();
    engine::Routine StreakRoutine(std::string streakText, std::string bestStreakText);
    engine::Routine PhraseRoutine();
    engine::Routine CacheAndDisposeRenderTexture(engine::Weak<engine::ui::RectTransform> sourceRect);
    void ApplyTheme();
    // Draws the card canvas through the share camera at the size of
    // `sourceRect` and reads it back; an empty picture on failure.
    engine::Bitmap Draw(engine::ui::RectTransform& sourceRect);

    std::shared_ptr<engine::Texture2D> shareTexture_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::RoutineHandle render_;
    bool rendering_ = false;
};

// Builds the phrase card's content into `layout` (a vertical layout): a
// phrase box of the card's own (clue heading, the solved words, caption).
void BuildPhraseContent(ShareImageGenerator& generator, engine::GameObject* layout, const ShareCardStyle& style);

}  // namespace zelto::inline services
