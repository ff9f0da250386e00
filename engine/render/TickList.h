#pragma once
// The per-frame list of one kind of component (animators, particle systems).
//
// Each member knows its slot, so leaving the list costs nothing: the slot is emptied and the
// holes are closed after the next pass. Members tick in the order they joined; members that join
// during a pass wait for the next one, and members that leave during a pass are not ticked.
#include <cstddef>
#include <vector>

namespace eng {

template <class T>
class TickList {
public:
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);

    void Add(T* member) {
        member->m_tickSlot = m_members.size();
        m_members.push_back(member);
    }
    void Remove(T* member) {
        size_t slot = member->m_tickSlot;
        if (slot >= m_members.size() || m_members[slot] != member) return;
        m_members[slot] = nullptr;
        member->m_tickSlot = kNoSlot;
        m_holes = true;
    }
    template <class F>
    void ForEach(F&& tick) {
        size_t n = m_members.size();
        for (size_t i = 0; i < n; ++i)
            if (T* m = m_members[i]) tick(m);
        if (m_holes) Compact();
    }
    size_t size() const { return m_members.size(); }

private:
    void Compact() {
        size_t out = 0;
        for (T* m : m_members) {
            if (!m) continue;
            m->m_tickSlot = out;
            m_members[out++] = m;
        }
        m_members.resize(out);
        m_holes = false;
    }
    std::vector<T*> m_members;
    bool m_holes = false;
};

}  // namespace eng
