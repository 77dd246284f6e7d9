/*
 * Turns an object's rectangle into a screen point for the fixture's point tap, and tallies
 * recorded sounds.
 */
#include "ui/PopupsFixture.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

using namespace zelto;

namespace uitest {

void PopupsTest::Tap(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    // Pending layout is applied first; otherwise the corners read below could be stale.
    engine::ui::Canvas::ForceUpdateCanvases();
    auto* rect = static_cast<engine::ui::RectTransform*>(go->transform());
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their midpoint is the centre: x of 100 and 300 gives 200.
    const engine::Vector3 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2,
                                 (corners[0].z + corners[2].z) / 2);
    const engine::ui::Canvas* canvas = go->GetComponentInParent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    Tap(canvas->WorldToScreenPoint(centre));
}

int PopupsTest::Count(const std::vector<SoundscapeEvents>& played, SoundscapeEvents e) {
    return static_cast<int>(std::count(played.begin(), played.end(), e));
}

}  // namespace uitest
