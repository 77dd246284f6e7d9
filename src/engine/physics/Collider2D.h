#pragma once
// 2D shapes on objects for the world's queries (Physics2D) and for pointer
// events on world objects (the UI's Physics2DRaycaster). A collider lies in
// the object's x/y plane and follows its Transform: position, scale and the
// rotation about z (the shape is the local shape mapped through the
// object's world matrix, projected onto x/y). Only enabled colliders on
// objects active in the hierarchy take part; trigger colliders take part
// unless a query leaves them out.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 offset;  // the shape's centre in the object's local space
    bool isTrigger = false;

    // The shape's centre in the world (x/y).
    Vector2 worldCenter() const;
    // True when the world point lies in or on the shape.
    bool OverlapPoint(Vector2 point) const;
    // The distance from a world point to the shape (0 inside it).
    float Distance(Vector2 point) const;
    // Creation order among colliders: the tie-break of every query.
    std::uint64_t creationIndex() const { return creationIndex_; }

    // The live, enabled colliders on active objects, in creation order.
    static std::vector<Collider2D*> ActiveColliders();

    // The world shape: a convex polygon (4 corners, counter-clockwise) or a
    // circle.
    struct Shape {
        bool circle = false;
        Vector2 center;
        float radius = 0.0f;
        std::array<Vector2, 4> corners{};
    };
    virtual Shape WorldShape() const = 0;

protected:
    Collider2D();

private:
    std::uint64_t creationIndex_;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size = Vector2(1.0f, 1.0f);  // local units
    Shape WorldShape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // local units; scaled by the larger of |scale.x| and |scale.y|
    Shape WorldShape() const override;
};

}  // namespace engine
