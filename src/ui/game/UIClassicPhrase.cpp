/*
 * Builds the phrase box, fills it from the current level and keeps its heading, word lines and
 * caption stacked from the top. Load takes the texts and the word list and removes old slots;
 * GenerateLines must then run as a routine to make the slots and fit them into lines, and it
 * leaves the lines hidden until ShowLines. The layout counts only the parts that are present or
 * showing, so RefreshLayout has to follow a change in what is shown. When the box is resized, the
 * puzzle's safe zone gives up the same height, always measured from recorded default rectangles.
 * Objects of the scene are held weakly and checked at use, while the slots are raw pointers that
 * Clear must drop.
 */
#include "ui/game/UIClassicPhrase.h"

#include <algorithm>
#include <cctype>

#include "config/AppConfig.h"
#include "config/URLs.h"
#include "content/Translation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/ports/IZLXGame.h"
#include "platform/os/OpenUrl.h"
#include "shell/level/LevelContext.h"
#include "shell/ports/IThemeManager.h"
#include "ui/game/UIClassicPhraseLine.h"
#include "ui/game/UIClassicPhraseProgress.h"
#include "ui/game/UIClassicPhraseWord.h"
#include "ui/kit/ThemeData.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

// A child laid from the top of its parent, `height` high, inset `inset` at both sides.
RectTransform* TopBand(const std::string& name, engine::GameObject* parent, float height, float inset) {
    // The anchors span the parent's width, so the size delta's x is a difference from that width:
    // an inset of 12 gives -24, which leaves 12 free at either side. The pivot at the top edge
    // lets PlaceTop position a band by its distance from the top.
    RectTransform* rt = PopupParts::Rect(name, parent);
    rt->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    rt->SetPivot(Vector2(0.5f, 1));
    rt->SetSizeDelta(Vector2(-2 * inset, height));
    rt->SetAnchoredPosition(Vector2(0, 0));
    return rt;
}

// An alpha tween group on `go`: fades in when shown, out when hidden.
CorvitLib::Tween::TweenGroup* FadeGroup(engine::GameObject* go, float seconds, bool disableOnHide) {
    auto* alpha = go->GetComponent<engine::ui::CanvasGroup>();
    if (!alpha) alpha = go->AddComponent<engine::ui::CanvasGroup>();
    // The object starts out transparent, to match the tween's start value, so nothing flashes up
    // before the first Show.
    alpha->SetAlpha(0.0f);

    go->AddComponentWith<CorvitLib::Tween::UI::TweenUIGroupAlpha>([&](CorvitLib::Tween::UI::TweenUIGroupAlpha& t) {
        t.duration = seconds;
        t.GetTween().from = 0.0f;
        t.GetTween().to = 1.0f;
    });
    auto* group = go->AddComponentWith<CorvitLib::Tween::TweenGroup>(
        [&](CorvitLib::Tween::TweenGroup& t) { t.disableOnHide = disableOnHide; });
    return group;
}

// A text shorter than the prefix is refused first, which keeps the index in the loop within both
// strings. An empty prefix matches everything.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and char may be signed, so
        // bytes above 127 go through unsigned char.
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// Measures the root canvas, not a nested one, and gives a zero size when there is none.
// RecordDefaults compares this value between calls to notice a resized window.
engine::Vector2 CanvasSize(const engine::Component& c) {
    const auto* canvas = c.gameObject()->GetComponentInParent<engine::ui::Canvas>(true);
    const engine::ui::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const RectTransform* rect = root ? root->rectTransform() : nullptr;
    return rect ? rect->rect().size() : Vector2();
}

// The pointer is borrowed from the level's game model and is null without a model or a puzzle. It
// is asked for anew at each use and should not be kept across a level change.
const ZLXPuzzleModel* CurrentPuzzle() {
    const LevelContext& level = LevelContext::current();
    return level.gameModel ? level.gameModel->puzzleModel.get() : nullptr;
}

}  // namespace

// --- building -----------------------------------------------------------------------------------------------------

