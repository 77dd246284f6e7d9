/*
 * Derives the colours of the in-game interface from a theme, starting from a light or dark base
 * and leaving the sizes at their defaults.
 */
#include "ui/game/UIGameStyle.h"

#include "engine/render/RendererComponent.h"
#include "ui/kit/ThemeData.h"

namespace zelto::inline ui {

namespace {

engine::Rgba8 Bytes(const engine::Color& c) {
    return engine::ToRgba8(c);
}

}  // namespace

// Fields not set here, such as onPrimary and marker, keep their light values.
UIGameStyle UIGameStyle::Dark() {
    UIGameStyle s;
    s.ink = {236, 238, 248};
    s.muted = {168, 174, 198};
    s.panel = {34, 38, 60};
    s.panelBorder = {54, 60, 88};
    s.shadow = {0, 0, 0, 140};
    s.primary = {110, 136, 240};
    s.dim = {0, 0, 6, 170};
    return s;
}

UIGameStyle UIGameStyle::ForTheme(const ThemeData* theme) {
    if (!theme) return Light();
    UIGameStyle s = theme->isDark ? Dark() : Light();
    // A theme without a primary colour of its own keeps the house's.
    if (theme->primaryColour != engine::Color::white()) s.primary = Bytes(theme->primaryColour);
    // Accent and herring are copied even when white, unlike the primary.
    s.accent = Bytes(theme->accent);
    s.herring = Bytes(theme->herring);
    return s;
}

}  // namespace zelto::inline ui
