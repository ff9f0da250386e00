#include "engine/input/Physics2D.h"
#include "engine/core/ThreadKept.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<Collider2D*>& All() {
    // Components still alive when the thread ends take themselves out of it as they go.
    thread_local ThreadKept<std::vector<Collider2D*>> v;
    return v.Get();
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
