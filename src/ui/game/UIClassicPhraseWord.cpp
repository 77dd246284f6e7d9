/*
 * Builds a word slot from stacked parts (outline with hint letters, filled look, glow, selector
 * marker) and switches between them as the word is hinted, marked and solved. Build wires the
 * parts into weak references; Load then gives the slot its word, width and repainted pills. Hints
 * raise the reveal count through SetHintReveals, and SetSolved fills the slot through Refresh,
 * which also reveals the remaining letters. A hint runs as a routine that reveals its letters
 * first, then waits and flies a collectable to the piece, checking after its waits that the
 * objects it needs still exist.
 */
#include "ui/game/UIClassicPhraseWord.h"

#include <algorithm>
#include <cmath>

#include "config/AppConfig.h"
#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "ui/game/UIClassicPhrase.h"
#include "ui/game/UICollectable.h"
#include "ui/game/UICollectablePools.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"
#include "utility/tween/TweenScale.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

namespace {

using engine::Vector2;
using engine::Vector3;

// The label starts empty; Load and SetHintText give it its text later. One helper keeps size and
// weight equal in the four labels, so the letters don't change shape when the slot goes from empty
// to filled.
engine::ui::Label* SlotLabel(const std::string& name, engine::GameObject* parent, const UIClassicPhraseStyle& style,
                             engine::Rgba8 colour) {
    engine::ui::Label* label = PopupParts::Text(name, parent, "", style.slotText, true, colour);
    // A slot is one line high, so a word must stay on one line even when it is wider than the
    // slot's starting width.
    label->enableWordWrapping = false;
    // Words come from the puzzle's content: a "<" in one is a letter, never markup.
    label->richText = false;
    return label;
}

// For a slot 56 high the corner radius is 56 * 0.5 - 2 = 26; for the glow, 66 high, it is 31.
engine::ui::Image* Pill(engine::GameObject* go, float height, engine::Rgba8 fill, float border = 0,
                        engine::Rgba8 borderColour = {}) {
    // A hair under half the height, so the nine-sliced pill keeps a middle row and shows no seam.
    return PopupParts::RoundedFill(go, height * 0.5f - 2.0f, fill, border, borderColour);
}

// A nine-sliced ring with a faint fill of the same colour. It stands in until Load has PaintPills
// draw markers at the slot's real size.
std::shared_ptr<engine::Sprite> MarkerSprite(float radius, float border, const UIClassicPhraseStyle& style) {
    return engine::Sprite::FromArt(
        engine::Art::SlicedRoundedRect(radius, engine::Paint::Solid(style.marker.WithAlpha(70)), border,
                                       engine::Paint::Solid(style.marker)),
        100.0f);
}

}  // namespace

