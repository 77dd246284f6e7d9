#pragma once
// Keeps the UI's layouts up to date. A change to something a layout depends
// on marks its layout root dirty: the topmost rectangle of the unbroken chain
// of layout groups above the changed one (or the changed rectangle itself
// when it has a layout controller). Dirty layouts are rebuilt once per frame
// before the canvases draw (and on Canvas::ForceUpdateCanvases); a layout
// that nothing marked is not touched.
//
// A rebuild runs, per axis with the width first: every enabled layout
// element computes its sizes from the leaves up, then every enabled layout
// controller sets rectangles from the root down (self controllers such as
// size fitters before the groups on the same object).
//
// The layout components (groups, fitters, LayoutElement) mark themselves
// when they are enabled or disabled and, checked at each pass, when one of
// their settings or the set of their group's children has changed. Labels
// mark their layout when their text or rectangle changes; code that changes
// other inputs (a sprite, a font size) calls MarkLayoutForRebuild.

#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the layout of `rect` and below at once, dirty or not.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds every dirty layout now (after checking the layout components
    // for changed settings).
    static void PerformPendingRebuilds();
    static bool isRebuilding() { return rebuilding_; }
    static bool hasPendingRebuilds();
    // Layout roots rebuilt since the program started; for tests and
    // diagnostics.
    static int rebuildCount() { return rebuildCount_; }

private:
    static void Rebuild(RectTransform& root);
    // Takes the layout components' settings as they are after a rebuild,
    // so what the rebuild itself set is not seen as a change.
    static void SnapshotSettings();
    static inline const RectTransform* currentRoot_ = nullptr;
    static inline bool rebuilding_ = false;
    static inline int rebuildCount_ = 0;
};

// The base of the layout components: marks its layout when it is enabled,
// disabled or moved, and when its settings (LayoutSignature) change.
class LayoutBehaviour : public UIBehaviour {
public:
    // Marks the layout this component belongs to for a rebuild.
    virtual void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    // The settings a change of which needs a new layout.
    virtual std::vector<float> LayoutSignature() const = 0;
    // Compares the settings with those last seen; marks the layout on a
    // change. Groups compare their children too.
    virtual void PollLayoutChanges();

private:
    friend class LayoutRebuilder;
    std::vector<float> lastSignature_;
};

}  // namespace engine::ui
