// The token presentation and the token drop on a stepped clock: the glide
// follows its bouncing curve, an early press does nothing, the veil stays or
// goes as asked, the pool reuses idle views and a drop takes its duration.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "config/AppConfig.h"
#include "engine/scene/GameObject.h"
#include "ui/PopupsFixture.h"
#include "ui/popups/PopupParts.h"
#include "ui/results/ResultsStyle.h"
#include "ui/results/TokenSpawner.h"
#include "ui/results/UIPresentation.h"

using namespace zelto;

namespace {

using engine::Vector3;
using zelto::ui::PopupParts;
using zelto::ui::ResultsStyle;
using zelto::ui::TokenSpawner;
using zelto::ui::TokenView;
using zelto::ui::UIPresentation;

TEST(PresentationCurve, TheControlPointRisesAboveTheMiddle) {
    struct Case {
        Vector3 start, end;
        float k;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {100, 0, 0}, 0.5f, {50, 15, 0}},  // half the rise of C (50, 30, 0)
        {{0, 0, 0}, {100, 0, 0}, 0.0f, {0, 0, 0}},
        {{0, 0, 0}, {100, 0, 0}, 1.0f, {100, 0, 0}},
        {{10, 20, 0}, {10, 220, 0}, 0.5f, {10, 135, 0}},  // straight up: the bounce adds to the climb
    };
    for (const Case& c : cases) {
        const Vector3 p = UIPresentation::BouncePoint(c.start, c.end, 30.0f, c.k);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << "k " << c.k;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << "k " << c.k;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << "k " << c.k;
    }
    // The configured scale curve of the glide: 1 at the start, 1.25 half way, 1.5 at the end.
    const engine::AnimationCurve& scale = AppConfig::Get().phrase.appearAndMoveToEffectScaleCurve;
    EXPECT_FLOAT_EQ(scale.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(scale.Evaluate(0.5f), 1.25f);
    EXPECT_FLOAT_EQ(scale.Evaluate(1.0f), 1.5f);
}

class PresentationTest : public uitest::PopupsTest {
protected:
    void SetUp() override {
        uitest::PopupsTest::SetUp();
        engine::GameObject* root = PopupParts::PopupRoot("Stage", nullptr);
        presentation = UIPresentation::Create(root, ResultsStyle::Light());
        spawner = PopupParts::Stretch("Spawner", root)->gameObject()->AddComponent<TokenSpawner>();
        engine.Step(kStep);
    }
    // Starts the presentation of a fresh view at (100, 300) as a routine of the spawner.
    TokenView* PresentAView() {
        TokenModel token;
        TokenView* view = spawner->GetToken(token);
        view->gameObject()->SetActive(true);
        view->transform()->SetPosition(Vector3(100, 300, 0));
        spawner->StartRoutine(presentation->Present(view->gameObject(), 3.0f, "Collect"));
        return view;
    }
    bool ButtonShown() const { return presentation->actionButton.Get()->activeInHierarchy(); }

    UIPresentation* presentation = nullptr;
    TokenSpawner* spawner = nullptr;
};

// Every frame of the glide lies on the curve for the frame's scale, rising
// above the straight line; the token then shows at 3 times its size.
TEST_F(PresentationTest, TheGlideLiesOnItsCurveAndTheTokenArrivesEnlarged) {
    // The configured curves as shipped by default: linear position, scale 1 to 1.5.
    auto& config = const_cast<AppConfig::PhraseConfig&>(AppConfig::Get().phrase);
    const AppConfig::PhraseConfig saved = config;
    config.appearAndMoveToEffectCurve = AppConfig::LinearCurve();
    config.appearAndMoveToEffectScaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.5f);
    TokenView* view = PresentAView();
    const Vector3 start(100, 300, 0);
    engine::ui::Image* effect = presentation->appearAndMoveToEffect.Get();
    std::vector<std::pair<float, Vector3>> glide;  // curve value and position of each frame
    for (int frame = 0; frame < 200 && !ButtonShown(); ++frame) {
        engine.Step(kStep);
        const float s = effect->transform()->localScale().x;
        if (effect->gameObject()->activeSelf() && s > 1.0f && s < 1.5f)
            glide.emplace_back((s - 1.0f) / 0.5f, effect->transform()->position());  // the linear curves agree
    }
    ASSERT_TRUE(ButtonShown());
    const Vector3 end = view->transform()->position();
    const int glideFrames = static_cast<int>(glide.size());
    float highest = -1e9f;
    for (const auto& [k, p] : glide) {
        const Vector3 expected = UIPresentation::BouncePoint(start, end, 30.0f, k);
        EXPECT_NEAR(p.x, expected.x, 0.05f);
        EXPECT_NEAR(p.y, expected.y, 0.05f);
        highest = std::max(highest, p.y - (start.y + (end.y - start.y) * k));
    }
    EXPECT_GT(glideFrames, 20);
    EXPECT_GT(highest, 10.0f) << "the glide does not bounce above the line";
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 3.0f);
    EXPECT_TRUE(presentation->backgroundEffect.Get()->activeSelf());
    config = saved;
}

