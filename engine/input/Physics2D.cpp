#include "engine/input/Physics2D.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<Collider2D*>& All() {
    // Never destroyed: components still alive when the program exits (the world outlives
    // this function's statics) take themselves out of it in their destructors.
    thread_local auto* v = new std::vector<Collider2D*>();
    return *v;
}
}  // namespace

Collider2D::Collider2D() { All().push_back(this); }
Collider2D::~Collider2D() { std::erase(All(), this); }

namespace Physics2D {
Collider2D* OverlapPoint(Vec2 worldPoint) {
    auto& all = All();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Collider2D* c = *it;
        if (!c->ActiveAndEnabled()) continue;
        Vec2 local = c->object()->WorldMatrix().Inverse().Apply(worldPoint);
        if (c->ContainsLocal(local)) return c;
    }
    return nullptr;
}
}  // namespace Physics2D

}  // namespace eng