UIClassicPhrase* UIClassicPhrase::Build(engine::GameObject* parent, const UIClassicPhraseStyle& style) {
    // Two nested rectangles are made: the outer box keeps the default height and carries the
    // component, while the inner root is the one that ResizeRect, the fade and the entrance pop
    // change. ResizeRect reads the outer height as its reference, so the two must stay separate.
    RectTransform* box = TopBand("PhraseBox", parent, style.defaultHeight, style.margin);
    box->SetAnchoredPosition(Vector2(0, -style.top));

    RectTransform* root = PopupParts::Stretch("Phrase", box->gameObject());
    auto* alpha = root->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    RectTransform* shadow = PopupParts::Stretch("Shadow", root->gameObject());
    // The rectangle stretches over the card, so this delta adds the blur width on each side: a
    // blur of 12 makes the shadow 24 wider and higher than the card. The offset below drops it by
    // 5.
    shadow->SetSizeDelta(Vector2(style.shadowBlur * 2, style.shadowBlur * 2));
    shadow->SetAnchoredPosition(Vector2(0, -5));
    auto* shadowImage = shadow->gameObject()->AddComponent<engine::ui::Image>();
    shadowImage->sprite =
        engine::Sprite::FromArt(engine::Art::SlicedShadow(style.cardRadius, style.shadowBlur, style.shadow), 100.0f);
    shadowImage->type = engine::ui::Image::Type::Sliced;
    shadowImage->raycastTarget = false;
    RectTransform* card = PopupParts::Stretch("Background", root->gameObject());
    // White art tinted with the theme's primary colour when the box loads.
    engine::ui::Image* cardImage =
        PopupParts::RoundedFill(card->gameObject(), style.cardRadius, engine::Rgba8::White());
    cardImage->SetColor(PopupParts::ToColor(style.card));

    // The clue header.
    RectTransform* clue = TopBand("Clue", root->gameObject(), style.clueHeight, style.linesInset);
    engine::ui::Label* clueLabel =
        PopupParts::Text("Header", clue->gameObject(), "", style.clueText, true, style.onCard);
    clueLabel->enableWordWrapping = false;
    // The heading stays on one line and shrinks to fit, down to 60 percent of its size: from 30 to
    // 18 at the least. Rich text is off, so markup characters in a heading appear as written.
    clueLabel->enableAutoSizing = true;
    clueLabel->fontSizeMin = style.clueText * 0.6f;
    clueLabel->fontSizeMax = style.clueText;
    clueLabel->richText = false;
    CorvitLib::Tween::TweenGroup* clueTween = FadeGroup(clue->gameObject(), 0.3f, false);
    auto* clueLayout = clue->gameObject()->AddComponent<engine::ui::LayoutElement>();

    // The lines.
    RectTransform* lines = TopBand("Lines", root->gameObject(), style.slotHeight, style.linesInset);
    // The lines have two canvas groups. This one belongs to the enter tween; the one on the line
    // root is used by GenerateLines to hide the lines while measuring, so neither overwrites the
    // other's alpha.
    auto* linesAlpha = lines->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* lineEnter = lines->gameObject()->AddComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
    // The lines fade in whenever they are shown.
    lineEnter->duration = 0.3f;
    lineEnter->GetTween().from = 0.0f;
    lineEnter->GetTween().to = 1.0f;
    linesAlpha->SetAlpha(1.0f);
    RectTransform* lineRoot = TopBand("LineRoot", lines->gameObject(), 0, 0);
    // TopBand's anchors are replaced so that the line root fills its parent, which RefreshLayout
    // sets to the height of the lines.
    lineRoot->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    lineRoot->SetSizeDelta(Vector2(0, 0));
    auto* lineAlpha = lineRoot->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* layout = lineRoot->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = style.lineSpacing;
    layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
    layout->childControlWidth = false;  // each line keeps its own width
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // GenerateLines shrinks whole lines by their local scale. The layout has to count the scaled
    // size, or a line at 0.8 would still take up the space of a full-size one.
    layout->childScaleWidth = true;
    layout->childScaleHeight = true;
    auto* grow =
        lineRoot->gameObject()->AddComponentWith<CorvitLib::Tween::TweenScale>([&](CorvitLib::Tween::TweenScale& t) {
            // Showing the lines must not start this growth by itself. GetPhraseHeight reads the
            // end scale from this tween, so changing it also changes the height reserved for the
            // grown phrase.
            t.playOnEnable = false;
            t.resetOnDisable = false;
            t.duration = 0.3f;
            t.GetTween().from = Vector3(1, 1, 1);
            t.GetTween().to = Vector3(1.1f, 1.1f, 1);
        });

    // The caption, with the link marker of a designer credit.
    RectTransform* captionRoot = TopBand("Caption", root->gameObject(), 0, style.linesInset);
    auto* captionLayout = captionRoot->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    captionLayout->padding.top = static_cast<int>(style.captionPadding);
    captionLayout->padding.bottom = static_cast<int>(style.captionPadding);
    captionLayout->childControlWidth = true;
    captionLayout->childControlHeight = true;
    captionLayout->childForceExpandHeight = false;
    engine::ui::Label* captionLabel =
        PopupParts::Text("CaptionText", captionRoot->gameObject(), "", style.captionSize, false, style.captionColour);
    captionLabel->richText = false;
    CorvitLib::Tween::TweenGroup* captionTween = FadeGroup(captionRoot->gameObject(), 0.3f, true);
    RectTransform* link = PopupParts::Place("Link", root->gameObject(), Vector2(1, 0), Vector2(-14, 14),
                                            Vector2(style.captionSize * 1.6f, style.captionSize * 1.6f));
    PopupParts::Circle(link->gameObject(), static_cast<int>(style.captionSize * 1.6f), style.onCard.WithAlpha(60));
    PopupParts::Text("Glyph", link->gameObject(), "\u2197", style.captionSize, true, style.onCard);

    // The tap target of a designer credit.
    RectTransform* tap = PopupParts::Stretch("TapArea", root->gameObject());
    // The fill is fully transparent and covers the whole box. OnEnable switches the area off, and
    // ShowCaptionIfAvailable switches it on for a designer credit.
    PopupParts::Fill(tap->gameObject(), engine::Rgba8(0, 0, 0, 0), true);
    auto* tapButton = tap->gameObject()->AddComponent<engine::ui::Button>();

    UIClassicPhraseProgress* progress =
        UIClassicPhraseProgress::Build(root->gameObject(), style.maxPips, style.pipSize);

    // Hands over the parts made above. The share, play-recent and results tweens and the puzzle's
    // safe zone are not made here, so they stay empty until assigned from elsewhere, and the
    // methods that use them test for that.
    auto* phrase = box->gameObject()->AddComponentWith<UIClassicPhrase>([&](UIClassicPhrase& p) {
        p.style = style;
        p.phraseRoot = root;
        p.clueRoot = clue;
        p.clueEnterTween = clueTween;
        p.clueEnterLayout = clueLayout;
        p.header = clueLabel;
        p.caption = captionLabel;
        p.captionTween = captionTween;
        p.linkRoot = link->gameObject();
        p.background = cardImage;
        p.canvasGroup = alpha;
        p.progressRow = progress;
        p.tapArea = tap->gameObject();
        p.lineContent = lines;
        p.lineRoot = lineRoot;
        p.lineSafezone = lines;
        p.lineResultsGrow = grow;
        p.lineCanvasGroup = lineAlpha;
        p.lineLayout = layout;
        p.lineEnterTween = lineEnter;
    });
    // The button holds the box weakly, so a click that arrives after the component is gone does
    // nothing.
    tapButton->onClick.Add([w = engine::Weak<UIClassicPhrase>(phrase)] {
        if (UIClassicPhrase* alive = w.Get()) alive->OnClick_Phrase();
    });
    return phrase;
}

