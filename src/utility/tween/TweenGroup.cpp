/*
 * Runs a transition as a count of playing members plus a queue of callbacks. The first wake-up
 * collects the tweens and subscribes to their play and stop events. Show then starts or reverses
 * members, and the stop event that brings the count to zero leads to Complete, which empties the
 * queue and, for a hidden group, may switch objects off. Handlers and callbacks can call back into
 * the group, so the loops that start or stop tweens go over weak copies.
 */
#include "utility/tween/TweenGroup.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace CorvitLib::Tween {

// ---------------------------------------------------------------- members

void TweenGroup::Awake() {
    if (!isAwake_) WakeUp();
}

void TweenGroup::WakeUp() {
    // Set first: a later Awake, for instance when Show activates the object, finds the flag and
    // does not collect again.
    isAwake_ = true;
    // Needed before Collect, as AddMember resets each tween according to isShown_.
    isShown_ = startShown;
    Collect();
    if (!startShown && disableOnHide) SetMembersActive(false);
}

void TweenGroup::Collect() {
    for (TweenBehaviour* t : GetComponents<TweenBehaviour>()) AddMember(t);
    for (const auto& remote : remoteTargets) {
        if (engine::GameObject* go = remote.Get()) {
            for (TweenBehaviour* t : go->GetComponents<TweenBehaviour>()) AddMember(t);
        }
    }
}

void TweenGroup::AddMember(TweenBehaviour* tween) {
    if (tween == nullptr) return;
    // An object listed twice, or the group's own object in remoteTargets, yields the same tween
    // again; a second subscription would count one play as two.
    const bool known =
        std::any_of(members_.begin(), members_.end(), [tween](const Member& m) { return m.tween.Get() == tween; });
    if (known) return;
    if (tween->mode != TweenBehaviour::Mode::Once) {
        engine::Log::Warning(std::string("Tweens used in a tween group must be set to the mode 'once'") + " (" +
                             tween->gameObject()->path() + ")");
        tween->mode = TweenBehaviour::Mode::Once;
    }
    tween->playOnEnable = false;
    tween->resetOnDisable = false;
    tween->Reset(!isShown_);
    Member member;
    member.tween = tween;
    member.onPlay = tween->events.onPlay.Subscribe([this] { OnMemberPlay(); });
    member.onStop = tween->events.onStop.Subscribe([this] { OnMemberStop(); });
    members_.push_back(std::move(member));
}

std::vector<TweenBehaviour*> TweenGroup::tweens() const {
    std::vector<TweenBehaviour*> out;
    for (const Member& m : members_) {
        if (TweenBehaviour* t = m.tween.Get()) out.push_back(t);
    }
    return out;
}

std::vector<TweenBehaviour*> TweenGroup::LiveMembers() {
    std::vector<TweenBehaviour*> out;
    for (auto it = members_.begin(); it != members_.end();) {
        if (TweenBehaviour* t = it->tween.Get()) {
            out.push_back(t);
            ++it;
        } else {
            engine::Log::Error("Null tween in tween group " + gameObject()->name());
            it = members_.erase(it);
        }
    }
    return out;
}

bool TweenGroup::AnyMemberPlaying() const {
    return std::any_of(members_.begin(), members_.end(), [](const Member& m) {
        const TweenBehaviour* t = m.tween.Get();
        return t != nullptr && t->isPlaying();
    });
}

void TweenGroup::SetMembersActive(bool active) {
    for (TweenBehaviour* t : LiveMembers()) {
        engine::GameObject* go = t->gameObject();
        if (go != nullptr && go->activeSelf() != active) go->SetActive(active);
    }
    if (gameObject() != nullptr) gameObject()->SetActive(active);
}

// With three members playing the count goes 3, 2, 1, 0 and only the last stop completes. It drops
// before Complete, so callbacks already see isPlaying() as false.
void TweenGroup::OnMemberStop() {
    const int before = activeTweens_;
    --activeTweens_;
    if (before == 1) Complete();
}

// ---------------------------------------------------------------- show and hide

