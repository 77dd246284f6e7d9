#pragma once
// A flash of a letter tile (spawn, complete, answer, herring and hint flashes
// of the piece settings): an overlay of `color` whose alpha follows
// `flashCurve`, while the tile's own sprites and letter follow `alphaCurve`,
// both over normalised time 0..1 of `duration` seconds. The tile view names
// this type as its own (ZLXTileView::TileFlash).

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace zelto::inline config {

class ConfigReader;

struct TileFlash {
    engine::Color color = engine::Color::white();
    float duration = 0.0f;
    engine::AnimationCurve flashCurve;
    // The tile stays fully visible unless the asset says otherwise.
    engine::AnimationCurve alphaCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    void Read(const ConfigReader& r);
};

}  // namespace zelto::inline config