// Puts the box into its state before a level: no heading, caption, buttons, link or progress row.
// Load brings the heading's object back, and the others return through their own show calls.
void UIClassicPhrase::OnEnable() {
    if (auto* clue = clueRoot.Get()) clue->gameObject()->SetActive(false);
    if (auto* c = captionTween.Get()) c->HideImmediate();
    if (auto* t = resultsUITween.Get()) t->HideImmediate();
    if (auto* t = shareTween.Get()) {
        t->HideImmediate();
        t->gameObject()->SetActive(false);
    }
    if (auto* t = playRecentTween.Get()) {
        t->HideImmediate();
        t->gameObject()->SetActive(false);
    }
    if (auto* link = linkRoot.Get()) link->SetActive(false);
    if (auto* tap = tapArea.Get()) tap->SetActive(false);
    if (auto* p = progressRow.Get()) p->Hide(true);
}

// --- loading ------------------------------------------------------------------------------------------------------

void UIClassicPhrase::Tint() {
    // Without an active theme the card falls back to the style's own colour.
    const ThemeData* theme = Services::Get<IThemeManager>().activeTheme();
    if (auto* image = background.Get()) {
        image->SetColor(theme ? theme->primaryColour : PopupParts::ToColor(style.card));
    }
}

// Takes over the current level's heading, caption and words, but makes no slots. The old slots are
// removed at the end, so the box has no words until GenerateLines has run.
void UIClassicPhrase::Load(bool resetPosition) {
    if (resetPosition) {
        if (auto* root = phraseRoot.Get()) root->SetAnchoredPosition(Vector2(0, 0));
    }
    Tint();
    if (auto* clue = clueRoot.Get()) clue->gameObject()->SetActive(true);
    const LevelContext& level = LevelContext::current();
    const ZLXPuzzleModel* puzzle = CurrentPuzzle();
    const bool isEvent = level.gameModel && level.gameModel->gameMode == ZLXGameMode::SpecialEvent;
    std::string heading;
    // The mode alone is not enough: an event level without event data takes the puzzle's prefix as
    // its heading. With neither, the heading is empty and hasClue() is false, so the layout leaves
    // out its band.
    if (isEvent && level.specialEvent) {
        heading = level.specialEvent->title.value_or(std::string());
    } else if (puzzle) {
        heading = puzzle->prefix;
    }
    if (auto* h = header.Get()) h->SetText(heading);
    LoadCaption();
    phraseModel_ = puzzle ? puzzle->phrase() : nullptr;
    // The words are copied, so GenerateLines can walk them over several frames without reading the
    // puzzle's list.
    loadedWords_ = phraseModel_ ? phraseModel_->phraseWords : std::vector<std::string>{};
    Clear();
}

void UIClassicPhrase::LoadCaption() {
    const LevelContext& level = LevelContext::current();
    std::string text;
    // An event's description comes before the puzzle's caption, and an empty or absent description
    // is replaced by the translated default text. With no event and no puzzle the caption becomes
    // empty, and ShowCaptionIfAvailable then shows nothing.
    if (level.specialEvent) {
        text = level.specialEvent->description.value_or(std::string());
        if (text.empty()) text = Translation::Get(SPECIAL_EVENT_BODY_DEFAULT);
    } else if (const ZLXPuzzleModel* puzzle = CurrentPuzzle()) {
        text = puzzle->caption;
    }
    SetCaptionText(text);
}