TEST_F(PresentationTest, APressBeforeTheButtonShowsDoesNothing) {
    PresentAView();
    engine.RunFor(0.2f);  // staging
    presentation->OnClick_Action();
    engine.RunFor(0.4f);  // the glide
    presentation->OnClick_Action();
    EXPECT_TRUE(presentation->isWaitingForAction);
    ASSERT_TRUE(engine.RunUntil([&] { return ButtonShown(); }, 2.0f));
    presentation->OnClick_Action();
    EXPECT_FALSE(presentation->isWaitingForAction);
    EXPECT_FALSE(ButtonShown());
    engine.Step(kStep);
    EXPECT_FALSE(presentation->backgroundEffect.Get()->activeSelf());
}

TEST_F(PresentationTest, CompleteClearsTheVeilOnlyWhenAsked) {
    for (const bool fade : {false, true}) {
        SCOPED_TRACE(fade ? "fade" : "keep");
        PresentAView();
        ASSERT_TRUE(engine.RunUntil([&] { return ButtonShown(); }, 2.0f));
        presentation->OnClick_Action();
        engine.Step(kStep);
        auto closing = spawner->StartRoutine(presentation->Complete(fade));
        ASSERT_TRUE(engine.RunUntil([&] { return !closing.IsRunning(); }, 2.0f));
        engine::ui::CanvasGroup* veil = presentation->blur.Get();
        EXPECT_EQ(veil->gameObject()->activeSelf(), !fade);
        if (!fade) {
            EXPECT_FLOAT_EQ(veil->alpha(), 1.0f);
        }
    }
}

TEST_F(PresentationTest, ThePoolReusesAnIdleViewAndNeverShrinks) {
    TokenModel token;
    TokenView* first = spawner->GetToken(token);
    first->gameObject()->SetActive(true);
    TokenView* second = spawner->GetToken(token);
    EXPECT_NE(first, second);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(spawner->GetToken(token), first);
    EXPECT_EQ(spawner->tokenPool().size(), 2u);
    spawner->gameObject()->SetActive(false);
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

// A drop runs its configured duration even with start and end in one place,
// ending at scale 1 with the landing sound; a duration of 0 takes one frame.
TEST_F(PresentationTest, ADropTakesItsDurationAndAZeroDurationOneFrame) {
    auto& config = const_cast<AppConfig::TokenConfig&>(AppConfig::Get().tokens);
    const AppConfig::TokenConfig saved = config;
    for (const float duration : {0.6f, 0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        config.tokenFlyDownToBottomDuration = duration;
        TokenModel token;
        TokenView* view = spawner->GetToken(token);
        view->transform()->SetLocalScale(Vector3(3, 3, 3));
        const int landed = Count(sounds, SoundscapeEvents::TokenSpawnLand);
        engine::RoutineHandle drop = view->Place(Vector3(200, 200, 0), Vector3(200, 200, 0));
        int frames = 0;
        while (drop.IsRunning() && frames < 100) {
            engine.Step(kStep);
            ++frames;
        }
        if (duration > 0)
            EXPECT_NEAR(frames, 36, 1);
        else
            EXPECT_EQ(frames, 1);
        EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
        EXPECT_EQ(Count(sounds, SoundscapeEvents::TokenSpawnLand), landed + 1);
        view->gameObject()->SetActive(false);
    }
    config = saved;
}

}  // namespace