UIClassicPhraseWord* UIClassicPhraseWord::Build(engine::GameObject* parent, const UIClassicPhraseStyle& style) {
    engine::ui::RectTransform* root = PopupParts::Rect("Word", parent);
    root->SetSizeDelta(Vector2(style.slotMinWidth, style.slotHeight));
    // Load writes the word's width into this element, and preferredWidth() reads it back. Until
    // then the slot asks for the style's minimum width.
    auto* element = root->gameObject()->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredWidth(style.slotMinWidth);
    element->SetPreferredHeight(style.slotHeight);

    // Empty: the outline with the revealed letters.
    engine::ui::RectTransform* empty = PopupParts::Stretch("Empty", root->gameObject());
    engine::ui::Image* emptyImage =
        Pill(empty->gameObject(), style.slotHeight, style.slotEmptyFill, style.slotOutline, style.slotOutlineColour);
    engine::ui::Label* emptyLabel = SlotLabel("EmptyLabel", empty->gameObject(), style, style.onCard);

    // Filled: normal and token style.
    engine::ui::RectTransform* filled = PopupParts::Stretch("Filled", root->gameObject());
    // The normal and the token background fill the same area, so just one may be active at a time;
    // SetSolved picks it, together with the matching label.
    engine::ui::RectTransform* normal = PopupParts::Stretch("Background", filled->gameObject());
    engine::ui::Image* normalImage =
        Pill(normal->gameObject(), style.slotHeight, style.slotSolvedFill, style.slotOutline, style.onCard);
    engine::ui::RectTransform* token = PopupParts::Stretch("BackgroundToken", filled->gameObject());
    engine::ui::Image* tokenImage =
        Pill(token->gameObject(), style.slotHeight, style.accent, style.slotOutline, style.onCard);
    // The token glyph: a small coin-like disc on the slot's right end.
    engine::ui::RectTransform* glyph =
        PopupParts::Place("TokenGlyph", token->gameObject(), Vector2(1.0f, 1.0f), Vector2(6, 6), Vector2(22, 22));
    PopupParts::Circle(glyph->gameObject(), 22, style.onCard);
    PopupParts::Text("Star", glyph->gameObject(), "\u2605", 16, true, style.accent);
    engine::ui::Label* filledLabel = SlotLabel("FilledLabel", filled->gameObject(), style, style.onCard);
    engine::ui::Label* tokenLabel = SlotLabel("FilledTokenLabel", filled->gameObject(), style, style.onAccent);

    // The glow that lights up when the word lands: fades out from bright.
    engine::ui::RectTransform* glow = PopupParts::Stretch("Glow", root->gameObject());
    // On a stretched rect the size delta is added to the parent's size: the glow is 10 larger in
    // both directions, 5 beyond each edge. PaintPills draws its image with the same extra 10, and
    // the two must change together.
    glow->SetSizeDelta(Vector2(10, 10));
    engine::ui::Image* glowImage = Pill(glow->gameObject(), style.slotHeight + 10, style.glow);
    auto* glowAlpha = glow->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    glowAlpha->SetAlpha(0.0f);
    // The glow reaches past the slot's edges and stays in place while invisible, so it must not
    // catch taps meant for what lies around or under it.
    glowAlpha->SetBlocksRaycasts(false);
    auto* glowTween = glow->gameObject()->AddComponentWith<CorvitLib::Tween::UI::TweenUIGroupAlpha>(
        [&](CorvitLib::Tween::UI::TweenUIGroupAlpha& t) {
            t.duration = 0.6f;
            // The flash belongs to the moment of solving: SetSolved starts it when asked to
            // animate. Playing on enable would flash the slot whenever its object is switched on.
            t.playOnEnable = false;
            t.resetOnDisable = false;
            t.GetTween().from = 1.0f;
            t.GetTween().to = 0.0f;
        });

    // The hint selector's marker over the slot.
    engine::ui::RectTransform* selector = PopupParts::Stretch("HintSelector", root->gameObject());
    // The marker reaches 6 beyond each edge of the slot. The 12 here has to match the 12 that
    // PaintPills adds when it draws the marker images.
    selector->SetSizeDelta(Vector2(12, 12));
    auto* selectorAlpha = selector->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    selector->gameObject()->AddComponentWith<CorvitLib::Tween::UI::TweenUIGroupAlpha>(
        [&](CorvitLib::Tween::UI::TweenUIGroupAlpha& t) {
            t.duration = 0.2f;
            t.GetTween().from = 0.0f;
            t.GetTween().to = 1.0f;
        });
    selectorAlpha->SetAlpha(0.0f);
    auto* selectorImage = selector->gameObject()->AddComponent<engine::ui::Image>();
    selectorImage->type = engine::ui::Image::Type::Sliced;
    engine::ui::Label* selectorLabel = SlotLabel("SelectorLabel", selector->gameObject(), style, style.onCard);
    auto* selectorButton = selector->gameObject()->AddComponent<engine::ui::Button>();
    auto* selectorGroup = selector->gameObject()->AddComponentWith<CorvitLib::Tween::TweenGroup>(
        [&](CorvitLib::Tween::TweenGroup& t) { t.disableOnHide = true; });

    // The scale sits on the root, so outline, fill and labels grow as one: at 1.12 a slot 56 high
    // reads as about 63.
    auto* attract =
        root->gameObject()->AddComponentWith<CorvitLib::Tween::TweenScale>([&](CorvitLib::Tween::TweenScale& t) {
            t.duration = 0.35f;
            t.playOnEnable = false;
            t.resetOnDisable = false;
            t.GetTween().from = Vector3(1, 1, 1);
            t.GetTween().to = Vector3(1.12f, 1.12f, 1);
        });

    auto* word = root->gameObject()->AddComponent<UIClassicPhraseWord>();
    word->emptyLabel = emptyLabel;
    word->selectorLabel = selectorLabel;
    word->filledLabel = filledLabel;
    word->filledTokenLabel = tokenLabel;
    word->filledRoot = filled->gameObject();
    word->background = normal->gameObject();
    word->backgroundToken = token->gameObject();
    word->hintSelector = selectorGroup;
    word->selectorBackground = selectorImage;
    // Half the marker's height: 56 * 0.5 + 6 = 34, for a marker 56 + 12 = 68 high.
    const float r = style.slotHeight * 0.5f + 6;
    word->selector3Letter = MarkerSprite(r, 3.0f, style);
    word->selector4Letter = MarkerSprite(r, 3.5f, style);
    word->selector6Letter = MarkerSprite(r, 4.0f, style);
    word->selector9Letter = MarkerSprite(r, 4.5f, style);
    word->collectGlow = glowTween;
    word->collectAttract = attract;
    word->layoutElement = element;
    word->emptyImage = emptyImage;
    word->backgroundImage = normalImage;
    word->backgroundTokenImage = tokenImage;
    word->glowImage = glowImage;
    // The style is kept by value because PaintPills needs its colours and outline again at a later
    // Load, when the caller's object may be gone.
    word->look = style;
    word->hintPulseColour = PopupParts::ToColor(style.hintPulse);
    // The button holds the slot weakly and looks it up at the tap, so a click that comes after the
    // slot has been destroyed does nothing.
    selectorButton->onClick.Add([w = engine::Weak<UIClassicPhraseWord>(word)] {
        if (UIClassicPhraseWord* alive = w.Get()) alive->OnClick_HintSelect();
    });
    // The selector and the filled look start switched off; ShowHintSelector and Refresh turn them
    // on. They are hidden last, after their components have been added and wired.
    selector->gameObject()->SetActive(false);
    filled->gameObject()->SetActive(false);
    return word;
}