// Avoids a last line with a single word by moving the word before it down too. The text has to be
// set and its mesh built first, because only the label knows where the lines wrap.
void UIClassicPhrase::SetCaptionText(const std::string& source) {
    engine::ui::Label* label = caption.Get();
    if (!label) return;
    std::string text = source;
    label->SetText(text);
    label->ForceMeshUpdate();
    const int lines = label->lineCount();
    if (lines >= 1 && label->GetLineWordCount(lines - 1) == 1) {
        // Scanning from the end, the first space is passed and the second breaks the line.
        bool passed = false;
        for (std::size_t i = text.size(); i-- > 0;) {
            // If "one two three four" wraps with "four" alone, the space before "four" is passed
            // and the one before "three" becomes the break, giving "one two" and "three four". A
            // text with fewer than two spaces is left as it is.
            if (text[i] != ' ') continue;
            if (!passed) {
                passed = true;
                continue;
            }
            text[i] = '\n';
            break;
        }
    }
    const bool designed = isDesignedPuzzle(text);
    if (designed) text += "\n\n";
    label->SetText(text);
    // The link's active state also tells OnClick_Phrase what a tap means, so it is set both ways
    // with each new caption.
    if (auto* link = linkRoot.Get()) link->SetActive(designed);
}

// Recognises a designer credit by how the caption begins, whatever its case. The tap area and the
// link marker both depend on this test.
bool UIClassicPhrase::isDesignedPuzzle(const std::string& captionText) {
    if (captionText.empty()) return false;
    for (const char* prefix : {"Designed by", "Puzzle designed by", "Event designed by"}) {
        if (StartsWithIgnoringCase(captionText, prefix)) return true;
    }
    return false;
}

// Removes lines and slots, including slots that were built but never put in a line. It may be
// called repeatedly, and on an empty box it does nothing.
void UIClassicPhrase::Clear() {
    if (RectTransform* root = lineRoot.Get()) {
        // The list is copied because taking a child out of its parent changes the parent's own
        // list during the loop.
        const std::vector<engine::GameObject*> children = root->gameObject()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // Out of the layout at once; gone at the end of the frame.
            (*it)->SetActive(false);
            (*it)->SetParent(nullptr, false);
            engine::Destroy(*it);
        }
    }
    for (UIClassicPhraseWord* word : phraseWords_) {
        // A slot with a line goes with that line, as its child. One without a line still hangs
        // under the box and would otherwise be left behind. The slots can still be read here,
        // since destruction waits for the end of the frame.
        if (word && !word->line) {
            word->gameObject()->SetActive(false);
            engine::Destroy(word->gameObject());
        }
    }
    // These are raw pointers, so they must not outlive the frame in which their objects are
    // destroyed.
    phraseWords_.clear();
}

// Leaves the card in the theme's colour with neither heading nor slots, without reading the level.
void UIClassicPhrase::LoadEmpty() {
    Tint();
    if (auto* h = header.Get()) h->SetText("");
    Clear();
}

// --- entrance and visibility -------------------------------------------------------------------------------------

void UIClassicPhrase::EnterWithFade() {
    // An earlier fade is stopped first, or two routines would write the same alpha in turn.
    fade_.Stop();
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    fade_ = StartRoutine(DoFade());
}

engine::Routine UIClassicPhrase::DoFade() {
    float t = 0.0f;
    while (t < enterFadeSeconds) {
        t += engine::Time::deltaTime();
        const float k = std::clamp(t / enterFadeSeconds, 0.0f, 1.0f);
        // The fade starts fast and slows down: halfway through, k is 0.5 and the alpha is already
        // 1 - 0.25 = 0.75.
        if (auto* group = canvasGroup.Get()) group->SetAlpha(1.0f - (1.0f - k) * (1.0f - k));
        co_await engine::NextFrame{};
    }
    // Also covers a fade of zero length, for which the loop never runs and the alpha would stay at
    // the 0 set by EnterWithFade.
    if (auto* group = canvasGroup.Get()) group->SetAlpha(1.0f);
}

// The running fade has to stop first, since its next frame would lower the alpha again.
void UIClassicPhrase::EnterImmediate() {
    fade_.Stop();
    if (auto* group = canvasGroup.Get()) group->SetAlpha(1.0f);
}

void UIClassicPhrase::AnimateEnter() {
    if (auto* clue = clueEnterTween.Get()) clue->Show();
    pop_.Stop();
    pop_ = StartRoutine(DoEnterPop());
}

engine::Routine UIClassicPhrase::DoEnterPop() {
    const float seconds = 0.3f;
    float t = 0.0f;
    while (t < seconds) {
        t += engine::Time::deltaTime();
        const float k = std::clamp(t / seconds, 0.0f, 1.0f);
        // Same easing as the fade, between the starting scale and 1. With a starting scale of 0.9,
        // halfway gives 0.9 + 0.1 * 0.75 = 0.975.
        const float s = enterPopScale + (1.0f - enterPopScale) * (1.0f - (1.0f - k) * (1.0f - k));
        if (auto* root = phraseRoot.Get()) root->SetLocalScale(Vector3(s, s, 1));
        co_await engine::NextFrame{};
    }
    if (auto* root = phraseRoot.Get()) root->SetLocalScale(Vector3(1, 1, 1));
}

// Switches the object that holds all lines. The layout methods read this active state, so hidden
// lines take no height at the next RefreshLayout.
void UIClassicPhrase::ShowLines(bool isActive, bool immediate) {
    RectTransform* content = lineContent.Get();
    if (!content) return;
    content->gameObject()->SetActive(isActive);
    if (immediate) {
        if (auto* tween = lineEnterTween.Get()) tween->Reset(false);
    }
}

void UIClassicPhrase::ShowClueImmediate() {
    if (auto* clue = clueEnterTween.Get()) clue->ShowImmediate();
}

