#pragma once
// A burst of confetti drawn in code: small tilted chips in the style's
// colours that shoot up from the top of the rectangle, tumble and fall while
// they fade. Play starts a new burst; the chips are made once and reused.

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "ui/results/ResultsStyle.h"

namespace zelto::inline ui {

class ResultsConfetti : public engine::Component {
public:
    // Seconds a chip lives, and the fall's pull in reference pixels per second squared.
    float lifetime = 2.6f;
    float gravity = 900.0f;

    // `style.confettiCount` chips over `parent`'s top edge, switched off.
    static ResultsConfetti* Create(engine::GameObject* parent, const ResultsStyle& style);

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

protected:
    void Update() override;

private:
    struct Chip {
        engine::Weak<engine::ui::Image> image;
        engine::Vector2 position;
        engine::Vector2 velocity;
        float spin = 0.0f;
        float angle = 0.0f;
    };
    std::vector<Chip> chips_;
    float age_ = 0.0f;
    bool playing_ = false;
    engine::Random random_{7};
};

}  // namespace zelto::inline ui