// Needs the final width, so Load calls it after setting the layout element. The sprites get twice
// the pixels and twice the pixels per unit, which leaves their size on screen unchanged: a slot of
// 120 by 56 becomes a bitmap of 240 by 112 at 200 pixels per unit.
void UIClassicPhraseWord::PaintPills(float width, float height) {
    // Whole images at twice the slot's size rather than nine-sliced ones: a slot on a scaled line lands between
    // pixels, where slices would show their seams.
    constexpr float kDetail = 2.0f;
    const auto paint = [&](const engine::Weak<engine::ui::Image>& image, float extra, engine::Rgba8 fill, float border,
                           engine::Rgba8 borderColour) {
        engine::ui::Image* target = image.Get();
        if (!target) return;
        // The glow passes an extra of 10, so for a slot of 120 by 56 its bitmap is 260 by 132.
        const int w = static_cast<int>(std::lround((width + extra) * kDetail));
        const int h = static_cast<int>(std::lround((height + extra) * kDetail));
        // With no area to draw, the image keeps the sprite it had.
        if (w <= 0 || h <= 0) return;
        // The border is scaled along with the bitmap: an outline of 2.5 is drawn 5 pixels thick
        // and still shows as 2.5.
        target->sprite = engine::Sprite::FromBitmap(
            *engine::Art::Pill(w, h, engine::Paint::Solid(fill), border * kDetail, engine::Paint::Solid(borderColour)),
            100.0f * kDetail);
        // The bitmap already has the slot's proportions, so it is drawn whole; the sliced type set
        // up for the first sprites would no longer fit.
        target->type = engine::ui::Image::Type::Simple;
    };
    paint(emptyImage, 0, look.slotEmptyFill, look.slotOutline, look.slotOutlineColour);
    paint(backgroundImage, 0, look.slotSolvedFill, look.slotOutline, look.onCard);
    paint(backgroundTokenImage, 0, look.accent, look.slotOutline, look.onCard);
    paint(glowImage, 10, look.glow, 0, look.glow);
    // The selector's markers, a thicker ring the longer the word.
    const auto marker = [&](float border) {
        const int w = static_cast<int>(std::lround((width + 12) * kDetail));
        const int h = static_cast<int>(std::lround((height + 12) * kDetail));
        return engine::Sprite::FromBitmap(*engine::Art::Pill(w, h, engine::Paint::Solid(look.onCard.WithAlpha(40)),
                                                             border * kDetail, engine::Paint::Solid(look.marker)),
                                          100.0f * kDetail);
    };
    // The markers need their own check, since the added 12 would give even a slot of zero width a
    // bitmap 24 pixels wide.
    if (width <= 0 || height <= 0) return;
    selector3Letter = marker(3.0f);
    selector4Letter = marker(3.5f);
    selector6Letter = marker(4.0f);
    selector9Letter = marker(4.5f);
    // The type alone changes here. Load puts in the sprite afterwards, once it has chosen by word
    // length.
    if (auto* image = selectorBackground.Get()) image->type = engine::ui::Image::Type::Simple;
}