// Shows nothing for an empty caption. The tap area is only switched on here, for a credit; no
// other caption makes the box tappable.
void UIClassicPhrase::ShowCaptionIfAvailable(bool immediate) {
    const engine::ui::Label* label = caption.Get();
    auto* tween = captionTween.Get();
    if (!label || label->text().empty() || !tween) return;
    if (auto* tap = tapArea.Get()) {
        if (isDesignedPuzzle(label->text())) tap->SetActive(true);
    }
    // The caption's group switches its object off when hidden, so the object must be active before
    // the tween can show it.
    tween->gameObject()->SetActive(true);
    if (immediate) {
        tween->ShowImmediate();
    } else {
        tween->Show();
    }
}

void UIClassicPhrase::ShowShareButton() {
    auto* tween = shareTween.Get();
    if (!tween) return;
    tween->gameObject()->SetActive(true);
    tween->Show();
}

// Goes by the text and not by whether the heading is visible, so its band is reserved even before
// the clue has faded in.
bool UIClassicPhrase::hasClue() const {
    const engine::ui::Label* h = header.Get();
    return h && !h->text().empty();
}

bool UIClassicPhrase::isShowingCaption() const {
    const auto* tween = captionTween.Get();
    return tween && tween->isShown();
}

IUIClassicPhraseProgress& UIClassicPhrase::progress() {
    if (UIClassicPhraseProgress* p = progressRow.Get()) return *p;
    return IUIClassicPhrase::progress();
}

void UIClassicPhrase::SetLineEnterDelay(float delay) {
    if (auto* tween = lineEnterTween.Get()) tween->delay = delay;
}

void UIClassicPhrase::PlayLineEnter(bool fromBeginning) {
    auto* tween = lineEnterTween.Get();
    if (!tween) return;
    if (fromBeginning) {
        tween->ResetAndPlay(true);
    } else {
        tween->Play();
    }
}

void UIClassicPhrase::StopLineEnter() {
    auto* tween = lineEnterTween.Get();
    if (!tween) return;
    tween->Stop();
    tween->Reset(true);
}

void UIClassicPhrase::SetClueEnterHeight(float height) {
    if (auto* element = clueEnterLayout.Get()) element->SetPreferredHeight(height);
}

// --- lines --------------------------------------------------------------------------------------------------------

std::vector<UIClassicPhraseLine*> UIClassicPhrase::lines() const {
    std::vector<UIClassicPhraseLine*> out;
    if (const RectTransform* root = lineRoot.Get()) {
        for (engine::GameObject* child : root->gameObject()->children()) {
            if (auto* line = child->GetComponent<UIClassicPhraseLine>()) out.push_back(line);
        }
    }
    return out;
}

// Builds the slots and looks for the fewest lines, at the largest scale, that fit the width. It
// spreads over several frames, so the lines are not ready when the call returns; they are finished
// when the routine ends.
engine::Routine UIClassicPhrase::GenerateLines() {
    Clear();
    lineCount_ = 0;
    if (auto* tween = lineEnterTween.Get()) tween->Stop();
    // The lines must be active to be measured, so they are made transparent rather than switched
    // off.
    if (auto* group = lineCanvasGroup.Get()) group->SetAlpha(0.0f);
    ShowLines(true, false);
    co_await engine::NextFrame{};
    const AppConfig::PhraseConfig settings = AppConfig::Get().phrase;
    co_await engine::NextFrame{};

    RectTransform* root = lineRoot.Get();
    if (!root) co_return;
    const RectTransform* zone = lineSafezone.Get();
    // The width is read only after the frames waited above, with the lines active. Without a safe
    // zone the line root's own width is the limit.
    const float limit = zone ? zone->rect().width : root->rect().width;
    for (const std::string& text : loadedWords_) {
        // Each slot starts as a child of the box itself and moves into a line below. Slots go into
        // the list in phrase order, which GetNextUnclaimed and the split depend on.
        UIClassicPhraseWord* word = UIClassicPhraseWord::Build(gameObject(), style);
        word->phrase = this;
        word->Load(text);
        phraseWords_.push_back(word);
    }
    // At least one line is made whatever the setting says, because the fitting below uses the
    // first line without a test.
    const int maxLines = std::max(1, settings.maxLines);
    std::vector<UIClassicPhraseLine*> made;
    for (int i = 0; i < maxLines; ++i) {
        UIClassicPhraseLine* line = UIClassicPhraseLine::Build(root->gameObject(), style.wordSpacing);
        line->gameObject()->SetName("Line" + std::to_string(i));
        line->gameObject()->SetActive(false);
        made.push_back(line);
    }
    bool fitted = false;
    // For each number of lines the scale goes from its upper limit down to its minimum before
    // another line is allowed. If nothing fits, the last arrangement tried stays in place.
    for (int n = 1; n <= maxLines && !fitted; ++n) {
        auto [scale, minimum] = settings.GetScaleLimits(n);
        for (int attempt = 1; scale >= minimum && static_cast<float>(attempt) <= settings.maxScaleAttempts; ++attempt) {
            for (UIClassicPhraseLine* line : made) {
                // All lines are active while measuring, including those switched off when made.
                // The unused ones are switched off again after the fitting.
                line->gameObject()->SetActive(true);
                line->transform()->SetLocalScale(Vector3(scale, scale, 1));
            }
            // Each attempt first gathers all words in the first line, so that the split works on
            // the whole phrase and not on what the last attempt left there.
            for (UIClassicPhraseWord* word : phraseWords_) made[0]->SetWordOwner(*word);
            made[0]->Rebuild();
            const auto groups = made[0]->Split(n);
            // Group 0 is already in the first line, so the moves begin at 1. The second bound
            // guards against more groups than there are lines.
            for (std::size_t k = 1; k < groups.size() && k < made.size(); ++k) {
                for (UIClassicPhraseWord* word : groups[k]) made[k]->SetWordOwner(*word);
            }
            for (UIClassicPhraseLine* line : made) line->Rebuild();
            fitted = std::none_of(made.begin(), made.end(),
                                  [limit](const UIClassicPhraseLine* l) { return l->GetScaledWidth() > limit; });
            if (fitted) break;
            // With limits of 1 and 0.7 and a divisor of 1.25 the scales tried are 1 and 0.8; the
            // next, 0.64, is below the minimum and ends this number of lines. The attempt limit
            // ends the loop even if the scale does not fall.
            scale /= settings.scaleAdjust;
        }
    }
    lineCount_ = 0;
    for (UIClassicPhraseLine* line : made) {
        const bool used = !line->words.empty();
        line->gameObject()->SetActive(used);
        if (used) ++lineCount_;
    }
    // The layout still reflects the last attempt with all lines active, so it is rebuilt now that
    // the spare ones are off.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    co_await engine::NextFrame{};
    if (auto* group = lineCanvasGroup.Get()) group->SetAlpha(1.0f);
    // The line root is opaque again, but its parent is switched off, so the words appear only when
    // ShowLines turns it on and the enter tween can run.
    if (auto* content = lineContent.Get()) content->gameObject()->SetActive(false);
}