void TweenGroup::Show(bool show, Callback onComplete) {
    if (!isAwake_) WakeUp();
    // Comes before the hierarchy check, so a group switched off by an earlier hide can animate;
    // the check still fails under an inactive parent.
    if (show) SetMembersActive(true);

    if (gameObject() == nullptr || !gameObject()->activeInHierarchy()) {
        if (onComplete) callback_.push_back(std::move(onComplete));
        ShowImmediate(show);
        return;
    }

    if (isPlaying()) {
        if (show == isShown_) {
            if (onComplete) callback_.push_back(std::move(onComplete));
            return;
        }
        RunQueued();  // the other direction's callbacks: that transition is over
    }

    isShown_ = show;
    const std::vector<TweenBehaviour*> live = LiveMembers();
    if (live.empty()) {
        if (onComplete) onComplete();
        return;
    }

    if (onComplete) callback_.push_back(std::move(onComplete));
    const float target = show ? 1.0f : 0.0f;
    std::vector<engine::Weak<TweenBehaviour>> watch(live.begin(), live.end());
    for (const auto& w : watch) {
        TweenBehaviour* t = w.Get();
        if (t == nullptr) continue;
        const float progress = t->GetProgress();
        if (t->isPlaying()) {
            t->Reverse();
        } else if (progress != target) {
            t->ResetAndPlay(show);
        }
    }
    // Covers members that were all at the target already: no stop event will come, so the queue is
    // run here.
    if (!AnyMemberPlaying()) Complete();
}

void TweenGroup::ShowImmediate(bool show) {
    if (!isAwake_) WakeUp();
    if (show) SetMembersActive(true);

    if (AnyMemberPlaying() || isPlaying()) {
        std::vector<TweenBehaviour*> live = LiveMembers();
        std::vector<engine::Weak<TweenBehaviour>> watch(live.begin(), live.end());
        for (const auto& w : watch) {
            TweenBehaviour* t = w.Get();
            if (t != nullptr && t->isPlaying()) t->Stop();
        }
        if (isPlaying()) return;  // a handler started a member again
    }

    isShown_ = show;
    // Stopping the last member can run Complete, which switches the objects off when the group was
    // still marked hidden, so they are switched on again.
    if (show) SetMembersActive(true);
    for (TweenBehaviour* t : LiveMembers()) t->SetProgress(show ? 1.0f : 0.0f);
    Complete();
}

// Takes each callback out before calling it, so a nested call cannot run it twice, and one added
// meanwhile runs in the same loop.
void TweenGroup::RunQueued() {
    while (!callback_.empty()) {
        Callback next = std::move(callback_.front());
        callback_.erase(callback_.begin());
        if (next) next();
    }
}

// Unlike RunQueued, works on a queue moved aside: a callback added by a handler waits for a later
// completion.
void TweenGroup::Complete() {
    std::vector<Callback> queued = std::move(callback_);
    callback_.clear();
    for (Callback& cb : queued) {
        if (cb) cb();
    }
    // Checked after the callbacks, since one of them may have started showing the group again.
    if (!AnyMemberPlaying() && disableOnHide && !isShown_) SetMembersActive(false);
}

// ---------------------------------------------------------------- lifecycle

void TweenGroup::OnDisable() {
    if (!isAwake_ || !resetOnDisable) return;
    isShown_ = startShown;
    for (TweenBehaviour* t : LiveMembers()) t->Reset(!isShown_);
    if (disableOnHide) {
        for (TweenBehaviour* t : LiveMembers()) {
            engine::GameObject* go = t->gameObject();
            if (go != nullptr && go != gameObject() && go->activeSelf() != isShown_) go->SetActive(isShown_);
        }
    }
    // Callbacks still waiting run here without Complete, which could switch objects off in the
    // middle of the disable.
    std::vector<Callback> queued = std::move(callback_);
    callback_.clear();
    for (Callback& cb : queued) {
        if (cb) cb();
    }
}

void TweenGroup::OnDestroy() {
    members_.clear();
}

}  // namespace CorvitLib::Tween
