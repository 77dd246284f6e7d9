/*
 * Keeps a label's text, font and direction in step with the active translation. The setters store
 * either a literal or a key and then call RefreshText; a translation refresh redoes text, font and
 * system font together. When the locale calls for a system font, a second label replaces the main
 * one on screen and LateUpdate mirrors the main label into it. Layout queries go to whichever of
 * the two is showing.
 */
#include "ui/kit/LocalizedLabel.h"

#include <climits>
#include <cmath>

#include "content/Translation.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "ui/kit/RightToLeftFixer.h"

namespace zelto::inline ui {

using engine::ui::Label;

// Takes the label's own text as the initial literal, once. The setters call this first because a
// later Awake would otherwise overwrite the text they had just stored.
void LocalizedLabel::WakeUp() {
    if (awake_) return;
    awake_ = true;
    mainText_ = GetComponent<Label>();
    if (Label* main = mainText_.Get()) text = main->text();
}

void LocalizedLabel::Awake() {
    WakeUp();
}

void LocalizedLabel::OnEnable() {
    WakeUp();
    // The callback holds a bare this, so OnDisable has to drop the subscription.
    refreshSubscription_ = Translation::onTranslationRefresh.Subscribe([this] { Refresh(); });
    if (!mainText_.Get()) mainText_ = GetComponent<Label>();
    // Before the table is ready the label is left as it is; the refresh event brings the text
    // later.
    if (Translation::isInit()) Refresh();
}

void LocalizedLabel::OnDisable() {
    refreshSubscription_.Reset();
}

void LocalizedLabel::SetText(const std::string& literal) {
    WakeUp();
    // A key takes precedence over text in RefreshText, so the literal would not show unless the
    // key is cleared.
    key.clear();
    args.reset();
    text = literal;
    RefreshText();
}

void LocalizedLabel::SetKey(const std::string& textKey) {
    WakeUp();
    key = textKey;
    // Arguments left from an earlier SetKeyFormat would make RefreshText treat the new key's text
    // as a pattern.
    args.reset();
    text.clear();
    RefreshText();
}

void LocalizedLabel::SetKeyFormat(const std::string& textKey, const FormatArgs& formatArgs) {
    WakeUp();
    key = textKey;
    args = formatArgs;
    text.clear();
    RefreshText();
}

std::string LocalizedLabel::GetText() {
    WakeUp();
    Label* main = mainText_.Get();
    return main ? main->text() : std::string();
}

void LocalizedLabel::SetColor(engine::Color colour) {
    WakeUp();
    if (Label* main = mainText_.Get()) main->SetColor(colour);
}

void LocalizedLabel::Refresh() {
    WakeUp();
    // The system font step comes last because it copies size and colour from the main label.
    RefreshText();
    RefreshFont();
    RefreshSystemFont();
}

std::string LocalizedLabel::Locale() const {
    return overrideLocaleCode.empty() ? Translation::activeLocale() : overrideLocaleCode;
}

void LocalizedLabel::RefreshText() {
    Label* main = mainText_.Get();
    std::string source = text;
    if (!key.empty()) {
        // A formatted text is always of the active locale.
        source = args ? Translation::GetFormatWithLocale(std::nullopt, key, *args) : Translation::Get(key, Locale());
    }
    if (!main) return;

    const bool rightToLeft = RightToLeftFixer::IsRightToLeft(source);
    main->isRightToLeftText = rightToLeft;
    if (rightToLeft) {
        const std::string fixed = RightToLeftFixer::Fix(source, fixTags, preserveNumbers, farsi);
        // Reverses decoded characters and not bytes, which would break multi-byte UTF-8 sequences;
        // fixTags is passed to both steps so they treat tags alike.
        main->SetText(engine::EncodeUtf8(RightToLeftFixer::Reverse(engine::DecodeUtf8(fixed), fixTags)));
    } else {
        main->SetText(source);
    }
    for (const auto& child : childLabels) {
        if (Label* label = child.Get()) {
            label->isRightToLeftText = rightToLeft;
            label->SetText(source);
        }
    }
}

void LocalizedLabel::RefreshFont() {
    Label* main = mainText_.Get();
    if (!main) return;
    const std::string asset = Translation::GetLocaleTextFont(Locale());
    // A locale with no font of its own gets a default FontFamily, which also clears the font of
    // the previous locale.
    main->font = asset.empty() ? engine::FontFamily{} : engine::FontLibrary::Family(asset);
    main->SetLayoutDirty();
    for (const auto& child : childLabels) {
        if (Label* label = child.Get()) {
            label->font = main->font;
            label->SetLayoutDirty();
        }
    }
}

void LocalizedLabel::RefreshSystemFont() {
    Label* main = mainText_.Get();
    Label* system = systemText.Get();
    if (!main || !system) return;
    const bool use = Translation::UseSystemFont();
    // Disables just the main label component, not its object, so this component keeps running and
    // the main label still holds the text to mirror.
    main->SetEnabled(!use);
    system->gameObject()->SetActive(use);
    if (!use) return;
    if (const auto info = Translation::GetSystemFont()) {
        system->font = engine::FontLibrary::Family(info->font);
        system->bold = info->fontStyle.find("Bold") != std::string::npos;
    }
    // Drops the fraction, so 24.7 becomes 24; the maximum is set to the same value to keep the
    // size from growing past it.
    const float size = std::trunc(main->fontSize);
    system->fontSize = size;
    system->fontSizeMax = size;
    system->SetColor(main->color());
    system->SetLayoutDirty();
}

// Other code may change the main label directly, so text and colour are compared each frame while
// the system label is visible.
void LocalizedLabel::LateUpdate() {
    Label* main = mainText_.Get();
    Label* system = systemText.Get();
    if (!main || !system || !system->gameObject()->activeInHierarchy()) return;
    if (system->text() != main->text()) system->SetText(main->text());
    const engine::Color a = system->color();
    const engine::Color b = main->color();
    const float d =
        (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
    // Compares the squared distance, so the threshold is a difference of 0.00001; a change of
    // 0.001 in one channel gives 0.000001 and is copied, while rounding noise is not.
    if (d >= 1e-10f) system->SetColor(b);
}

// Picks the label on screen, so the layout reserves room for the font in use and not for the
// hidden label's.
Label* LocalizedLabel::LayoutSource() const {
    Label* system = systemText.Get();
    if (system && system->gameObject()->activeInHierarchy()) return system;
    return mainText_.Get();
}

void LocalizedLabel::CalculateLayoutInputHorizontal() {
    if (Label* source = LayoutSource()) source->CalculateLayoutInputHorizontal();
}
void LocalizedLabel::CalculateLayoutInputVertical() {
    if (Label* source = LayoutSource()) source->CalculateLayoutInputVertical();
}
float LocalizedLabel::minWidth() const {
    const Label* source = LayoutSource();
    // With no label to measure, this and the other size queries report zero.
    return source ? source->minWidth() : 0.0f;
}
float LocalizedLabel::preferredWidth() const {
    const Label* source = LayoutSource();
    return source ? source->preferredWidth() : 0.0f;
}
float LocalizedLabel::flexibleWidth() const {
    const Label* source = LayoutSource();
    return source ? source->flexibleWidth() : 0.0f;
}
float LocalizedLabel::minHeight() const {
    const Label* source = LayoutSource();
    return source ? source->minHeight() : 0.0f;
}
float LocalizedLabel::preferredHeight() const {
    const Label* source = LayoutSource();
    return source ? source->preferredHeight() : 0.0f;
}
float LocalizedLabel::flexibleHeight() const {
    const Label* source = LayoutSource();
    return source ? source->flexibleHeight() : 0.0f;
}
int LocalizedLabel::layoutPriority() const {
    const Label* main = mainText_.Get();
    // One above the main label on the same object, so the layout prefers these sizes to the
    // label's own; with no label, INT_MIN yields to any other source.
    return main ? main->layoutPriority() + 1 : INT_MIN;
}

}  // namespace zelto::inline ui