// --- layout -------------------------------------------------------------------------------------------------------

void UIClassicPhrase::PlaceTop(RectTransform* rect, float y) const {
    if (!rect) return;
    rect->SetAnchoredPosition(Vector2(rect->anchoredPosition().x, -y));
}

float UIClassicPhrase::GetClueHeight() const {
    const RectTransform* clue = clueRoot.Get();
    return clue ? std::abs(clue->rect().height) : 0.0f;
}

// With `scaled` set, the height is that of the phrase after its growth for the results: 100
// becomes 110 at an end scale of 1.1. It counts the tween's target, so room can be made before the
// growth starts.
float UIClassicPhrase::GetPhraseHeight(bool scaled) const {
    RectTransform* root = lineRoot.Get();
    if (!root) return 0.0f;
    // Words or lines may have changed in this same frame, and the preferred height would still be
    // the old one without a rebuild.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    float height = engine::ui::LayoutUtility::GetPreferredHeight(*root);
    if (scaled) {
        if (const auto* grow = lineResultsGrow.Get()) height *= grow->GetTween().to.y;
    }
    return height;
}

float UIClassicPhrase::GetCaptionHeight() const {
    // A caption that is not showing has no height, although its text may already be loaded.
    if (!isShowingCaption()) return 0.0f;
    const engine::ui::Label* label = caption.Get();
    const auto* tween = captionTween.Get();
    const auto* group = tween ? tween->GetComponent<engine::ui::VerticalLayoutGroup>() : nullptr;
    const float pad = group ? static_cast<float>(group->padding.top + group->padding.bottom) : 0.0f;
    return (label ? label->GetPreferredHeight() : 0.0f) + pad;
}

// Stacks heading, lines and caption from the top with `padding` before each. With padding 20, a
// heading of 40 and lines of 100, they start at 20, 80 and 200. The order matters, as each part
// starts where the last one ended.
void UIClassicPhrase::RefreshLayout(float padding, bool footerPadding, bool scalePhrase, bool resizeRect) {
    // Kept as the starting point for the next AnimatePadding, so an animation cut short is
    // continued from where it stood.
    currPadding_ = padding;
    float y = 0.0f;
    if (hasClue()) {
        PlaceTop(clueRoot.Get(), padding);
        y = padding + GetClueHeight();
    }
    RectTransform* content = lineContent.Get();
    if (content && content->gameObject()->activeSelf()) {
        y += padding;
        PlaceTop(content, y);
        const float height = GetPhraseHeight(scalePhrase);
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
        y += height;
    }
    if (isShowingCaption()) {
        if (auto* tween = captionTween.Get()) {
            auto* rect = dynamic_cast<RectTransform*>(tween->transform());
            PlaceTop(rect, y + padding);
            if (rect) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, GetCaptionHeight());
        }
    }
    // Done last, as the needed size depends on the same parts; the padding animation passes false
    // and leaves the rectangles alone.
    if (resizeRect) ResizeRect(currPadding_, footerPadding, scalePhrase);
}

float UIClassicPhrase::GetSizeWithPadding(float padding, bool phraseScaled) {
    float height = padding;
    if (hasClue()) height = GetClueHeight() + 2.0f * padding;
    const RectTransform* content = lineContent.Get();
    if (content && content->gameObject()->activeSelf()) height += GetPhraseHeight(phraseScaled) + padding;
    if (isShowingCaption()) height += GetCaptionHeight() + padding;
    return height;
}

