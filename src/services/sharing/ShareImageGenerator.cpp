/*
 * Draws share cards off screen and hands them out as textures. Build makes one inactive object
 * tree with its own camera and canvas, holding a phrase, a streak and a social card. The phrase
 * and streak cards take several frames: Begin prepares the tree, a routine fills and lays out the
 * card, CacheAndDisposeRenderTexture stores the picture and Finish puts the tree back to sleep.
 * The social picture is drawn within one call and returned without being stored. Both ways end in
 * Draw, and rendering_ keeps them apart: while it is set, shareTexture gives null and
 * RenderSocialImage declines.
 */
#include "services/sharing/ShareImageGenerator.h"

#include <algorithm>
#include <utility>

#include "config/AppConfig.h"
#include "content/Translation.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "shell/level/LevelContext.h"
#include "shell/ports/IThemeManager.h"
#include "ui/game/UIClassicPhrase.h"
#include "ui/game/UIClassicPhraseStyle.h"
#include "ui/kit/ThemeData.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/PopupStyle.h"
#include "utility/Services.h"

namespace zelto::inline services {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Label;
using engine::ui::RectTransform;
using ui::PopupParts;

namespace {

// Far from the game's world, so the share camera sees its own canvas only.
const engine::Vector3 kCameraPosition(-100000.0f, -100000.0f, -10.0f);
// Equal to the camera's distance from z 0, so with the camera looking along +z the canvas plane
// lies at z 0.
constexpr float kPlaneDistance = 10.0f;

// Holds the generator built last without owning it: its GameObject does. Instance() can therefore
// give null, before Build as well as after the object is gone.
engine::Weak<ShareImageGenerator>& Built() {
    static engine::Weak<ShareImageGenerator> generator;
    return generator;
}

// The reference points either at the theme manager's current theme or at the static fallback. Use
// it at once and fetch it again after a wait, because the active theme may change between frames.
const ThemeData& ActiveTheme() {
    // Without a theme: the house colours.
    static const ThemeData fallback = [] {
        ThemeData theme;
        theme.primaryColour = PopupParts::ToColor(ui::PopupStyle::Light().primary);
        return theme;
    }();
    const ThemeData* theme = Services::Get<IThemeManager>().activeTheme();
    return theme ? *theme : fallback;
}

engine::Rgba8 Bytes(const engine::Color& c) {
    return engine::ToRgba8(c);
}

// Moves each colour channel the fraction `amount` of its way to 1 and keeps the alpha. A channel
// of 0.2 with amount 0.15 becomes 0.2 + 0.8 * 0.15 = 0.32; amount 0 changes nothing and 1 gives
// white.
engine::Color Lighter(const engine::Color& c, float amount) {
    return engine::Color(c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a);
}

// A card's rectangle: anchored at the canvas's top centre, `height` high.
RectTransform* CardRect(const std::string& name, GameObject* root, float width, float height) {
    return PopupParts::Place(name, root, Vector2(0.5f, 1.0f), Vector2(0, 0), Vector2(width, height));
}

// The theme's background behind a card.
engine::ui::RawImage* Background(GameObject* card) {
    auto* image = PopupParts::Stretch("Background", card)->gameObject()->AddComponent<engine::ui::RawImage>();
    image->raycastTarget = false;
    return image;
}

// The active theme's background picture, else its gradient.
void PaintBackground(engine::ui::RawImage* image, const ThemeData& theme) {
    if (!image) return;
    if (theme.backgroundImage) {
        image->texture = theme.backgroundImage;
    } else {
        // The colour varies only from top to bottom, so a strip 8 pixels wide is enough and the
        // image stretches it over the card. A new texture is made on each call, which happens once
        // per background and render.
        image->texture = std::make_shared<engine::Texture2D>(engine::Bitmap(*engine::Art::Gradient(
            8, 256, engine::Paint::Vertical(Bytes(theme.backgroundTop), Bytes(theme.backgroundBottom)))));
    }
    // White is the neutral tint: the picture or gradient keeps its own colours.
    image->SetColor(engine::Color::white());
}

// Paints `image` as one rounded card of its rectangle's exact size, in white
// (tinted by its colour): a card is read back pixel for pixel, so it is drawn
// whole rather than nine-sliced.
void FitCard(engine::ui::Image* image, float radius) {
    if (!image) return;
    // The cast is unchecked, so the image must sit on a UI object whose transform is a
    // RectTransform.
    const engine::Rect area = static_cast<RectTransform*>(image->gameObject()->transform())->rect();
    // Rounds to the nearest whole pixel: 300.6 gives 301. A side below half a pixel gives 0, and
    // the image then keeps the sprite it had.
    const int width = static_cast<int>(area.width + 0.5f);
    const int height = static_cast<int>(area.height + 0.5f);
    if (width <= 0 || height <= 0) return;
    engine::RoundedRectShape shape;
    shape.width = width;
    shape.height = height;
    // Corners can't be rounder than half the shorter side: a radius of 30 on a card 40 high is cut
    // to 20.
    shape.radii = engine::CornerRadii::Uniform(std::min(radius, std::min(width, height) * 0.5f));
    shape.fill = engine::Paint::Solid(engine::Rgba8{255, 255, 255, 255});
    image->sprite = engine::Sprite::FromBitmap(*engine::Art::RoundedRect(shape));
    image->type = engine::ui::Image::Type::Simple;
}

Label* CardText(const std::string& name, GameObject* parent, float size, bool bold) {
    Label* label = PopupParts::Text(name, parent, "", size, bold, engine::Rgba8{38, 40, 58, 255});
    // With rich text off, angle brackets in a label's text show as typed instead of being read as
    // tags.
    label->richText = false;
    label->enableWordWrapping = true;
    return label;
}

// The game's name at the foot of a card.
void Brand(GameObject* card, const ShareCardStyle& style) {
    RectTransform* rt = PopupParts::Place("Brand", card, Vector2(0.5f, 0.0f), Vector2(0, style.padding * 0.5f),
                                          Vector2(style.width, style.small * 2));
    // Built empty. ApplyTheme finds the label by this object name and fills in the translated
    // text, so the name is a key and not just a description.
    CardText(ShareImageGenerator::kBrandLabel, rt->gameObject(), style.small, true);
}

}  // namespace

void BuildPhraseContent(ShareImageGenerator& generator, GameObject* layout, const ShareCardStyle& style) {
    // A phrase box of the card's own, across the whole room it is given: the
    // room's height follows the box once it is laid out.
    RectTransform* room = PopupParts::Rect("PhraseBoxRoom", layout);
    generator.phraseBoxRoom = room->gameObject()->AddComponent<engine::ui::LayoutElement>();
    // The group around the box already pads it, so the box gets no margin of its own. The other
    // sizes follow the card's type sizes: with `words` at 100 a slot is 120 high and its letter
    // 65.
    ui::UIClassicPhraseStyle box;
    box.margin = 0;
    box.top = 0;
    box.clueHeight = style.heading * 1.2f;
    box.clueText = style.heading * 0.8f;
    box.captionSize = style.small;
    box.slotHeight = style.words * 1.2f;
    box.slotText = style.words * 0.65f;
    box.cardRadius = style.cardRadius;
    generator.phraseBox = ui::UIClassicPhrase::Build(room->gameObject(), box);
}

ShareImageGenerator* ShareImageGenerator::Build(GameObject* parent, const ShareCardStyle& style) {
    GameObject* root = PopupParts::Rect("ShareImageGenerator", parent)->gameObject();
    auto* generator = root->AddComponent<ShareImageGenerator>();
    generator->style = style;

    GameObject* cameraObject = GameObject::Create("ShareCamera", root);
    cameraObject->transform()->SetPosition(kCameraPosition);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Fully transparent, so pixels outside the rounded or painted parts of a card stay clear.
    camera->backgroundColor = engine::Color(0, 0, 0, 0);
    generator->shareCamera = camera;
    // The camera object is switched on only inside Draw, for the moment of rendering and reading
    // back.
    cameraObject->SetActive(false);

    GameObject* canvasObject = PopupParts::Rect("ShareCanvas", root)->gameObject();
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    // Ties the canvas to the share camera, so the room for the cards follows the camera's target
    // texture. That is why Begin sets a target before anything is laid out.
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = kPlaneDistance;

    // The phrase card: its height follows the laid-out phrase.
    GameObject* phrase = PopupParts::Stretch("PhraseRoot", canvasObject)->gameObject();
    generator->phraseRoot = phrase;
    RectTransform* phraseRect = CardRect("PhraseRect", phrase, style.width, style.layoutHeight);
    generator->phraseRect = phraseRect;
    generator->phraseBackground = Background(phraseRect->gameObject());
    RectTransform* scale = PopupParts::Stretch("PhraseScale", phraseRect->gameObject());
    generator->phraseScale = scale;
    // Starts with height 0. The fitter below grows it to the phrase's height plus padding, and
    // PhraseRoutine then copies the result to PhraseRect.
    RectTransform* layout = CardRect("PhraseLayout", scale->gameObject(), style.width, 0);
    generator->phraseLayout = layout;
    auto* group = layout->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    // The last value is raised by small * 2, the height of the Brand strip, to leave room for the
    // game's name at the foot: padding 40 and small 20 give 80.
    group->padding = {style.padding, style.padding, style.padding, style.padding + style.small * 2};
    group->spacing = style.spacing;
    // The group sets the phrase room to its preferred height and doesn't stretch it to fill spare
    // space. Otherwise the fitted height would not follow the phrase.
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    generator->phraseLayoutGroup = group;
    auto* fitter = layout->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
    fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    BuildPhraseContent(*generator, layout->gameObject(), style);
    Brand(phraseRect->gameObject(), style);
    phrase->SetActive(false);

    // The streak card: a badge with the streak, the best streak under it.
    GameObject* streak = PopupParts::Stretch("StreakRoot", canvasObject)->gameObject();
    generator->streakRoot = streak;
    RectTransform* streakRect = CardRect("StreakRect", streak, style.width, style.streakHeight);
    generator->streakRect = streakRect;
    Background(streakRect->gameObject());
    GameObject* card = streakRect->gameObject();
    // Also a key: ApplyTheme looks for this literal name to set the translated title.
    CardText("StreakTitle",
             PopupParts::Place("Title", card, Vector2(0.5f, 1.0f), Vector2(0, -style.padding),
                               Vector2(style.width - 2 * style.padding, style.heading * 1.5f))
                 ->gameObject(),
             style.heading, true);
    RectTransform* badge = PopupParts::Place("Badge", card, Vector2(0.5f, 0.5f), Vector2(0, style.spacing),
                                             Vector2(style.badge, style.badge));
    badge->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::Circle(badge->gameObject(), static_cast<int>(style.badge), engine::Rgba8{245, 184, 61, 255});
    // Keep this label directly under the badge: ApplyTheme looks for the Image to tint on the
    // label's parent.
    generator->streakShareText = CardText("Streak", badge->gameObject(), style.streakNumber, true);
    generator->bestStreakShareText =
        CardText("Label",
                 PopupParts::Place("Best", card, Vector2(0.5f, 0.0f), Vector2(0, style.padding + style.small * 2),
                                   Vector2(style.width - 2 * style.padding, style.body * 2))
                     ->gameObject(),
                 style.body, true);
    Brand(card, style);
    streak->SetActive(false);

    // The social picture: the game's name over the share text in its box.
    GameObject* social = PopupParts::Stretch("SocialRoot", canvasObject)->gameObject();
    generator->socialRoot = social;
    RectTransform* socialRect = CardRect("SocialRect", social, style.width, style.streakHeight);
    generator->socialRect = socialRect;
    Background(socialRect->gameObject());
    CardText(kBrandLabel,
             PopupParts::Place("Title", socialRect->gameObject(), Vector2(0.5f, 1.0f), Vector2(0, -style.padding),
                               Vector2(style.width - 2 * style.padding, style.words * 1.5f))
                 ->gameObject(),
             style.words, true);
    RectTransform* textBox =
        PopupParts::Place("TextBox", socialRect->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, -style.spacing),
                          Vector2(style.width - 2 * style.padding, style.streakHeight * 0.5f));
    textBox->SetPivot(Vector2(0.5f, 0.5f));
    generator->socialBox = textBox->gameObject()->AddComponent<engine::ui::Image>();
    // This box has a size fixed by the style, so it can be fitted right here. The phrase box has
    // to wait until its phrase is laid out.
    FitCard(generator->socialBox.Get(), style.cardRadius);
    RectTransform* textArea = PopupParts::Stretch("Text", textBox->gameObject());
    // On a stretched rectangle the size delta is added to the parent's size: a boxPadding of 30
    // makes the text area 60 narrower and 60 lower than its box.
    textArea->SetSizeDelta(Vector2(-2 * style.boxPadding, -2 * style.boxPadding));
    generator->socialText = CardText("Label", textArea->gameObject(), style.heading, true);
    social->SetActive(false);

