#pragma once
// A fading trail of glowing dots behind a flying UI object: its own child
// images, laid each frame at the object's recent positions, smaller and
// fainter towards the tail. Played, stopped and cleared by the collectable
// it follows; its life colour tints every dot.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"

namespace zelto::inline ui {

class UITrail : public engine::Component {
public:
    float pointSeconds = 0.12f;  // how long a recorded position stays in the trail

    // A trail of `dots` images of `size` canvas units under `parent` (placed
    // outside the flying object so the dots stay where it has been).
    static UITrail* Build(engine::GameObject* parent, engine::GameObject* follow, int dots, float size,
                          engine::Rgba8 colour);

    engine::Weak<engine::GameObject> follow;
    std::vector<engine::Weak<engine::ui::Image>> dots;

    bool isPlaying() const { return playing_; }
    void SetLifeColour(engine::Color colour) { lifeColour_ = colour; }
    void Play();
    void Stop();
    // Drops every recorded position and hides the dots.
    void Clear();
    int pointCount() const { return static_cast<int>(points_.size()); }

protected:
    void LateUpdate() override;

private:
    struct Point {
        engine::Vector3 position;
        float age = 0.0f;
    };
    void Lay();

    bool playing_ = false;
    engine::Color lifeColour_ = engine::Color(1, 1, 1, 1);
    std::vector<Point> points_;  // newest first
};

}  // namespace zelto::inline ui