// Converts lengths of this canvas to those of the safe zone's canvas. At scale factors 2 here and
// 1 there, one unit is two pixels and so two units there. A missing canvas or a factor of zero
// gives 1, which also avoids a division by zero.
float UIClassicPhrase::SafeZoneUnitsPerUnit() const {
    const RectTransform* zone = puzzleSafezone.Get();
    const auto* own = gameObject()->GetComponentInParent<engine::ui::Canvas>(true);
    const auto* theirs = zone ? zone->gameObject()->GetComponentInParent<engine::ui::Canvas>(true) : nullptr;
    if (!own || !theirs) return 1.0f;
    const float ownScale = own->rootCanvas()->scaleFactor();
    const float theirScale = theirs->rootCanvas()->scaleFactor();
    return ownScale > 0 && theirScale > 0 ? ownScale / theirScale : 1.0f;
}

// Keeps the rectangles as they were before the first resize. ResizeRect works from these, so
// repeated calls give the same result instead of growing the box further each time.
void UIClassicPhrase::RecordDefaults() {
    RectTransform* root = phraseRoot.Get();
    RectTransform* zone = puzzleSafezone.Get();
    const Vector2 canvasSize = CanvasSize(*this);
    if (!hasDefaultRectValues_) {
        phrasePosition_ = root ? root->anchoredPosition() : Vector2();
        phraseSizeDelta_ = root ? root->sizeDelta() : Vector2();
        safeZonePosition_ = zone ? zone->anchoredPosition() : Vector2();
        safeZoneSizeDelta_ = zone ? zone->sizeDelta() : Vector2();
        hasDefaultRectValues_ = true;
    } else if (canvasSize != defaultsCanvasSize_) {
        // The window was resized: a rectangle that someone else laid out anew since our last resize brings its new
        // defaults; one that still holds what we set keeps the old ones.
        if (root && (root->anchoredPosition() != setPhrasePosition_ || root->sizeDelta() != setPhraseSizeDelta_)) {
            phrasePosition_ = root->anchoredPosition();
            phraseSizeDelta_ = root->sizeDelta();
        }
        if (zone && (zone->anchoredPosition() != setSafeZonePosition_ || zone->sizeDelta() != setSafeZoneSizeDelta_)) {
            safeZonePosition_ = zone->anchoredPosition();
            safeZoneSizeDelta_ = zone->sizeDelta();
        }
    }
    defaultsCanvasSize_ = canvasSize;
}

// Fits the box to its contents and takes the difference from the puzzle's safe zone. Contents
// smaller than the default give a negative growth, which shrinks the box and gives the zone more
// room.
void UIClassicPhrase::ResizeRect(float padding, bool showFooter, bool scalePhrase) {
    RecordDefaults();
    RectTransform* root = phraseRoot.Get();
    if (!root) return;
    const float defaultHeight = root->parentRectTransform() ? root->parentRectTransform()->rect().height : 0.0f;
    // The default height is the box's own at its default size delta.
    const float baseHeight = defaultHeight + phraseSizeDelta_.y;
    // With an outer height of 200, a default delta of -20 and contents of 250, the base is 180 and
    // the growth 70. The new delta is 50, which makes the box 200 + 50 = 250 high.
    const float growth = GetSizeWithPadding(padding, scalePhrase) - baseHeight;
    setPhraseSizeDelta_ = Vector2(phraseSizeDelta_.x, phraseSizeDelta_.y + growth);
    // Moving down by half the growth holds the top edge in place when the pivot is centred, so the
    // box grows downwards only.
    setPhrasePosition_ = Vector2(phrasePosition_.x, phrasePosition_.y - growth * 0.5f);
    root->SetSizeDelta(setPhraseSizeDelta_);
    root->SetAnchoredPosition(setPhrasePosition_);
    RectTransform* zone = puzzleSafezone.Get();
    if (!zone) return;
    const float units = SafeZoneUnitsPerUnit();
    const float shrink = growth + SAFE_AREA_PADDING;
    // The footer reduces the zone's height but does not enter into its shift, which follows the
    // box's growth and the fixed padding alone.
    const float taken = showFooter ? shrink + FOOTER_HEIGHT : shrink;
    setSafeZoneSizeDelta_ = Vector2(safeZoneSizeDelta_.x, safeZoneSizeDelta_.y - taken * units);
    setSafeZonePosition_ = Vector2(safeZonePosition_.x, safeZonePosition_.y - shrink * 0.5f * units);
    zone->SetSizeDelta(setSafeZoneSizeDelta_);
    zone->SetAnchoredPosition(setSafeZonePosition_);
}

void UIClassicPhrase::AnimatePadding(float toPadding, bool showFooter, bool scalePhrase, float duration,
                                     const engine::AnimationCurve& curve) {
    // Only one padding animation may run, since each one rewrites the positions and currPadding_
    // every frame.
    padding_.Stop();
    padding_ = StartRoutine(DoAnimatePadding(toPadding, showFooter, scalePhrase, duration, curve));
}

