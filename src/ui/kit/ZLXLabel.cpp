/*
 * Paints the label from the active theme. The subscription lasts only while the component is
 * enabled, because its callback holds a plain this; OnEnable paints once itself to catch a theme
 * change missed meanwhile. Without a theme or label, Refresh changes nothing.
 */
#include "ui/kit/ZLXLabel.h"

#include "shell/ports/IThemeManager.h"
#include "ui/kit/ThemeData.h"
#include "utility/Services.h"

namespace zelto::inline ui {

void ZLXLabel::Awake() {
    label = GetComponent<engine::ui::Label>();
}

void ZLXLabel::OnEnable() {
    themeSubscription_ =
        Services::Get<IThemeManager>().onThemeChange().Subscribe([this](const ThemeData*) { Refresh(); });
    Refresh();
}

void ZLXLabel::OnDisable() {
    themeSubscription_.Reset();
}

void ZLXLabel::Refresh() {
    if (!applyTheme) return;
    const ThemeData* theme = Services::Get<IThemeManager>().activeTheme();
    engine::ui::Label* text = label.Get();
    if (!theme || !text) return;
    text->SetColor(theme->isDark ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
}

}  // namespace zelto::inline ui
