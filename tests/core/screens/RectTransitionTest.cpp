/*
 * Poses a target rectangle between two others with RectTransition, then checks the mesh that
 * Image3Slice builds. The transition can be posed directly with SetTime or played, in which case
 * Play starts it and repeated Update calls carry it on until one returns false. The fixture gives
 * the three rectangles different positions and sizes, so that a mixed-up source shows in the
 * numbers.
 */
#include <gtest/gtest.h>

#include "core/screens/Image3Slice.h"
#include "core/screens/RectTransition.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace Tarnwick::ZeltoCore;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

namespace {

// Advances a transition once per frame, as its owners do.
class TransitionDriver : public engine::Component {
public:
    // Not owned; may stay null, in which case the driver does nothing.
    RectTransition* transition = nullptr;
    int frames = 0;

protected:
    void Update() override {
        if (transition && transition->isPlaying()) {
            // Counted just while playing, so the number is the frames the transition took and not
            // the frames the engine ran.
            ++frames;
            transition->Update(engine::Time::deltaTime());
        }
    }
};

class RectTransitionTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        target_ = Rect("Target", {0, 0}, {10, 10});
        from_ = Rect("From", {100, 200}, {20, 40});
        to_ = Rect("To", {300, 400}, {60, 80});
        to_->SetPivot(Vector2(0, 1));  // the end point is the centre, not the pivot
        transition_.target = target_;
        transition_.from = from_;
        transition_.to = to_;
        transition_.duration = 1.0f;
    }
    static RectTransform* Rect(const char* name, Vector2 position, Vector2 size) {
        // The cast holds because Create was asked for a RectTransform as the object's transform.
        auto* rect = static_cast<RectTransform*>(engine::GameObject::Create<RectTransform>(name)->transform());
        rect->SetSizeDelta(size);
        rect->SetPosition(Vector3(position.x, position.y, 0));
        return rect;
    }
    static void ExpectPosition(const RectTransform* rect, float x, float y) {
        EXPECT_NEAR(rect->position().x, x, 1e-3f);
        EXPECT_NEAR(rect->position().y, y, 1e-3f);
    }

    RectTransform* target_ = nullptr;
    RectTransform* from_ = nullptr;
    RectTransform* to_ = nullptr;
    RectTransition transition_;
};

}  // namespace

TEST_F(RectTransitionTest, PosesAlongTheWayToTheCentreOfTo) {
    // The centre of `to`: its pivot at the top-left, so 30 right and 40 down.
    transition_.SetTime(0.25f);
    // This comes to (157.5, 240), a quarter of the way from (100, 200) to (330, 360).
    ExpectPosition(target_, 100 + 0.25f * (330 - 100), 200 + 0.25f * (360 - 200));
    EXPECT_FLOAT_EQ(transition_.progress(), 0.25f);
    EXPECT_FALSE(transition_.isPlaying());  // posing alone does not play

    transition_.translateY = false;
    transition_.SetTime(0.5f);
    // With translateY off, y is not left at the 240 of the pose before but goes to 200, the y of
    // `from`.
    ExpectPosition(target_, 215, 200);
}

TEST_F(RectTransitionTest, UpdateClampsToTheEndAndStops) {
    transition_.Play();
    EXPECT_TRUE(transition_.isPlaying());
    // The step of 2 seconds overshoots the duration of 1, so the time is held at 1, and false
    // tells the caller that the transition has ended.
    EXPECT_FALSE(transition_.Update(2.0f));
    EXPECT_FALSE(transition_.isPlaying());
    EXPECT_TRUE(transition_.isDone());
    EXPECT_FLOAT_EQ(transition_.currentTime, 1.0f);
    ExpectPosition(target_, 330, 360);
}

TEST_F(RectTransitionTest, OffsetBendsThePath) {
    // At half time the straight path would pass (215, 280); the bend moves that point to (157.5,
    // 290). At the start and the end the offset has no effect.
    RectTransform* bend = Rect("Offset", {100, 400}, {1, 1});
    transition_.offset = bend;
    transition_.SetTime(0.5f);
    // E = O + b (E - O) = (215, 380); then S + b (E - S).
    ExpectPosition(target_, 100 + 0.5f * (215 - 100), 200 + 0.5f * (380 - 200));
}