// Counts code points, not bytes, so an accented letter stored in two bytes is one letter. It
// measures the hint label's text, which SetHintText can change apart from wordText_; the stored
// word serves when the label is gone.
int UIClassicPhraseWord::textLength() const {
    const engine::ui::Label* label = emptyLabel.Get();
    return static_cast<int>(engine::DecodeUtf8(label ? label->text() : wordText_).size());
}

bool UIClassicPhraseWord::hintComplete() const {
    // Equality is enough because DoCollectHint caps the count at the length. An unsolved slot with
    // empty text also counts as complete, 0 being equal to 0.
    return !isSolved_ && hintReveals_ == textLength();
}

float UIClassicPhraseWord::preferredWidth() const {
    const engine::ui::LayoutElement* element = layoutElement.Get();
    if (element) return element->preferredWidth();
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(transform());
    return rect ? rect->rect().width : 0.0f;
}

// Up to 3 characters take the thinnest ring, 4 and 5 the next, 6 to 8 the third, 9 and more the
// thickest. The result refers to a member that PaintPills replaces at the next Load, so copy the
// pointer to keep a sprite.
const std::shared_ptr<engine::Sprite>& UIClassicPhraseWord::MarkerFor(int length) const {
    if (length < 4) return selector3Letter;
    if (length < 6) return selector4Letter;
    if (length < 9) return selector6Letter;
    return selector9Letter;
}

void UIClassicPhraseWord::Load(const std::string& text) {
    wordText_ = text;
    SetHintText(text);
    // The labels hold the whole word from the start, and the reveal count alone decides how much
    // of it shows.
    SetHintReveals(0);
    if (auto* l = filledLabel.Get()) l->SetText(text);
    if (auto* l = filledTokenLabel.Get()) l->SetText(text);
    if (auto* f = filledRoot.Get()) f->SetActive(false);
    if (auto* glow = collectGlow.Get()) glow->Reset(false);
    // The slot is as wide as its word (with room at both ends), never narrower than a short word's.
    if (auto* element = layoutElement.Get()) {
        const engine::ui::Label* label = emptyLabel.Get();
        const float textWidth = label ? label->GetPreferredWidth() : 0.0f;
        const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(transform());
        // Without a positive minimum width the slot's height serves, so a very short word gets a
        // slot as wide as it is high. With a height of 56 the padding is 17.92 a side: text 100
        // wide asks for 135.84, while text 10 wide would ask for 45.84 and gets 56.
        const float minimum = element->minWidth() > 0 ? element->minWidth() : (rect ? rect->sizeDelta().y : 0.0f);
        const float padding = rect ? rect->sizeDelta().y * 0.32f : 0.0f;
        element->SetPreferredWidth(std::max(minimum, textWidth + 2.0f * padding));
        PaintPills(element->preferredWidth(), rect ? rect->sizeDelta().y : look.slotHeight);
    }
    // Must come after PaintPills, which has just replaced the marker sprites; chosen earlier, the
    // image would keep the previous one.
    if (auto* image = selectorBackground.Get()) image->sprite = MarkerFor(textLength());
    Refresh();
}

// The outline and the selector marker show the same letters, so both labels change together. The
// filled labels and wordText_ stay as Load set them.
void UIClassicPhraseWord::SetHintText(const std::string& text) {
    if (auto* l = emptyLabel.Get()) l->SetText(text);
    if (auto* l = selectorLabel.Get()) l->SetText(text);
}

// The count is stored as given, without a cap, so callers keep it between 0 and the text's length.
// Both labels get it, so marking a slot neither hides nor gives away letters.
void UIClassicPhraseWord::SetHintReveals(int reveals) {
    hintReveals_ = reveals;
    if (auto* l = emptyLabel.Get()) l->maxVisibleCharacters = reveals;
    if (auto* l = selectorLabel.Get()) l->maxVisibleCharacters = reveals;
}

void UIClassicPhraseWord::Refresh() {
    if (auto* f = filledRoot.Get()) f->SetActive(isSolved_);
    // A solved word counts as fully revealed in hintCount(), yet hintComplete() stays false for it
    // because that also asks for an unsolved slot.
    if (isSolved_) SetHintReveals(textLength());
}

