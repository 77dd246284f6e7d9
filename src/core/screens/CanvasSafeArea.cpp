/*
 * Works out the safe rectangle and pushes it to the registered anchors. Awake stores a baseline of
 * orientation, resolution and area; Update compares each frame with it and calls Apply when
 * something differs. Anchors are held through weak references, so one that dies without
 * deregistering is skipped.
 */
#include "core/screens/CanvasSafeArea.h"

#include <algorithm>

#include "core/screens/SafeAreaAnchor.h"
#include "engine/render/Screen.h"

namespace Tarnwick::ZeltoCore {

engine::Rect CanvasSafeArea::SafeAreaProfile::safeArea() const {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // A profile without a size would divide by zero below, so the whole screen counts as safe.
    if (width <= 0.0f || height <= 0.0f) return engine::Rect(0, 0, w, h);
    // Margins become fractions of the profile, then pixels of the screen. The iPhoneXPortrait
    // values on a 750 by 1624 screen give y = 34 / 812 * 1624 = 68 and height = 734 / 812 * 1624 =
    // 1468.
    return engine::Rect(left / width * w, bottom / height * h, (width - (left + right)) / width * w,
                        (height - (top + bottom)) / height * h);
}

CanvasSafeArea::ScreenOrientation CanvasSafeArea::CurrentOrientation() {
    return engine::Screen::portrait() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

const CanvasSafeArea::SafeAreaProfile* CanvasSafeArea::GetDebugProfile() const {
    switch (debugProfile) {
        case DebugProfile::None:
            return nullptr;
        case DebugProfile::Custom:
            return &customProfile;
        case DebugProfile::iPhoneXPortrait:
            return &iPhoneXPortrait;
        case DebugProfile::iPhoneXLandscape:
            return &iPhoneXLandscape;
        case DebugProfile::iPadPro11InchPortrait:
            return &iPadPro11InchPortrait;
        case DebugProfile::iPadPro11InchLandscape:
            return &iPadPro11InchLandscape;
        case DebugProfile::iPadPro12_9InchPortrait:
            return &iPadPro12_9InchPortrait;
        case DebugProfile::iPadPro12_9InchLandscape:
            return &iPadPro12_9InchLandscape;
    }
    // Reached only when debugProfile holds a value outside the enum; the device's own area then
    // applies.
    return nullptr;
}

engine::Rect CanvasSafeArea::CurrentSafeArea() const {
    const SafeAreaProfile* profile = GetDebugProfile();
    return profile ? profile->safeArea() : engine::Screen::safeArea();
}

std::vector<SafeAreaAnchor*> CanvasSafeArea::anchors() const {
    // Callers get a separate list, so an Apply that registers or deregisters an anchor does not
    // invalidate the loop in Update. The raw pointers are for immediate use, not for keeping.
    std::vector<SafeAreaAnchor*> live;
    for (const auto& anchor : anchors_) {
        if (SafeAreaAnchor* a = anchor.Get()) live.push_back(a);
    }
    return live;
}

void CanvasSafeArea::RegisterSafeArea(SafeAreaAnchor* anchor) {
    if (!anchor) return;
    // Duplicates are not filtered: an anchor registered twice is applied twice per change, and one
    // deregistration removes both entries.
    anchors_.push_back(anchor);
    anchor->Apply(*this, CurrentSafeArea());
}

void CanvasSafeArea::DeregisterSafeArea(SafeAreaAnchor* anchor) {
    // Entries of dead anchors are swept out on the same pass; a null argument does only that.
    std::erase_if(anchors_,
                  [anchor](const engine::Weak<SafeAreaAnchor>& a) { return !a.IsAlive() || a.Get() == anchor; });
}

void CanvasSafeArea::Awake() {
    lastOrientation = CurrentOrientation();
    lastResolution =
        engine::Vector2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    // This is the device's area even when a debug profile is chosen, so the first Update sees a
    // differing profile area as a change and re-applies the anchors.
    lastSafeArea = engine::Screen::safeArea();
    customProfile.width = lastResolution.x;
    customProfile.height = lastResolution.y;
}

void CanvasSafeArea::Update() {
    const ScreenOrientation orientation = CurrentOrientation();
    const engine::Vector2 resolution(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()));
    const engine::Rect safeArea = CurrentSafeArea();

    bool orientationChanged = false;
    if (orientation != lastOrientation) {
        lastOrientation = orientation;
        lastResolution = resolution;
        orientationChanged = true;
    }
    bool safeAreaChanged = false;
    if (safeArea.x != lastSafeArea.x || safeArea.y != lastSafeArea.y || safeArea.width != lastSafeArea.width ||
        safeArea.height != lastSafeArea.height) {
        lastSafeArea = safeArea;
        safeAreaChanged = true;
    }
    bool resolutionChanged = false;
    if (resolution.x != lastResolution.x || resolution.y != lastResolution.y) {
        lastResolution = resolution;
        customProfile.width = resolution.x;
        customProfile.height = resolution.y;
        resolutionChanged = true;
    }
    if (orientationChanged || safeAreaChanged || resolutionChanged) {
        for (SafeAreaAnchor* anchor : anchors()) anchor->Apply(*this, safeArea);
    }
}

}  // namespace Tarnwick::ZeltoCore