TEST_F(RectTransitionTest, SizeAndScaleChannels) {
    transition_.position = false;
    transition_.rectSize = true;
    transition_.scale = true;
    from_->SetLocalScale(Vector3(1, 1, 1));
    to_->SetLocalScale(Vector3(3, 2, 1));
    // This flag covers both the height and the y scale, but the two react differently: the height
    // keeps the target's own value, while the y scale is set from `from`.
    transition_.scaleY = false;
    transition_.SetTime(0.5f);
    EXPECT_NEAR(target_->rect().width, 40.0f, 1e-3f);
    EXPECT_NEAR(target_->rect().height, 10.0f, 1e-3f);  // scaleY off: untouched
    EXPECT_NEAR(target_->localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(target_->localScale().y, 1.0f, 1e-4f);  // from's scale
    // The position channel is off, so the target stays where it was created.
    ExpectPosition(target_, 0, 0);
}

TEST_F(RectTransitionTest, MissingRectOrDurationLeavesTargetAndEnds) {
    // Without an end rectangle there is nothing to pose towards: SetTime leaves the target alone,
    // and the next Update ends the run, so an owner waiting for the end is not stuck.
    transition_.to.Reset();
    transition_.Play();
    transition_.SetTime(0.5f);
    ExpectPosition(target_, 0, 0);
    EXPECT_FALSE(transition_.Update(0.1f));
    EXPECT_FALSE(transition_.isPlaying());

    // Neither rectangles nor a duration are set here, and playing must still end at once.
    RectTransition empty;
    empty.Play();
    EXPECT_FALSE(empty.Update(0.1f));
}

TEST_F(RectTransitionTest, RunsToItsEndOnTheSteppedClock) {
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<TransitionDriver>();
    driver->transition = &transition_;
    transition_.Play();
    EXPECT_TRUE(engine.RunUntil([&] { return !transition_.isPlaying(); }, 3.0f, 0.1f));
    // A duration of 1 second in steps of 0.1 takes 10 frames; the tolerance of one covers rounding
    // in the summed time.
    EXPECT_NEAR(driver->frames, 10, 1);
    ExpectPosition(target_, 330, 360);
}

using Image3SliceTest = testsupport::EngineFixture;

TEST_F(Image3SliceTest, CapsScaleWithHeight) {
    // The sprite is 100 pixels high and the rect below 50 units, so the caps are drawn at half
    // size: 20 and 30 pixels become 10 and 15 units.
    auto texture = std::make_shared<engine::Texture2D>(engine::Bitmap(100, 100, engine::Rgba8::White()));
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 100, 100), Vector2(0.5f, 0.5f), 100.0f,
                                         engine::SliceBorders{20, 10, 30, 5});
    engine::GameObject* object = engine::GameObject::Create<RectTransform>("Pill");
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetSizeDelta(Vector2(200, 50));
    auto* image = object->AddComponent<Image3Slice>();
    EXPECT_FLOAT_EQ(image->pixelsPerUnit(), 1.0f);
    engine::ui::VertexHelper vh;

    image->PopulateMesh(vh);  // no sprite: one plain quad
    EXPECT_EQ(vh.currentVertCount(), 4);

    image->sprite = sprite;
    EXPECT_EQ(image->mainTexture(), texture);
    image->PopulateMesh(vh);
    // Nine quads of 4 vertices and 6 indices. The count is 36 and not 40, so PopulateMesh drops
    // the quad left in the helper by the call before.
    ASSERT_EQ(vh.currentVertCount(), 36);
    EXPECT_EQ(vh.currentIndexCount(), 54);
    // Columns: the rect's left, a 10-unit left cap (20 px of a 100 px sprite
    // at half height), a 15-unit right cap; rows keep the 5 and 10 borders.
    const auto& v = vh.vertices();
    // The quads go column by column from the left, and from bottom to top within a column. In a
    // quad, vertex 0 is the bottom left, 1 the top left and 2 the top right, so 4 * 8 + 2 is the
    // mesh's top right corner.
    EXPECT_FLOAT_EQ(v[0].position.x, -100.0f);
    EXPECT_FLOAT_EQ(v[2].position.x, -90.0f);
    EXPECT_FLOAT_EQ(v[4 * 6].position.x, 100.0f - 15.0f);
    EXPECT_FLOAT_EQ(v[4 * 8 + 2].position.x, 100.0f);
    EXPECT_FLOAT_EQ(v[1].position.y, -25.0f + 5.0f);
    EXPECT_FLOAT_EQ(v[4 * 1 + 1].position.y, 25.0f - 10.0f);
    EXPECT_FLOAT_EQ(v[4 * 2 + 1].position.y, 25.0f);
    // Texture coordinates run from the outer corner through the borders.
    EXPECT_FLOAT_EQ(v[0].uv0.x, 0.0f);
    // The left border of 20 pixels on a texture 100 wide ends at 0.2, whatever size the cap is
    // drawn at.
    EXPECT_FLOAT_EQ(v[2].uv0.x, 0.2f);
    EXPECT_FLOAT_EQ(v[4 * 8 + 2].uv0.x, 1.0f);
}
