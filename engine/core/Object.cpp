/*
 * Implements the scene tree: ownership and reparenting, name lookup, cached activity and the
 * conversion between local and world space. Children are held by their parent, while roots are
 * handed to and from the World. Changes to a parent or active flag raise a generation counter,
 * which makes cached activity stale without visiting the subtree. World transforms are not cached;
 * they are computed by walking up the parents on each call.
 */
#include "engine/core/Object.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace eng {
namespace detail {
constinit thread_local uint64_t hierarchyGeneration = 1;  // objects start at 0, so their first query works it out
constinit thread_local uint64_t enablings = 0;
}  // namespace detail

void Object::HierarchyChanged() { ++detail::hierarchyGeneration; }

void Component::SetEnabled(bool e) {
    // Just the step from off to on is counted, because ActivityStamp tracks what may have become
    // active.
    if (e && !m_enabled) ++detail::enablings;
    m_enabled = e;
}

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() {
    // Children go first so that a child's behaviours never see a half-destroyed parent.
    m_children.clear();
    m_components.clear();
}

// The owner is set and the component stored before the world hears of it, so object() and
// GetComponent already work during registration.
void Object::Attach(std::unique_ptr<Component> c) {
    c->m_object = this;
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) World::Get().RegisterBehaviour(b);
}

Object* Object::CreateChild(std::string name) { return World::Get().CreateObject(std::move(name), this); }

std::unique_ptr<Object> Object::DetachChild(Object* child) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == child) {
            // Ownership is moved out before the erase, which would otherwise delete the child.
            std::unique_ptr<Object> owned = std::move(*it);
            m_children.erase(it);
            owned->m_parent = nullptr;
            HierarchyChanged();
            return owned;
        }
    }
    return nullptr;
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    if (newParent == m_parent) return;
    for (Object* p = newParent; p; p = p->m_parent)
        if (p == this) return;  // would make a cycle
    // Must be read before detaching, while the old parent chain still defines the world position.
    Vec3 worldPos = position();
    World& w = World::Get();
    std::unique_ptr<Object> self = m_parent ? m_parent->DetachChild(this) : w.DetachRoot(this);
    if (!self) return;
    if (newParent) {
        self->m_parent = newParent;
        newParent->m_children.push_back(std::move(self));
        // Raised once the new link is in place, so activity cached under the old parent is worked
        // out again.
        HierarchyChanged();
    } else {
        w.AdoptRoot(std::move(self));
    }
    // Rotation and scale stay local, so they may look different under the new parent.
    if (keepWorld) SetPosition(worldPos);
}

// Follows one name per level, taking the first child that matches and is not being destroyed.
// There is no backtracking: for "timer/Text", a second "timer" is not tried if the first lacks
// "Text". An empty path gives null, not this object.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& ch : cur->m_children) {
            if (ch->m_name == head && !ch->m_destroyPending) {
                next = ch.get();
                break;
            }
        }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(cur == this ? nullptr : cur);
}

// Depth first: a child's whole subtree is searched before its next sibling.
Object* Object::FindDeep(std::string_view name) const {
    for (auto& ch : m_children) {
        if (ch->m_name == name && !ch->m_destroyPending) return ch.get();
        if (Object* f = ch->FindDeep(name)) return f;
    }
    return nullptr;
}

std::string Object::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

void Object::SetActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    HierarchyChanged();
}

// Asking the parent through activeInHierarchy fills the caches up the chain, so siblings queried
// in the same generation stop at their parent.
bool Object::WorkOutActiveInHierarchy() const {
    m_activeInHierarchy = m_active && (!m_parent || m_parent->activeInHierarchy());
    m_activeGeneration = detail::hierarchyGeneration;
    return m_activeInHierarchy;
}

Affine2 Object::LocalMatrix() const {
    // Rotations about x and y are drawn as a squash of the flat sprite (a flip or a spin).
    float rz = transform.euler.z * kDeg2Rad;
    // An euler.y of 180 gives cos = -1 and mirrors the sprite; at 90 it shrinks to almost no
    // width.
    float sx = transform.scale.x * std::cos(transform.euler.y * kDeg2Rad);
    float sy = transform.scale.y * std::cos(transform.euler.x * kDeg2Rad);
    float c = std::cos(rz), s = std::sin(rz);
    return {c * sx, s * sx, -s * sy, c * sy, transform.position.x, transform.position.y};
}

Affine2 Object::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    // Parents multiply from the left, so a point passes through this object's own matrix first and
    // the root's last.
    for (const Object* p = m_parent; p; p = p->m_parent) m = p->LocalMatrix() * m;
    return m;
}

// Depth simply adds up; parent scale and rotation do not affect it.
float Object::WorldZ() const {
    float z = 0;
    for (const Object* o = this; o; o = o->m_parent) z += o->transform.position.z;
    return z;
}

Vec3 Object::position() const {
    if (!m_parent) return transform.position;
    // The parent's matrix is used because transform.position is expressed in the parent's space.
    Vec2 p = m_parent->WorldMatrix().Apply(transform.position.xy());
    return {p.x, p.y, WorldZ()};
}

void Object::SetPosition(Vec3 worldPosition) {
    if (!m_parent) {
        transform.position = worldPosition;
        return;
    }
    // Reverses position(): x and y go back through the parent's inverse matrix, and depth by
    // subtraction. With the parent at z 3, a world z of 5 is stored as 2.
    Vec2 local = m_parent->WorldMatrix().Inverse().Apply(worldPosition.xy());
    transform.position = {local.x, local.y, worldPosition.z - m_parent->WorldZ()};
}

// A plain sum in degrees, not wrapped to one turn: 200 under 200 gives 400. Mirroring by scale is
// not considered.
float Object::WorldAngleZ() const {
    float a = 0;
    for (const Object* o = this; o; o = o->m_parent) a += o->transform.euler.z;
    return a;
}

}  // namespace eng
