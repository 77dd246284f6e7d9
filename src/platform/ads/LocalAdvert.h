#pragma once
// The full-screen advert the local ad stand-in shows: a dark card over
// everything (an overlay canvas in front of every popup) with the kind of
// advert, the seconds left and a close button once it may be closed. It also
// runs the stand-in's delayed answers, so one object carries both and lives
// across scene loads.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"
#include "platform/overlay/DeviceUi.h"

namespace engine {
class GameObject;
}

namespace platform {

class LocalAdvert : public engine::Component {
public:
    // Sorting of the advert's overlay canvas: a layer of its own, added in
    // front of the game's layers (which keep it in front when reordered).
    static constexpr const char* kSortingLayer = deviceui::kSortingLayer;
    static constexpr int kSortingOrder = 30000;

    // The host object (created on first use, kept across scene loads).
    static LocalAdvert* Host();

    // Runs `work` once `seconds` of unscaled time have passed.
    void After(float seconds, std::function<void()> work);

    // Shows the advert: `title` ("Interstitial", "Reward video"), `length`
    // seconds long, closable with its button after `closableAfter` seconds,
    // and with Escape from then on or, when `escapeAnyTime`, at once.
    void Play(const std::string& title, float length, float closableAfter, bool escapeAnyTime);
    bool isPlaying() const { return playing_; }
    // The player closes it (when it may be closed); raises onClosed.
    void Close();

    // Raised once per advert when it goes away: whether it ran to its end.
    engine::Event<bool> onClosed;

    engine::Weak<engine::GameObject> card;
    engine::Weak<engine::ui::Label> kind;
    engine::Weak<engine::ui::Label> countdown;
    engine::Weak<engine::GameObject> closeButton;

protected:
    void Update() override;

private:
    void Build();
    void Refresh();
    bool Closable() const { return elapsed_ >= closableAfter_; }

    struct Pending {
        double due;
        std::function<void()> work;
    };
    std::vector<Pending> pending_;
    bool playing_ = false;
    float length_ = 0;
    float closableAfter_ = 0;
    bool escapeAnyTime_ = false;
    float elapsed_ = 0;
};

}  // namespace platform