// The claim follows the solved flag, so passing false also clears a claim made earlier by
// MarkClaimed. The parts for the normal or token look are switched first, and Refresh then shows
// or hides the filled root that holds them.
void UIClassicPhraseWord::SetSolved(bool solved, bool isToken, bool animate) {
    isSolved_ = solved;
    isTokenWord_ = isToken;
    isClaimed_ = solved;
    if (auto* g = background.Get()) g->SetActive(!isToken);
    if (auto* l = filledLabel.Get()) l->gameObject()->SetActive(!isToken);
    if (auto* g = backgroundToken.Get()) g->SetActive(isToken);
    if (auto* l = filledTokenLabel.Get()) l->gameObject()->SetActive(isToken);
    // Build leaves the canvas unset, so this takes effect just for a slot that was given one.
    if (auto* c = canvas.Get()) c->SetSortingOrder(isToken ? tokenLayer : nonTokenLayer);
    if (animate) {
        const UIClassicPhrase* box = phrase.Get();
        // Any progress short of exactly 1, or a slot without a box, gets the ordinary collect
        // sound.
        const bool complete = box && box->GetProgress() == 1.0f;
        Services::Get<ISoundEvents>().Play(complete ? SoundscapeEvents::CollectWord2 : SoundscapeEvents::CollectWord1);
        if (auto* glow = collectGlow.Get()) glow->ResetAndPlay(true);
    } else if (auto* glow = collectGlow.Get()) {
        glow->Reset(false);
    }
    Refresh();
}

void UIClassicPhraseWord::PlayCollectAttract(bool play) {
    CorvitLib::Tween::TweenBehaviour* tween = collectAttract.Get();
    if (!tween) return;
    if (play) {
        tween->ResetAndPlay(true);
    } else {
        // Stopped before it is reset, so that a running pulse can't move the scale on again.
        // Attract starts the same tween, so this ends that pulse too.
        tween->Stop();
        tween->Reset(true);
    }
}

// Changes the look alone: isTokenWord() stays true and the sorting order is kept.
void UIClassicPhraseWord::SetTokenCollected() {
    if (auto* g = background.Get()) g->SetActive(true);
    if (auto* l = filledLabel.Get()) l->gameObject()->SetActive(true);
    if (auto* g = backgroundToken.Get()) g->SetActive(false);
    if (auto* l = filledTokenLabel.Get()) l->gameObject()->SetActive(false);
}

void UIClassicPhraseWord::ShowHintSelector(bool show) {
    auto* group = hintSelector.Get();
    if (!group) return;
    // The marker's object is inactive after Build, so it has to be switched on before its tweens
    // can run. Switching it off is left to the group, which is built with disableOnHide.
    if (show) group->gameObject()->SetActive(true);
    group->Show(show, nullptr);
}

void UIClassicPhraseWord::OnClick_HintSelect() {
    if (UIClassicPhrase* box = phrase.Get()) box->onHintSelect.Raise(*this);
}

void UIClassicPhraseWord::Attract() {
    if (auto* tween = collectAttract.Get()) tween->ResetAndPlay(true);
}

void UIClassicPhraseWord::ShowHint(ZLXPieceModel& hintPiece) {
    // A solved slot ignores the hint altogether, so the piece isn't marked as hinted either.
    if (isSolved_) return;
    StartRoutine(DoCollectHint(&hintPiece));
}

