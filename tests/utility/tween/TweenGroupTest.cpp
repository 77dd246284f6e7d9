// Tween groups: show and hide a set of tweens and call back exactly once when
// the transition has finished, whatever state the members were in.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TweenTestSupport.h"
#include "utility/tween/TweenGroup.h"
#include "utility/tween/TweenPosition.h"

using namespace CorvitLib::Tween;
using namespace tweentest;
using engine::GameObject;

namespace {

float X(const TweenBehaviour* t) {
    return t->gameObject()->transform()->localPosition().x;
}

// Builds a group and keeps its panel and members within reach, so that tests can read the tweens'
// positions as well as the group's callbacks. Objects are held as raw pointers, which must not be
// used once a test has destroyed them.
class Group : public TweenFixture {
protected:
    // A panel with a member tween of the first duration on itself and one on a
    // remote object for each further duration. Each member moves x 0 -> 1.
    TweenGroup* Make(std::vector<float> durations, const std::function<void(TweenGroup&)>& init = {},
                     GameObject* parent = nullptr) {
        panel = GameObject::Create("Panel", parent);
        std::vector<engine::Weak<GameObject>> remotes;
        for (std::size_t i = 0; i < durations.size(); ++i) {
            GameObject* owner = i == 0 ? panel : GameObject::Create("Member" + std::to_string(i));
            // The panel's own tween is found without being listed; only the other objects have to
            // be named as remote targets.
            if (i > 0) remotes.emplace_back(owner);
            members.push_back(AddTween<TweenPosition>(owner, [&](TweenPosition& t) {
                t.duration = durations[i];
                t.GetTween().to = {1, 0, 0};
            }));
        }
        // The group is added last because it takes over its tweens as it starts up, so they have
        // to exist by then. The init callback sets the options it needs at that moment, such as
        // disableOnHide.
        return panel->AddComponentWith<TweenGroup>([&](TweenGroup& g) {
            g.remoteTargets = remotes;
            if (init) init(g);
        });
    }
    // The callback keeps a reference to n, so the counter must outlive the transition it is passed
    // to.
    std::function<void()> Count(int& n) {
        return [&n] { ++n; };
    }
    GameObject* panel = nullptr;
    std::vector<TweenPosition*> members;
};

TEST_F(Group, ShowCallsBackOnceAfterItsLastTweenEnds) {
    // After three steps, 0.75 s, only the 1 s member is still running: the zero-length one and
    // those of 0.5 s are done, and the one already at its end has nothing to play. The fourth step
    // completes the group.
    TweenGroup* group = Make({0.5f, 1.0f, 0.0f, 0.5f});
    members[3]->SetProgress(1.0f);  // already at the shown end
    int shown = 0;
    group->Show(Count(shown));
    EXPECT_TRUE(group->isShown());
    EXPECT_TRUE(group->isPlaying());
    Steps(3);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(group->activeTweens(), 1);
    Steps(1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(group->isPlaying());
    Steps(4);
    EXPECT_EQ(shown, 1);
    for (TweenPosition* m : members) EXPECT_FLOAT_EQ(X(m), 1.0f);
}

TEST_F(Group, MembersAlreadyAtTheTargetCompleteInsideTheCall) {
    // The members start at x = 0, which is the hidden end, so hiding has nothing to play and calls
    // back before returning. With disableOnHide off, the panel stays active.
    TweenGroup* group = Make({0.5f, 0.5f}, [](TweenGroup& g) { g.disableOnHide = false; });
    int hidden = 0;
    group->Hide(Count(hidden));
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(panel->activeSelf());

    group->disableOnHide = true;
    // Hiding what is already hidden still calls back, and now also switches off the panel and the
    // remote object.
    group->Hide(Count(hidden));
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(members[1]->gameObject()->activeSelf());
}

TEST_F(Group, StartingHiddenSwitchesItsObjectsOffAndShowingSwitchesThemOn) {
    // With disableOnHide at its default, creating the group is enough to switch its objects off.
    TweenGroup* group = Make({0.5f, 0.5f});
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(members[1]->gameObject()->activeSelf());
    int shown = 0;
    group->Show(Count(shown));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(members[1]->gameObject()->activeSelf());
    EXPECT_EQ(shown, 0);  // it plays: the object is active in the hierarchy again
    Steps(2);
    EXPECT_EQ(shown, 1);
}

TEST_F(Group, HidingWhileShowingCallsTheShowCallbackAndReversesFromWhereItIs) {
    TweenGroup* group = Make({1.0f, 0.5f});
    int shown = 0;
    int hidden = 0;
    group->Show(Count(shown));
    Steps(1);
    // Both members have run for 0.25 s, so both need 0.25 s to get back, although they stand at
    // 0.25 and 0.5. The interrupted show is called back inside Hide, not dropped, and the hide
    // follows one step later.
    group->Hide(Count(hidden));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    Steps(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(group->isShown());
    EXPECT_FLOAT_EQ(X(members[0]), 0.0f);
    EXPECT_FLOAT_EQ(X(members[1]), 0.0f);
    Steps(4);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(Group, ShowingAgainWhileShowingQueuesBehindTheRunningShow) {
    TweenGroup* group = Make({1.0f});
    std::vector<int> order;
    group->Show([&] { order.push_back(1); });
    Steps(2);
    // The second call does not restart the tween: it is half way, and both callbacks run two steps
    // later, in the order they were added.
    group->Show([&] { order.push_back(2); });
    Steps(1);
    EXPECT_TRUE(order.empty());
    Steps(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(Group, AGroupBelowAnInactiveParentJumpsToTheStateAtOnce) {
    GameObject* parent = GameObject::Create("Screen");
    TweenGroup* group = Make({1.0f, 1.0f}, {}, parent);
    parent->SetActive(false);
    int shown = 0;
    // Nothing below an inactive parent can play, so waiting for the tweens would hold the callback
    // back. The values are set and the callback runs inside the call.
    group->Show(Count(shown));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(group->isShown());
    EXPECT_FLOAT_EQ(X(members[1]), 1.0f);
    int hidden = 0;
    group->Hide(Count(hidden));
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(X(members[1]), 0.0f);
}

TEST_F(Group, ShowImmediateStopsPlayingTweensAndCompletesEachCallbackOnce) {
    TweenGroup* group = Make({1.0f, 1.0f});
    int shown = 0;
    group->Show(Count(shown));
    Steps(1);
    // Completes the callback still pending from Show. The steps at the end of the test show that
    // the stopped tween does not call it a second time.
    group->ShowImmediate();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(group->isPlaying());
    EXPECT_FLOAT_EQ(X(members[0]), 1.0f);
    EXPECT_FLOAT_EQ(X(members[1]), 1.0f);

    group->HideImmediate();
    EXPECT_FLOAT_EQ(X(members[1]), 0.0f);
    EXPECT_FALSE(panel->activeSelf());
    Steps(4);
    EXPECT_EQ(shown, 1);
}

TEST_F(Group, AGroupWithoutTweensCallsBackAtOnce) {
    GameObject* empty = GameObject::Create("Empty");
    auto* group = empty->AddComponentWith<TweenGroup>([](TweenGroup& g) { g.disableOnHide = false; });
    int shown = 0;
    // With no tween to wait for, no end event could ever trigger the callback, so it has to run
    // inside Show.
    group->Show(Count(shown));
    EXPECT_EQ(shown, 1);
}

TEST_F(Group, MembersAreMadeOnceTweensThatOnlyTheGroupPlays) {
    GameObject* go = GameObject::Create("Looping");
    auto* loop = go->AddComponentWith<TweenPosition>([](TweenPosition& t) {
        t.mode = TweenMode::PingPong;
        t.GetTween().to = {1, 0, 0};
    });
    EXPECT_TRUE(loop->isPlaying());  // played on enable before the group took it
    // Adding the group stops the running tween, sets its mode to Once and turns off playOnEnable.
    // A looping member would never end, and one that plays on enable would move without the group,
    // as the toggle at the end checks.
    go->AddComponentWith<TweenGroup>([](TweenGroup& g) { g.disableOnHide = false; });
    EXPECT_TRUE(
        logs.Contains(engine::LogLevel::Warning, "Tweens used in a tween group must be set to the mode 'once'"));
    EXPECT_EQ(loop->mode, TweenMode::Once);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_FALSE(loop->playOnEnable);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(Group, DisablingTheGroupResetsItAndRunsItsPendingCallbacks) {
    GameObject* parent = GameObject::Create("Screen");
    TweenGroup* group = Make({1.0f}, {}, parent);
    int shown = 0;
    group->Show(Count(shown));
    Steps(1);
    // Deactivating the parent disables the group in mid-show. Its callback still runs, so a caller
    // is not left waiting, but the group returns to hidden and does not resume when the parent
    // comes back.
    parent->SetActive(false);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(group->isShown());
    EXPECT_FLOAT_EQ(X(members[0]), 0.0f);
    parent->SetActive(true);
    Steps(4);
    EXPECT_EQ(shown, 1);
}

TEST_F(Group, AMemberDestroyedMidwayStillLetsTheGroupComplete) {
    TweenGroup* group = Make({1.0f, 1.0f});
    int shown = 0;
    group->Show(Count(shown));
    Steps(1);
    // Destruction is deferred, so the member leaves during the following steps without ever
    // reaching its end. The group stops counting it, and the remaining tween alone completes the
    // show on its fourth step.
    engine::Destroy(members[1]->gameObject());  // gone at the end of the next frame
    Steps(2);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(group->activeTweens(), 1);
    Steps(1);
    EXPECT_EQ(shown, 1);
    // The next transition comes across the destroyed member, logs it and removes it from the list,
    // which leaves one tween.
    group->Hide();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Null tween in tween group Panel"));
    EXPECT_EQ(group->tweens().size(), 1u);
}

}  // namespace
