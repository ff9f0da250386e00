#pragma once
// A registry of a thread's own (animators, particle systems, cameras, colliders) that must outlive
// the thread's world: made on first use, and freed when the thread ends if nothing is left in it.
// One that still holds members (the program's exit, with the world still up) is kept on a list of
// the process, so its members can take themselves out of it as they go, and nothing is lost track of.
#include <mutex>
#include <vector>

namespace eng {

namespace detail {
inline void KeepForExit(void* p) {
    static std::mutex mutex;
    static auto* kept = new std::vector<void*>();
    std::lock_guard<std::mutex> lock(mutex);
    kept->push_back(p);
}
}  // namespace detail

template <class T>
class ThreadKept {
public:
    ThreadKept() = default;
    ThreadKept(const ThreadKept&) = delete;
    ThreadKept& operator=(const ThreadKept&) = delete;
    ~ThreadKept() {
        if (!m_p) return;
        if (m_p->size() == 0) delete m_p;
        else detail::KeepForExit(m_p);
    }
    T& Get() {
        if (!m_p) m_p = new T();
        return *m_p;
    }

private:
    T* m_p = nullptr;
};

}  // namespace eng
