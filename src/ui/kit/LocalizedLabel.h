#pragma once
// A translated label: shows a text key's text of the active locale (or of
// `overrideLocaleCode`), a formatted text filled with arguments, or a literal
// text, on the Label of its own object (its main text). Right-to-left texts
// are fixed for drawing and flagged; the locale's font is applied to the main
// text and its child labels; when the gameplay language needs an operating
// system font the main text is hidden and `systemText`, drawn with that font,
// mirrors it every frame.
//
// It follows the translation table: while enabled it refreshes whenever the
// table raises onTranslationRefresh, and at once when enabled after the
// table is ready. As a layout element it answers for whichever text is shown,
// one priority above the main text.

#include <optional>
#include <string>
#include <vector>

#include "content/CompositeFormat.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Label.h"

namespace zelto::inline ui {

class LocalizedLabel : public engine::Component, public engine::ui::ILayoutElement {
public:
    // Translation key; empty shows the literal `text`.
    std::string key;
    // When set, the key's text is a pattern filled with these.
    std::optional<FormatArgs> args;
    // The literal text; at wake-up it takes the main text's designer text.
    std::string text;
    // When not empty, the locale of the key's plain text and of the font.
    std::string overrideLocaleCode;
    // Drawn with the operating-system font instead of the main text when the
    // gameplay language needs one; optional.
    engine::Weak<engine::ui::Label> systemText;
    // Further texts mirroring this one (same text, direction and font).
    std::vector<engine::Weak<engine::ui::Label>> childLabels;
    bool preserveNumbers = true;
    bool farsi = false;
    bool fixTags = true;

    void SetText(const std::string& literal);
    void SetKey(const std::string& textKey);
    void SetKeyFormat(const std::string& textKey, const FormatArgs& formatArgs);
    // The main text's string as drawn (after right-to-left fixing).
    std::string GetText();
    void SetColor(engine::Color colour);
    // Text, font and operating-system font, in that order.
    void Refresh();

    engine::ui::Label* mainText() const { return mainText_.Get(); }

    // --- layout element ---------------------------------------------------
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override;
    int layoutPriority() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void WakeUp();
    void RefreshText();
    void RefreshFont();
    void RefreshSystemFont();
    std::string Locale() const;
    // The label the layout values come from: the OS-font text while it is
    // shown, else the main text; null without a main text.
    engine::ui::Label* LayoutSource() const;

    bool awake_ = false;
    engine::Weak<engine::ui::Label> mainText_;
    engine::Subscription refreshSubscription_;
};

}  // namespace zelto::inline ui