    Built() = generator;
    // Lent, not given: the generator still belongs to its GameObject, and OnDestroy has to take
    // the pointer back.
    Services::Lend<IShareImageGenerator>(generator);
    root->SetActive(false);
    return generator;
}

ShareImageGenerator* ShareImageGenerator::Instance() {
    return Built().Get();
}

void ShareImageGenerator::OnDestroy() {
    // Withdraws the pointer lent in Build before the object goes, so Services doesn't hand out a
    // dangling one.
    Services::Return<IShareImageGenerator>(this);
    shareTexture_.reset();
}

std::shared_ptr<engine::Texture> ShareImageGenerator::shareTexture() const {
    // Null means "no card to share" in each case: one is being drawn, none was asked for yet, or
    // the last drawing failed.
    if (rendering_) return nullptr;
    return shareTexture_;
}

// Runs at the start of each render, not once in Build, because theme and language can change
// between two cards.
void ShareImageGenerator::ApplyTheme() {
    // The cards' own texts, in the language of the moment.
    for (const auto& root : {streakRoot, phraseRoot, socialRoot}) {
        GameObject* go = root.Get();
        if (!go) continue;
        // `true` takes in inactive children as well. It is needed because two of the three cards
        // are switched off whenever this runs.
        for (auto* label : go->GetComponentsInChildren<Label>(true)) {
            const std::string& name = label->gameObject()->name();
            if (name == kBrandLabel) label->SetText(Translation::Get(kBrandId));
            if (name == "StreakTitle") label->SetText(Translation::Get(kStreakTitleId));
        }
    }
    const ThemeData& theme = ActiveTheme();
    const engine::Color ink = theme.ink;
    for (const auto& root : {streakRoot, phraseRoot, socialRoot}) {
        GameObject* go = root.Get();
        if (!go) continue;
        // The card's own texts; the phrase box colours its own.
        const ui::UIClassicPhrase* box = phraseBox.Get();
        for (auto* label : go->GetComponentsInChildren<Label>(true)) {
            if (!box || !label->transform()->IsChildOf(box->transform())) label->SetColor(ink);
        }
        // Every RawImage under a card is treated as a background, so one added for another purpose
        // would be painted over here.
        for (auto* image : go->GetComponentsInChildren<engine::ui::RawImage>(true)) PaintBackground(image, theme);
    }
    // The phrase box and the social text box are cards in the theme's
    // primary colour with white words; the streak badge in its accent.
    if (auto* label = socialText.Get()) label->SetColor(engine::Color::white());
    if (auto* box = socialBox.Get()) box->SetColor(theme.primaryColour);
    if (auto* streak = streakShareText.Get()) {
        streak->SetColor(engine::Color::white());
        if (auto* badge = streak->gameObject()->transform()->parent()) {
            if (auto* image = badge->gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(theme.accent);
        }
    }
    if (auto* best = bestStreakShareText.Get()) best->SetColor(Lighter(ink, 0.15f));
}

void ShareImageGenerator::Begin(bool streak) {
    // A routine still waiting for its next frame would otherwise wake up among cards prepared for
    // the new request, and its Finish would end the new render early.
    if (render_.IsRunning()) render_.Stop();
    // The previous card is of another puzzle or streak: it goes now, so a
    // share pressed before the new one is read back sends nothing.
    shareTexture_.reset();
    rendering_ = true;
    // The tree sleeps between renders. It is woken before the caller starts its routine on this
    // component.
    gameObject()->SetActive(true);
    if (GameObject* go = streakRoot.Get()) go->SetActive(streak);
    if (GameObject* go = phraseRoot.Get()) go->SetActive(!streak);
    if (GameObject* go = socialRoot.Get()) go->SetActive(false);
    if (engine::Camera* camera = shareCamera.Get()) {
        camera->gameObject()->SetActive(false);
        // The room the cards lay out in until the render step sizes the target.
        camera->targetTexture = std::make_shared<engine::RenderTexture>(static_cast<int>(style.width),
                                                                        static_cast<int>(style.layoutHeight));
    }
    // The previous phrase left the card at its own height, so the card goes back to the full
    // layout height first.
    if (auto* rect = phraseRect.Get()) rect->SetSizeDelta(Vector2(style.width, style.layoutHeight));
    ApplyTheme();
}

// Each way out of the routines must pass through here, failures too. Otherwise rendering_ stays
// set, and shareTexture and RenderSocialImage keep giving null. It comes last in a routine, since
// it switches off the object that the routine runs on.
void ShareImageGenerator::Finish() {
    rendering_ = false;
    if (engine::Camera* camera = shareCamera.Get()) {
        camera->targetTexture.reset();
        camera->gameObject()->SetActive(false);
    }
    if (GameObject* go = gameObject()) go->SetActive(false);
}

// Returns before the card exists. It is ready some frames later; until then shareTexture gives
// null, and it stays null if the drawing fails.
void ShareImageGenerator::GenerateStreakImage(const std::string& streakText, const std::string& bestStreakText) {
    Begin(true);
    render_ = StartRoutine(StreakRoutine(streakText, bestStreakText));
}

void ShareImageGenerator::GeneratePhraseImage() {
    Begin(false);
    render_ = StartRoutine(PhraseRoutine());
}

// The texts are taken by value because the routine outlives the call that started it: references
// could dangle after the first wait.
engine::Routine ShareImageGenerator::StreakRoutine(std::string streakText, std::string bestStreakText) {
    if (auto* label = streakShareText.Get()) label->SetText(streakText);
    if (auto* label = bestStreakShareText.Get()) label->SetText(bestStreakText);
    // Gives the layout a frame to take in the new texts before the card is read.
    co_await engine::NextFrame{};
    co_await CacheAndDisposeRenderTexture(streakRect);
}

engine::Routine ShareImageGenerator::PhraseRoutine() {
    ui::UIClassicPhrase* box = phraseBox.Get();
    // Each test guards the dereference after it, so the order matters. Without a phrase the
    // routine still goes through Finish, and no texture is left.
    if (!box || !LevelContext::hasGameModel() || !LevelContext::current().gameModel->puzzleModel ||
        !LevelContext::current().gameModel->puzzleModel->phrase()) {
        engine::Log::Error("ShareImageGenerator::GeneratePhraseImage() no solved phrase to show");
        Finish();
        co_return;
    }
    box->Load(true);
    PaintBackground(phraseBackground.Get(), ActiveTheme());
    co_await box->GenerateLines();
    // Fetched anew after each wait: the box may have been destroyed while the routine was
    // suspended, and the old pointer would then dangle.
    box = phraseBox.Get();
    if (!box) {
        Finish();
        co_return;
    }
    box->ShowLines(true, true);
    box->ShowCaptionIfAvailable(true);
    // The card is a still picture, so the box goes straight to its solved look instead of playing
    // up to it.
    box->ShowClueImmediate();
    const float padding = AppConfig::Get().phrase.classicResultsPadding;
    box->ShareSheetSolvePhraseImmediate();
    if (auto* grow = box->lineResultsGrow.Get()) grow->Reset(false);
    co_await engine::NextFrame{};
    if ((box = phraseBox.Get())) box->RefreshLayout(padding, false, true, true);
    co_await engine::NextFrame{};
    // The card is read back pixel for pixel: its box is drawn whole at its size.
    if ((box = phraseBox.Get())) FitCard(box->background.Get(), style.cardRadius);
    if (auto* room = phraseBoxRoom.Get(); room && (box = phraseBox.Get())) {
        // Uses the same padding as RefreshLayout above, so that the room is as high as the box was
        // laid out. Set them apart and the card would be cut or padded wrongly.
        room->SetPreferredHeight(box->GetSizeWithPadding(padding, true));
    }
    // Lays the card out anew with the phrase in it.
    if (auto* group = phraseLayoutGroup.Get()) {
        group->SetEnabled(false);
        group->SetEnabled(true);
    }
    co_await engine::NextFrame{};
    RectTransform* layout = phraseLayout.Get();
    RectTransform* scale = phraseScale.Get();
    RectTransform* rect = phraseRect.Get();
    if (!layout || !scale || !rect) {
        Finish();
        co_return;
    }
    // Read only now, a frame after the group was restarted, when the fitter has had time to set
    // the new height.
    const float height = layout->rect().height;
    const float scaleY = scale->localScale().y;
    engine::Log::Info("Rect Height: " + std::to_string(height) + " Scale: " + std::to_string(scaleY) + ")");
    // The layout's own height doesn't include the scale of its parent, so it is multiplied in: 900
    // at a scale of 0.5 makes a card 450 high. The width stays.
    rect->SetSizeDelta(Vector2(rect->rect().width, height * scaleY));
    // Lets the stretched background and the Brand strip follow the new height before the card is
    // drawn.
    co_await engine::NextFrame{};
    co_await CacheAndDisposeRenderTexture(phraseRect);
}

// The last step of both routines. The rectangle is held weakly because it may vanish during the
// wait; a missing one is handled like a failed drawing.
engine::Routine ShareImageGenerator::CacheAndDisposeRenderTexture(engine::Weak<RectTransform> sourceRect) {
    co_await engine::NextFrame{};
    RectTransform* rect = sourceRect.Get();
    engine::Bitmap pixels = rect ? Draw(*rect) : engine::Bitmap();
    // On failure shareTexture_ remains null, because Begin cleared it: an older card is never
    // offered in place of the new one.
    if (pixels.Empty()) {
        engine::Log::Error("ShareImageGenerator: the share card could not be drawn");
    } else {
        shareTexture_ = std::make_shared<engine::Texture2D>(std::move(pixels), "ShareTexture");
    }
    Finish();
}

// Renders the canvas into a target of exactly the card's size and returns its pixels. An empty
// bitmap means failure, and callers have to check for it.
engine::Bitmap ShareImageGenerator::Draw(RectTransform& sourceRect) {
    engine::Camera* camera = shareCamera.Get();
    if (!camera) return {};
    const engine::Rect area = sourceRect.rect();
    // Cuts off fractions: a card 612.7 high gives 612 rows. Anything below 1 becomes 0 and is
    // refused below.
    const int width = static_cast<int>(area.width);
    const int height = static_cast<int>(area.height);
    if (width <= 0 || height <= 0 || width > engine::Bitmap::kMaxDimension || height > engine::Bitmap::kMaxDimension) {
        engine::Log::Error("ShareImageGenerator: a card of " + std::to_string(width) + "x" + std::to_string(height) +
                           " cannot be drawn");
        return {};
    }
    // Created on the first drawing and kept for later ones. Its own 16x16 size doesn't limit the
    // cards, which go to a separate target. If creation fails, the next drawing tries again.
    if (!renderer_) {
        engine::RendererSettings settings;
        settings.headless = true;
        settings.width = 16;
        settings.height = 16;
        renderer_ = engine::SdlRenderer::Create(settings);
        if (!renderer_) return {};
    }
    auto target = std::make_shared<engine::RenderTexture>(width, height);
    // The former target is put back after reading. During a render that is the layout room from
    // Begin, which Finish later drops; for the social picture there is normally none.
    std::shared_ptr<engine::RenderTexture> room = camera->targetTexture;
    camera->targetTexture = target;
    camera->gameObject()->SetActive(true);
    engine::RenderPipeline::RenderCamera(*renderer_, *camera);
    engine::Bitmap pixels = target->ReadPixels(*renderer_);
    camera->gameObject()->SetActive(false);
    camera->targetTexture = room;
    return pixels;
}

// Works without waiting for a frame: the card's size is fixed by the style, so there is no height
// to find out first. Returns null when a part is missing, a render is running or the drawing
// fails.
std::shared_ptr<engine::Texture2D> ShareImageGenerator::RenderSocialImage(const std::string& text) {
    GameObject* go = gameObject();
    GameObject* social = socialRoot.Get();
    RectTransform* rect = socialRect.Get();
    // A running routine must not be disturbed: the lines below switch off its card and, at the
    // end, the whole tree.
    if (!go || !social || !rect || rendering_) return nullptr;
    go->SetActive(true);
    // The three cards share one canvas, so the others are hidden to keep them out of the picture.
    if (GameObject* other = streakRoot.Get()) other->SetActive(false);
    if (GameObject* other = phraseRoot.Get()) other->SetActive(false);
    social->SetActive(true);
    if (auto* label = socialText.Get()) label->SetText(text);
    ApplyTheme();
    engine::Bitmap pixels = Draw(*rect);
    social->SetActive(false);
    go->SetActive(false);
    if (pixels.Empty()) return nullptr;
    // Handed to the caller only. shareTexture_ is left alone, so a streak or phrase card drawn
    // earlier can still be shared.
    return std::make_shared<engine::Texture2D>(std::move(pixels), "ShareImage");
}

}  // namespace zelto::inline services
