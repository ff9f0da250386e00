#pragma once
// Tappable 2D shapes and the query for the shape under a world point.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;
    Vec2 offset;
    virtual bool ContainsLocal(Vec2 local) const = 0;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float r = 0.5f) : radius(r) {}
    float radius;
    bool ContainsLocal(Vec2 p) const override { return (p - offset).Length() <= radius; }
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 s = {1, 1}) : size(s) {}
    Vec2 size;
    bool ContainsLocal(Vec2 p) const override {
        Vec2 d = p - offset;
        return d.x >= -size.x * 0.5f && d.x <= size.x * 0.5f && d.y >= -size.y * 0.5f && d.y <= size.y * 0.5f;
    }
};

namespace Physics2D {
// The enabled shape of an active object under the point; the most recently created wins.
Collider2D* OverlapPoint(Vec2 worldPoint);
}  // namespace Physics2D

}  // namespace eng
