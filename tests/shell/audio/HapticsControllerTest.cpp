/*
 * Checks that one haptics controller at a time listens to the setting, by counting the event's
 * subscribers while a duplicate and then the instance are destroyed.
 */
#include <gtest/gtest.h>

#include "config/AppSettings.h"
#include "shell/audio/HapticsController.h"
#include "support/EngineFixture.h"

using namespace zelto;

using HapticsControllerTest = testsupport::EngineFixture;

TEST_F(HapticsControllerTest, FollowsTheHapticsSettingOnlyWhileItIsTheInstance) {
    // Counts are compared with this baseline, so subscribers from elsewhere do not matter.
    const auto before = AppSettings::onHapticsEnabledChanged.Count();
    auto* first = engine::GameObject::Create("Haptics")->AddComponent<HapticsController>();
    // Held weakly because the duplicate is destroyed during the test and is queried afterwards.
    engine::Weak<HapticsController> second(
        engine::GameObject::Create("Haptics (2)")->AddComponent<HapticsController>());
    EXPECT_EQ(HapticsController::Instance(), first);
    EXPECT_EQ(AppSettings::onHapticsEnabledChanged.Count(), before + 1);

    engine.Step(engine::Engine::kDefaultStep);  // the duplicate goes at the end of the frame
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(AppSettings::onHapticsEnabledChanged.Count(), before + 1);

    engine::Destroy(first->gameObject());
    engine.Step(engine::Engine::kDefaultStep);
    EXPECT_FALSE(HapticsController::hasInstance());
    EXPECT_EQ(AppSettings::onHapticsEnabledChanged.Count(), before);
    // Called with no instance left: the call has to return without needing one.
    HapticsController::Vibrate(HapticsEvent::ImpactHeavy);
    EXPECT_FALSE(HapticsController::isSupported());
}
