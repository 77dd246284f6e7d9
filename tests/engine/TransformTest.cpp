/*
 * Checks that local and world transforms agree through chains of parents, and that rotations and
 * matrices can be reversed. Expected points are worked out by hand in the order scale, rotate,
 * translate, parent by parent. Reading world values between changes matters, because a value kept
 * from an earlier read must not survive a change higher up. Comparisons allow a small tolerance
 * for float rounding.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

using Transforms = testsupport::EngineFixture;

}  // namespace

TEST_F(Transforms, PointsConvertThroughScaledRotatedParents) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));  // x axis -> y axis
    parent->transform()->SetLocalScale({2, 3, 1});
    auto* child = GameObject::Create("child", parent);
    child->transform()->SetLocalPosition({1, 1, 0});

    // Scaled (2, 3), rotated 90 degrees: (-3, 2), then moved by (10, 0).
    ExpectNear(child->transform()->position(), {7, 2, 0});
    ExpectNear(parent->transform()->TransformPoint({1, 1, 0}), {7, 2, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({7, 2, 0}), {1, 1, 0});
    ExpectNear(child->transform()->InverseTransformPoint(child->transform()->TransformPoint({0.5f, -2, 4})),
               {0.5f, -2, 4});
    // Directions are rotated but neither scaled nor moved, so the length stays 1 despite the
    // parent's scale of 2.
    ExpectNear(child->transform()->TransformDirection({1, 0, 0}), {0, 1, 0});

    // A world position is converted back through the parent, so its origin becomes local zero.
    child->transform()->SetPosition({10, 0, 0});  // the parent's origin
    ExpectNear(child->transform()->localPosition(), {0, 0, 0});
}

TEST_F(Transforms, SetParentKeepsWorldValuesOrLocalOnes) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({5, 5, 0});
    parent->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({1, 2, 3});
    a->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));

    // Keeping world values means recomputing the local ones: the rotation becomes 45 - 30 = 15
    // degrees and the scale 1 / 2 in x and y.
    a->SetParent(parent, true);
    ExpectNear(a->transform()->position(), {1, 2, 3});
    EXPECT_NEAR(a->transform()->eulerAngles().z, 45.0f, 1e-3f);
    ExpectNear(a->transform()->lossyScale(), {1, 1, 1});

    auto* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 0, 0});
    // Here the local values stay and the object moves: (1, 0, 0) is doubled, turned by 30 degrees
    // and shifted by (5, 5, 0), ending near (6.73, 6, 0).
    b->transform()->SetParent(parent->transform(), false);
    ExpectNear(b->transform()->localPosition(), {1, 0, 0});
    ExpectNear(b->transform()->position(), parent->transform()->TransformPoint({1, 0, 0}));
}

// World values kept from an earlier question follow every later change above.
TEST_F(Transforms, WorldValuesFollowChangesAnywhereAbove) {
    auto* top = GameObject::Create("top");
    auto* middle = GameObject::Create("middle", top);
    auto* leaf = GameObject::Create("leaf", middle);
    leaf->transform()->SetLocalPosition({1, 0, 0});
    // This first read gives the leaf a world value to keep, so the checks below can catch a stale
    // one.
    ExpectNear(leaf->transform()->position(), {1, 0, 0});

    top->transform()->SetLocalPosition({0, 5, 0});
    ExpectNear(leaf->transform()->position(), {1, 5, 0});
    middle->transform()->SetLocalScale({3, 3, 3});
    ExpectNear(leaf->transform()->position(), {3, 5, 0});
    // Turning the top swings the scaled offset (3, 0, 0) to (0, 3, 0); the top's own position (0,
    // 5, 0) is not turned, which gives (0, 8, 0).
    top->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    ExpectNear(leaf->transform()->position(), {0, 8, 0});

    // Moved under another parent, keeping its local values.
    auto* other = GameObject::Create("other");
    other->transform()->SetLocalPosition({-10, 0, 0});
    // The scale of 3 goes along with the middle object but the old top's rotation does not: -10 +
    // 3 = -7.
    middle->SetParent(other, false);
    ExpectNear(leaf->transform()->position(), {-7, 0, 0});
    other->transform()->SetLocalPosition({-20, 0, 0});
    ExpectNear(leaf->transform()->position(), {-17, 0, 0});
    ExpectNear(leaf->transform()->localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {-17, 0, 0});
}

TEST_F(Transforms, CyclesAreRefused) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    // The parent would become a descendant of its own child. The call must leave both links as
    // they were, or walks up the hierarchy would not end.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST(Quaternions, EulerRoundTripsInZThenXThenYOrder) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {30, 0, 0}, {10, 20, 30}, {0, 270, 15}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        const Quaternion back = Quaternion::Euler(q.eulerAngles());
        // The rotations are compared, not the angles, since different angle triples can describe
        // the same rotation.
        EXPECT_NEAR(Quaternion::Angle(q, back), 0.0f, 0.05f) << e.x << "," << e.y << "," << e.z;
    }
    // z is applied first: rotating (1,0,0) by z 90 then x 90 gives (0,0,1).
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0}, {0, 0, 1});
}

TEST(Matrices, InverseUndoesTrs) {
    // The uneven scale matters: for a pure rotation a transpose would pass as the inverse, but
    // here scale, rotation and translation must each be undone.
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 0.5f, 4});
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({3, -1, 2})), {3, -1, 2});
}