Vector3 UIClassicPhraseWord::canvasPosition() const {
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(transform());
    if (!rect) return transform()->position();
    // Corners 0 and 2 lie opposite each other, so their average is the centre wherever the pivot
    // sits.
    const auto corners = rect->GetWorldCorners();
    return Vector3((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, 0.0f);
}

Vector3 UIClassicPhraseWord::worldPosition() const {
    const Vector3 onCanvas = canvasPosition();
    const UIClassicPhrase* box = phrase.Get();
    const UICollectablePools* pools = box ? box->collectables.Get() : nullptr;
    return pools ? pools->CanvasToBoard(onCanvas) : onCanvas;
}

// The piece pointer is used just up to the first wait; after that the routine works through weak
// references. If one of them has gone, the flight is dropped but the revealed letters stay.
engine::Routine UIClassicPhraseWord::DoCollectHint(ZLXPieceModel* hintPiece) {
    hintPiece->SetHinted();
    const int length = textLength();
    // With nothing left to reveal there is no pulse and no flight, though the piece has already
    // been marked as hinted.
    if (hintReveals_ >= length) co_return;
    const int tiles = static_cast<int>(hintPiece->GetTileSequence().size());
    // With 7 letters, 5 of them revealed, a piece of 4 tiles brings the count to 7, not 9.
    SetHintReveals(std::min(length, hintReveals_ + tiles));
    // Two pulses would write the same glow values each frame, so the earlier one ends before the
    // new one starts.
    pulse_.Stop();
    pulse_ = StartRoutine(DoPulse());

    // The piece may be found, and its view go, while the hint waits and flies: the view is only watched.
    UIClassicPhrase* box = phrase.Get();
    ZLXGameView* board = box ? box->boardView.Get() : nullptr;
    engine::Weak<ZLXPieceView> pieceView(board ? dynamic_cast<ZLXPieceView*>(board->GetView(hintPiece)) : nullptr);
    engine::Weak<ZLXGameView> boardView(board);
    engine::Weak<UICollectablePools> pools(box ? box->collectables.Get() : nullptr);

    const AppConfig::PhraseConfig& settings = AppConfig::Get().phrase;
    co_await engine::WaitSeconds{settings.hintCollectDelay};
    if (!pieceView || !boardView || !pools) co_return;
    UICollectable* collectable = pools->GetHintCollectable();
    if (!collectable) co_return;

    // The slot's centre is the fallback for when the letter's bounds can't be had. The count is
    // read after the delay, so if another hint came in meanwhile, the flight starts from the newer
    // last letter; with 3 revealed that is index 2.
    Vector3 origin = canvasPosition();
    if (engine::ui::Label* label = emptyLabel.Get()) {
        Vector3 topLeft, bottomRight;
        if (label->GetCharacterWorldBounds(hintReveals_ - 1, topLeft, bottomRight))
            origin = Vector3((topLeft.x + bottomRight.x) * 0.5f, (topLeft.y + bottomRight.y) * 0.5f, 0.0f);
    }
    const Vector3 pieceCentre = pieceView->GetCOM();
    Vector3 zone;
    if (engine::ui::RectTransform* safe = boardView->playZoneSize.safeZone) zone = safe->position();
    const Vector3 target = pools->BoardToCanvas(pieceCentre);
    // The path is chosen by where the piece lies relative to the play zone, in board units,
    // whereas the flight's two ends are canvas points.
    UIPath* path = pools->hintPaths.GetPath(Vector2(pieceCentre.x - zone.x, pieceCentre.y - zone.y));
    engine::Weak<UICollectable> flight(collectable);
    collectable->Collect(path, origin, target, settings.hintCollectDuration, settings.hintCollectCurve, 0.0f);
    while (flight && flight->isCollecting()) co_await engine::NextFrame{};

    // The arrival sound plays even if the piece's view went away during the flight; the pulse and
    // the burst need it and are skipped.
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Hint2);
    ZLXPieceView* view = pieceView.Get();
    ZLXGameView* alive = boardView.Get();
    if (!view || !alive) co_return;
    view->Pulse();
    alive->AddBurstEffect(1, Vector2(pieceCentre.x, pieceCentre.y));
}

// The glow climbs along the curve and drops to zero at the end. With the default values it is at
// 0.4 halfway, after 0.15 s, and nears 0.8 at 0.3 s. A duration of zero skips the loop, so nothing
// is divided by it.
engine::Routine UIClassicPhraseWord::DoPulse() {
    engine::Weak<engine::ui::Label> label = emptyLabel;
    if (auto* l = label.Get()) l->glowColor = hintPulseColour;
    float t = 0.0f;
    while (t < hintPulseDuration) {
        t += engine::Time::deltaTime();
        const float strength = hintPulseCurve.Evaluate(t / hintPulseDuration) * hintPulseStrength;
        // Looked up anew each frame, since the label may be destroyed between two frames.
        if (auto* l = label.Get()) {
            l->glowOuter = strength;
            l->glowInner = strength;
        }
        co_await engine::NextFrame{};
    }
    // A pulse stopped from outside doesn't get here; the one that replaces it writes the same
    // fields and clears them when it ends.
    if (auto* l = label.Get()) {
        l->glowOuter = 0.0f;
        l->glowInner = 0.0f;
    }
}

}  // namespace zelto::inline ui
