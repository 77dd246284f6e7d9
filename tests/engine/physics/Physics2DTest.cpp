/*
 * Sets up box and circle colliders and checks which of them the Physics2D point, overlap and cast
 * queries find, in what order and with what contact data. No test calls Step(): the queries answer
 * from the transforms as they stand. Results are compared by object name through Names, which
 * keeps the query's order, so sorting is tested along with selection. Creation order matters
 * because it settles ties, and z plays no part in the geometry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;
using V = std::vector<std::string>;

class Physics2DTest : public testsupport::EngineFixture {
protected:
    // Layer names are static, so a name set by one test would still be there in the next.
    void TearDown() override { LayerMask::Reset(); }

    // size is in the object's own units and is multiplied by scale; angle is in degrees around z.
    BoxCollider2D* Box(const std::string& name, Vector3 at, Vector2 size, float angle = 0, Vector3 scale = {1, 1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(Vector3(0, 0, angle));
        go->transform()->SetLocalScale(scale);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    CircleCollider2D* Circle(const std::string& name, Vector3 at, float radius) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->radius = radius;
        return c;
    }
    static V Names(const std::vector<Collider2D*>& cs) {
        V out;
        for (Collider2D* c : cs) out.push_back(c->gameObject()->name());
        return out;
    }
    static V Names(const std::vector<RaycastHit2D>& hits) {
        V out;
        for (const auto& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }
};

// Shapes follow their object's position, scale, z-rotation and offset.
TEST_F(Physics2DTest, PointQueriesFollowTheTransform) {
    Box("Wide", {10, 0, 3}, {4, 2}, 0, {2, 1, 1});                         // x 6..14, y -1..1
    Box("Turned", {0, 10, 0}, {4, 0.5f}, 90);                              // x -0.25..0.25, y 8..12
    Circle("Ball", {-10, 0, 0}, 1)->offset = Vector2(0, 2);                // centre (-10, 2)
    // The negative scale flips the offset as well, so the centre is at x = -1, not 1.
    Box("Mirrored", {0, -10, 0}, {2, 2}, 0, {-1, 1, 1})->offset = {1, 0};  // x -2..0

    // Several misses are points that a wrong transform would hit: (1, 10) lies in the box before
    // its turn, (-10, 0.5) in the ball without its offset, and (0.5, -10) in the last box if its
    // offset were not mirrored.
    struct Case {
        Vector2 p;
        const char* hit;  // empty: none
    } cases[] = {
        {{13.9f, 0.9f}, "Wide"}, {{14.1f, 0}, ""},  {{0.2f, 11.9f}, "Turned"},  {{1.0f, 10}, ""},
        {{-10, 2.9f}, "Ball"},   {{-10, 0.5f}, ""}, {{-1.5f, -10}, "Mirrored"}, {{0.5f, -10}, ""},
    };
    for (const Case& c : cases) {
        Collider2D* got = Physics2D::OverlapPoint(c.p);
        EXPECT_EQ(got ? got->gameObject()->name() : "", c.hit) << c.p.x << "," << c.p.y;
    }
}

TEST_F(Physics2DTest, OverlapsAreOrderedByDistanceThenCreation) {
    // Created first but farthest away, so it has to be sorted to the end. The twins are equally
    // far and keep their creation order in spite of their different z.
    Circle("Far", {3, 0, 0}, 1);
    Box("TwinA", {1, 0, 0}, {1, 1});
    Box("TwinB", {1, 0, 5}, {1, 1});
    Box("Near", {0.2f, 0, 0}, {1, 1});
    Box("Outside", {0, 5, 0}, {1, 1});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2.1f)), (V{"Near", "TwinA", "TwinB", "Far"}));
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {4.2f, 0.2f}, 0)), (V{"Near", "TwinA", "TwinB", "Far"}));
    // Turned up, the thin box reaches only the outside one.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 3}, {4.2f, 0.2f}, 90)), (V{"Outside"}));
    // Boxes overlap boxes turned against them (corner into edge).
    Box("Diamond", {0, 10, 0}, {1, 1}, 45);
    // The diamond's corner reaches x = sqrt(0.5), about 0.707. A box from 0.8 to 1.0 misses it,
    // one from 0.6 to 0.8 does not.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.9f, 10}, {0.2f, 0.2f}, 0)), V{});
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.7f, 10}, {0.2f, 0.2f}, 0)), (V{"Diamond"}));
}

TEST_F(Physics2DTest, LayersTriggersAndActivityFilterEveryQuery) {
    ASSERT_TRUE(LayerMask::SetLayerName(9, "SnapTarget"));
    EXPECT_EQ(LayerMask::NameToLayer("SnapTarget"), 9);
    EXPECT_EQ(LayerMask::GetMask({"SnapTarget", "Unknown"}), 1 << 9);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    {
        testsupport::LogCapture log;
        // Layers are bits of an int mask, so 31 is the last. A name that another layer already has
        // is refused too, and each refusal logs one error.
        EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
        EXPECT_FALSE(LayerMask::SetLayerName(3, "SnapTarget"));
        EXPECT_EQ(log.Errors(), 2);
    }

    Box("Snap", {0, 0, 0}, {1, 1})->gameObject()->SetLayer(9);
    Box("Trigger", {0, 0, 0}, {1, 1})->isTrigger = true;
    Box("Plain", {0, 0, 0}, {1, 1});
    Box("Off", {0, 0, 0}, {1, 1})->SetEnabled(false);
    Box("Inactive", {0, 0, 0}, {1, 1})->gameObject()->SetActive(false);
    // Layer 40 has no bit in the mask, so even the query with the default mask does not find this
    // box.
    Box("Dead", {0, 0, 0}, {1, 1})->gameObject()->SetLayer(40);
    const int snap = LayerMask::GetMask({"SnapTarget"});
    const int defaults = LayerMask::GetMask({"Default"});

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (V{"Snap", "Trigger", "Plain"}));
    // Trigger is on the default layer as well, so it is the false that leaves it out.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, defaults, false)), (V{"Plain"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, snap)), (V{"Snap"}));
    EXPECT_EQ(Names(Physics2D::CircleCastAll({-5, 0}, 0.5f, {1, 0}, 10, snap, false)), (V{"Snap"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, 10, LayerMask::kNothing)), V{});
}

TEST_F(Physics2DTest, CastsReportDistancePointAndNormal) {
    Box("Wall", {5, 0, 0}, {2, 10});  // left face at x = 4
    Circle("Ball", {10, 0, 0}, 1);    // left at x = 9
    Box("Turned", {5, 8, 0}, {1, 1}, 45);
    Box("Start", {0, 0, 0}, {1, 1});  // the cast begins inside it

    const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0});  // direction normalised
    ASSERT_EQ(Names(hits), (V{"Start", "Wall", "Ball"}));
    // A collider that the cast starts in is a hit at distance 0. Wall comes at 4, not 2, because
    // the length of the direction does not count.
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    EXPECT_FLOAT_EQ(hits[1].distance, 4.0f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hits[2].point.x, 9.0f, 1e-4f);
    EXPECT_NEAR(hits[2].normal.x, -1.0f, 1e-4f);

    // A short ray stops before the ball; fraction is of the cast's length.
    const RaycastHit2D wall = Physics2D::Raycast({0, 2}, {1, 0}, 8);
    ASSERT_TRUE(wall);
    EXPECT_FLOAT_EQ(wall.fraction, 0.5f);
    EXPECT_EQ(Names(Physics2D::RaycastAll({2, 0}, {1, 0}, 5)), (V{"Wall"}));

    // A circle cast touches a face one radius early and a corner on its curve.
    const auto cast = Physics2D::CircleCastAll({0, -3}, 0.5f, {1, 0}, 20);
    ASSERT_EQ(Names(cast), (V{"Wall"}));
    // The circle's centre stops one radius short of the face, 4 - 0.5 = 3.5. centroid is that
    // centre, while point lies on the wall.
    EXPECT_NEAR(cast[0].distance, 3.5f, 1e-4f);
    EXPECT_NEAR(cast[0].centroid.x, 3.5f, 1e-4f);
    EXPECT_NEAR(cast[0].point.x, 4.0f, 1e-4f);
    const float corner = 5.0f - std::sqrt(0.5f);  // the diamond's left corner
    const auto diag = Physics2D::CircleCastAll({0, 8.3f}, 0.5f, {1, 0}, 20);
    ASSERT_FALSE(diag.empty());
    EXPECT_EQ(diag[0].collider->gameObject()->name(), "Turned");
    // The path runs 0.3 above the corner, so they touch when the centre is sqrt(0.25 - 0.09) = 0.4
    // short of it: about 4.293 - 0.4 = 3.893.
    EXPECT_NEAR(diag[0].distance, corner - std::sqrt(0.25f - 0.09f), 1e-3f);
    EXPECT_TRUE(Physics2D::RaycastAll({0, 20}, {1, 0}).empty());
}

}  // namespace
