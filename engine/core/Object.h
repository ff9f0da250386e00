#pragma once
// Scene objects: a name, a parent and children, an active flag, a transform and components.
//
// Objects are owned by their parent (or by the world, for roots). Destroy() is deferred to the end
// of the frame, so pointers stay valid for the rest of the frame in which an object is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Object;
class World;

namespace detail {
// Raised by every change of an active flag or a parent (see Object::HierarchyChanged).
extern constinit thread_local uint64_t hierarchyGeneration;
// Raised by every component switched on.
extern constinit thread_local uint64_t enablings;
}  // namespace detail

class Component {
public:
    virtual ~Component() = default;
    Object* object() const { return m_object; }
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool e);
    // True when the component is enabled and its object is active in the hierarchy.
    inline bool ActiveAndEnabled() const;

private:
    friend class Object;
    Object* m_object = nullptr;
    bool m_enabled = true;
};

struct Transform {
    Vec3 position;              // local, relative to the parent
    Vec3 euler;                 // local rotation in degrees; z is the view axis
    Vec3 scale{1.f, 1.f, 1.f};  // local
};

class Object {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }

    // ---- hierarchy
    Object* parent() const { return m_parent; }
    // Moves this object under a new parent (nullptr = a root of the current scene).
    // With keepWorld the world position is preserved.
    void SetParent(Object* newParent, bool keepWorld = false);
    const std::vector<std::unique_ptr<Object>>& children() const { return m_children; }
    Object* CreateChild(std::string name);
    // Finds a descendant by path relative to this object, e.g. "timer/Text".
    Object* Find(std::string_view path) const;
    // Finds a descendant with the given name at any depth.
    Object* FindDeep(std::string_view name) const;
    std::string Path() const;

    // ---- activity
    bool activeSelf() const { return m_active; }
    bool activeInHierarchy() const {
        return m_activeGeneration == detail::hierarchyGeneration ? m_activeInHierarchy : WorkOutActiveInHierarchy();
    }
    void SetActive(bool active);
    bool destroyed() const { return m_destroyPending; }

    // ---- transform
    Transform transform;
    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vec3 position() const;  // world
    void SetPosition(Vec3 worldPosition);
    // The rotation about the view axis, in world terms.
    float WorldAngleZ() const;
    // The world depth: the sum of local z of this object and its parents.
    float WorldZ() const;

    // ---- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : m_children)
            if (auto* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : m_children) ch->GetComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> c);
    std::unique_ptr<Object> DetachChild(Object* child);
    // Every change of an active flag or of a parent starts a new generation; an object's
    // activeInHierarchy is worked out once per generation and kept.
    static void HierarchyChanged();
    bool WorkOutActiveInHierarchy() const;

    std::string m_name;
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active = true;
    mutable bool m_activeInHierarchy = true;
    mutable uint64_t m_activeGeneration = 0;  // the generation m_activeInHierarchy belongs to
    bool m_destroyPending = false;
    bool m_persistent = false;  // survives scene loads (roots only)
};

bool Component::ActiveAndEnabled() const {
    return m_enabled && m_object && m_object->activeInHierarchy() && !m_object->destroyed();
}

// Changes whenever a component that was not active and enabled may have become so (an object or
// one of its parents switched on or moved, a component switched on); what waits for that can
// skip its checks while it stays the same.
inline std::pair<uint64_t, uint64_t> ActivityStamp() { return {detail::hierarchyGeneration, detail::enablings}; }

}  // namespace eng