engine::Routine UIClassicPhrase::DoAnimatePadding(float toPadding, bool showFooter, bool scalePhrase, float duration,
                                                  engine::AnimationCurve curve) {
    // Read once, because RefreshLayout overwrites currPadding_ on every step; reading it in the
    // loop would distort the curve.
    const float start = currPadding_;
    float t = 0.0f;
    while (t < duration) {
        t += engine::Time::deltaTime();
        // The curve's result is clamped as well, so a curve that overshoots does not carry the
        // padding past its target.
        const float k = std::clamp(curve.Evaluate(std::clamp(t / duration, 0.0f, 1.0f)), 0.0f, 1.0f);
        RefreshLayout(start + (toPadding - start) * k, showFooter, scalePhrase, false);
        co_await engine::NextFrame{};
    }
    // However short the animation, the layout ends at its target padding (one of no length would not move at all).
    if (duration <= 0.0f) RefreshLayout(toPadding, showFooter, scalePhrase, false);
}

// --- slots --------------------------------------------------------------------------------------------------------

std::vector<IUIClassicPhraseWord*> UIClassicPhrase::phraseWords() {
    // Hands out a copy of the list, in phrase order. The slots themselves still belong to the
    // scene, and the pointers are of no use after the next Clear.
    return {phraseWords_.begin(), phraseWords_.end()};
}

// The share of solved slots from 0 to 1: 2 of 4 give 0.5. A box without slots answers 0, which
// also avoids dividing by zero.
float UIClassicPhrase::GetProgress() const {
    if (phraseWords_.empty()) return 0.0f;
    const auto solved = std::count_if(phraseWords_.begin(), phraseWords_.end(),
                                      [](const UIClassicPhraseWord* w) { return w && w->isSolved(); });
    return static_cast<float>(solved) / static_cast<float>(phraseWords_.size());
}

bool UIClassicPhrase::hasAvailableHint() const {
    return std::any_of(phraseWords_.begin(), phraseWords_.end(),
                       [](const UIClassicPhraseWord* w) { return w && !w->isSolved(); });
}

IUIClassicPhraseWord* UIClassicPhrase::GetTokenWord() {
    // The cast picks the const overload, which does the search; without it this method would call
    // itself without end.
    return static_cast<const UIClassicPhrase*>(this)->GetTokenWord();
}

std::optional<engine::Vector2> UIClassicPhrase::LineSafezoneScreenPoint() const {
    engine::ui::RectTransform* zone = lineSafezone.Get();
    if (!zone) return std::nullopt;
    // The box lives on an overlay canvas: world points are screen pixels.
    const auto corners = zone->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 400) and (500,
    // 600) give (300, 500).
    return engine::Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
}

// Neither call moves the remaining parts, so RefreshLayout is needed afterwards to close the gap
// left by hidden lines and make room for the caption.
void UIClassicPhrase::ShowResults(bool moveClueHeader) {
    ShowCaptionIfAvailable(false);
    if (moveClueHeader) ShowLines(false, false);
}

UIClassicPhraseWord* UIClassicPhrase::GetTokenWord() const {
    for (UIClassicPhraseWord* word : phraseWords_) {
        if (word && word->isTokenWord()) return word;
    }
    return nullptr;
}

// Finds a slot for a found word and claims it in the same step. If a phrase holds the same word
// twice, the first call returns the first slot and the second call the next; a third returns null.
// The comparison is exact, including case.
IUIClassicPhraseWord* UIClassicPhrase::GetNextUnclaimed(const std::string& wordText) {
    for (UIClassicPhraseWord* word : phraseWords_) {
        if (word && !word->isClaimed() && word->wordText() == wordText) {
            word->MarkClaimed();
            return word;
        }
    }
    return nullptr;
}

void UIClassicPhrase::ShareSheetSolvePhraseImmediate() {
    for (UIClassicPhraseWord* word : phraseWords_) {
        // Slots already solved are skipped, so they keep the state they were solved with, such as
        // being the token word.
        if (word && !word->isSolved()) word->SetSolved(true, false, false);
    }
}

void UIClassicPhrase::DebugSolvePhraseImmediate() {
    // Without a result in the level context there is no token word to ask about.
    const LevelContext& level = LevelContext::current();
    const ZLXPhraseModel* solved = level.result ? level.result->phrase : nullptr;
    for (UIClassicPhraseWord* word : phraseWords_) {
        if (!word || word->isSolved()) continue;
        // Asked again for every slot, so a token word that is already there, or was marked earlier
        // in this loop, prevents a second one.
        const bool token = !GetTokenWord() && solved && solved->isTokenWord(word->wordText());
        word->SetSolved(true, token, false);
    }
    for (UIClassicPhraseWord* word : phraseWords_) {
        if (!word) continue;
        // Runs over all slots, including those solved before this call, so the whole phrase glows
        // together.
        if (auto* glow = word->collectGlow.Get()) glow->ResetAndPlay(true);
    }
}

void UIClassicPhrase::OnClick_Phrase() {
    // A designer link comes first and ends the tap, so the share event is raised only for a
    // caption without a credit and while the share button is shown.
    if (const engine::GameObject* link = linkRoot.Get(); link && link->activeSelf()) {
        platform::OpenUrl(URLs::DESIGN_A_PUZZLE());
        return;
    }
    if (const auto* share = shareTween.Get(); share && share->isShown()) onShareTapped.Raise();
}

}  // namespace zelto::inline ui
