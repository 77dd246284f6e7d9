#pragma once
// Shows and hides a set of tweens together: the tween components on its own
// object and on the `remoteTargets` objects (their own components, not their
// children's). Showing plays every member towards its end, hiding towards its
// start; the group counts the members still playing through their onPlay and
// onStop events and, when the last one stops, runs the callbacks queued for
// that transition, each once, in the order they were given. With
// disableOnHide the member objects and the group's own object are switched
// off once hidden. A group whose object is not active in the hierarchy jumps
// to the asked state at once.
//
// Members are driven by the group: each becomes a Once tween without
// play-on-enable and reset-on-disable.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "utility/tween/TweenBehaviour.h"

namespace CorvitLib::Tween {

class TweenGroup : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Designer settings.
    std::vector<engine::Weak<engine::GameObject>> remoteTargets;
    bool disableOnHide = true;
    bool startShown = false;
    bool resetOnDisable = true;

    bool isShown() const { return isShown_; }
    // True while any member tween plays.
    bool isPlaying() const { return activeTweens_ > 0; }
    int activeTweens() const { return activeTweens_; }
    // The collected member tweens that still live.
    std::vector<TweenBehaviour*> tweens() const;

    void Show() { Show(true, nullptr); }
    void Show(Callback onComplete) { Show(true, std::move(onComplete)); }
    void Hide() { Show(false, nullptr); }
    void Hide(Callback onComplete) { Show(false, std::move(onComplete)); }
    // Plays the group towards shown (true) or hidden and calls onComplete
    // (when given) once it is there.
    void Show(bool show, Callback onComplete);

    void ShowImmediate() { ShowImmediate(true); }
    void HideImmediate() { ShowImmediate(false); }
    // Stops the members and puts the group in that state at once.
    void ShowImmediate(bool show);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Member {
        engine::Weak<TweenBehaviour> tween;
        engine::Subscription onPlay;
        engine::Subscription onStop;
    };

    void WakeUp();
    void Collect();
    void AddMember(TweenBehaviour* tween);
    // Members that still live; logs and drops the ones that have gone.
    std::vector<TweenBehaviour*> LiveMembers();
    bool AnyMemberPlaying() const;
    void SetMembersActive(bool active);
    void Complete();
    void RunQueued();
    void OnMemberPlay() { ++activeTweens_; }
    void OnMemberStop();

    std::vector<Member> members_;
    int activeTweens_ = 0;
    bool isShown_ = false;
    std::vector<Callback> callback_;  // first in, first out
    bool isAwake_ = false;
};

}  // namespace CorvitLib::Tween
