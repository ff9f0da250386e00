/*
 * Keeps one world per thread and drives its objects, behaviours, coroutines and delayed calls
 * through Step and then EndFrame. Code called from these loops may create, stop or destroy things,
 * so many removals are only marked at first (null behaviour slots, stopped or cancelled records,
 * the destroy queue) and swept once no loop depends on the places. Coroutines and delayed calls
 * carry deadlines on the scaled game clock and are tied to an owner, whose end cancels them. The
 * scene table is shared by the process, while global systems belong to the thread and outlast its
 * worlds.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

std::unique_ptr<World>& WorldSlot() {
    thread_local std::unique_ptr<World> w;
    return w;
}

std::map<std::string, World::SceneBuilder>& SceneTable() {
    static std::map<std::string, World::SceneBuilder> t;
    return t;
}

// While set, UnregisterBehaviour returns at once, so behaviours dying inside Clear leave alone the
// lists that Clear is emptying.
thread_local bool g_tearingDown = false;

std::vector<std::function<void(float)>>& GlobalSystems() {
    thread_local std::vector<std::function<void(float)>> v;
    return v;
}
// Slack for deadlines, since the clock is a sum of float steps. Three steps of 0.1f give about
// 0.3000000045, just short of a 0.3f delay (about 0.3000000119); without the slack the call would
// come a frame late.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// ---- world lifetime -----------------------------------------------------------------------

World& World::Get() {
    auto& w = WorldSlot();
    if (!w) w = std::make_unique<World>();
    return *w;
}

// Pointers into the old world are dead afterwards, and coroutine and system ids start from 1
// again. Registered scenes and global systems stay.
void World::Reset() {
    auto& w = WorldSlot();
    if (w) {
        // Cleared while still installed, so anything that asks for the world meanwhile finds it.
        w->Clear();
        // The slot is already null while the old world's destructor runs, so a Get from there
        // would make another world. The Clear above has already destroyed the objects whose
        // destructors call Get.
        w.reset();
    }
    w = std::make_unique<World>();
}

World::World() = default;

World::~World() { Clear(); }

// Frees everything without calling OnDestroy, which only DestroyNow does. The clock, scene name
// and systems are kept.
void World::Clear() {
    // The old value is put back at the end, so a Clear nested in another does not end the outer
    // teardown early.
    bool was = g_tearingDown;
    g_tearingDown = true;
    // Coroutine frames go before the objects, so that locals destroyed with a frame can still
    // refer to them.
    for (auto& r : m_coroutines)
        if (r.root) r.root.destroy();
    m_coroutines.clear();
    m_invokes.clear();
    m_roots.clear();
    m_behaviours.clear();
    m_pendingStart.clear();
    m_delayedDestroy.clear();
    m_destroyQueue.clear();
    g_tearingDown = was;
}

// ---- objects --------------------------------------------------------------------------------

Object* World::CreateObject(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(std::move(name));
    Object* raw = obj.get();
    if (parent) {
        obj->m_parent = parent;
        parent->m_children.push_back(std::move(obj));
    } else {
        m_roots.push_back(std::move(obj));
    }
    return raw;
}

void World::AdoptRoot(std::unique_ptr<Object> obj) {
    obj->m_parent = nullptr;
    Object::HierarchyChanged();
    m_roots.push_back(std::move(obj));
}

std::unique_ptr<Object> World::DetachRoot(Object* obj) {
    for (auto it = m_roots.begin(); it != m_roots.end(); ++it) {
        if (it->get() == obj) {
            // Ownership is moved out first; erasing the slot while it still held the object would
            // delete it.
            std::unique_ptr<Object> owned = std::move(*it);
            m_roots.erase(it);
            return owned;
        }
    }
    return nullptr;
}

// Walks the trees with its own stack, and counts inactive objects and those waiting for
// destruction too.
size_t World::ObjectCount() const {
    size_t n = 0;
    std::vector<const Object*> stack;
    for (auto& r : m_roots) stack.push_back(r.get());
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        ++n;
        for (auto& c : o->children()) stack.push_back(c.get());
    }
    return n;
}

void World::Destroy(Object* obj, float delay) {
    if (!obj || obj->m_destroyPending) return;
    if (delay > 0.f) {
        // The object is not marked pending yet, so it can still be found or destroyed sooner. With
        // delays of 2 and then 1 second, the second request wins and DestroyNow drops the other
        // entry.
        m_delayedDestroy.push_back({obj, m_time + delay});
        return;
    }
    obj->m_destroyPending = true;
    m_destroyQueue.push_back(obj);
}

void World::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    // LoadSceneNow looks at the persistent flag of roots only, so a child has to become a root to
    // survive.
    if (obj->m_parent) obj->SetParent(nullptr, true);
    obj->m_persistent = true;
}

// Lists an object's own behaviours before those of its children, which is also the order of their
// OnDestroy calls.
void World::CollectBehaviours(Object* obj, std::vector<Behaviour*>& out) {
    for (auto& c : obj->m_components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    for (auto& ch : obj->m_children) CollectBehaviours(ch.get(), out);
}

void World::DestroyNow(Object* obj) {
    std::vector<Behaviour*> behaviours;
    CollectBehaviours(obj, behaviours);
    // Scheduled work of the whole subtree is cancelled before the first OnDestroy runs.
    for (Behaviour* b : behaviours) {
        StopCoroutinesOf(b);
        CancelInvoke(b, nullptr);
    }
    // OnDestroy is called for the whole subtree before any of it is freed, so a behaviour can
    // still reach its parents and siblings here.
    for (Behaviour* b : behaviours) b->OnDestroy();
    // Anything still pointing into the subtree is forgotten before it goes.
    auto inSubtree = [obj](const Object* o) {
        for (; o; o = o->m_parent)
            if (o == obj) return true;
        return false;
    };
    // Must come before the detach and delete below, because the test climbs the parent links of
    // the recorded objects.
    std::erase_if(m_delayedDestroy, [&](const DelayedDestroy& d) { return inSubtree(d.obj); });
    std::unique_ptr<Object> owned = obj->m_parent ? obj->m_parent->DetachChild(obj) : DetachRoot(obj);
    owned.reset();
}

void World::FlushDestroyed() {
    // The index moves on only when nothing was erased, since an erase shifts the next entry into
    // the same place.
    for (size_t i = 0; i < m_delayedDestroy.size();) {
        if (m_delayedDestroy[i].due <= m_time + kTimeEpsilon) {
            Object* o = m_delayedDestroy[i].obj;
            m_delayedDestroy.erase(m_delayedDestroy.begin() + static_cast<long>(i));
            Destroy(o);
        } else {
            ++i;
        }
    }
    // OnDestroy may queue more objects. They land in the emptied member list and are handled by
    // another round in the same frame.
    while (!m_destroyQueue.empty()) {
        std::vector<Object*> queue;
        queue.swap(m_destroyQueue);
        // Objects whose ancestor is also queued go with the ancestor.
        std::vector<Object*> tops;
        // With a child and its parent both queued, only the parent is kept; destroying it frees
        // the child, whose pointer would then be dangling.
        for (Object* o : queue) {
            bool ancestorQueued = false;
            for (Object* p = o->m_parent; p; p = p->m_parent)
                if (p->m_destroyPending) ancestorQueued = true;
            if (!ancestorQueued && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
        }
        for (Object* o : tops) DestroyNow(o);
    }
}

Object* World::FindIn(std::string_view nameOrPath, bool includeInactive) const {
    auto usable = [&](const Object* o) { return !o->m_destroyPending && (includeInactive || o->activeInHierarchy()); };
    size_t slash = nameOrPath.find('/');
    // "canvas/timer/Text" splits into the root name "canvas" and the path "timer/Text" below it.
    // Roots sharing a name are tried in turn until one gives a usable object.
    if (slash != std::string_view::npos) {
        std::string_view head = nameOrPath.substr(0, slash);
        std::string_view rest = nameOrPath.substr(slash + 1);
        for (auto& r : m_roots) {
            if (r->m_name != head) continue;
            Object* f = r->Find(rest);
            if (f && usable(f)) return f;
        }
        return nullptr;
    }
    // Roots and children are pushed in reverse so they pop in list order: the first match is the
    // one met first going depth first, parents before children.
    std::vector<const Object*> stack;
    for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        // An inactive object hides its whole subtree, so its children are not pushed.
        if (!includeInactive && !o->m_active) continue;
        if (o->m_name == nameOrPath && usable(o)) return const_cast<Object*>(o);
        for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

Object* World::Find(std::string_view nameOrPath) const { return FindIn(nameOrPath, false); }
Object* World::FindIncludingInactive(std::string_view nameOrPath) const { return FindIn(nameOrPath, true); }

// ---- scenes ---------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) { SceneTable()[name] = std::move(builder); }
bool World::HasScene(const std::string& name) { return SceneTable().count(name) > 0; }

// Only notes the name; a later call in the same frame replaces it, and an empty name means no
// request.
void World::LoadScene(const std::string& name) { m_pendingScene = name; }

bool World::LoadSceneNow(const std::string& name) {
    auto it = SceneTable().find(name);
    if (it == SceneTable().end()) {
        LogError("unknown scene \"" + name + "\"");
        return false;
    }
    m_pendingScene.clear();
    // Gathered first because DestroyNow erases from m_roots, which would upset a loop over it.
    std::vector<Object*> doomed;
    for (auto& r : m_roots)
        if (!r->m_persistent) doomed.push_back(r.get());
    for (Object* o : doomed) {
        // Marked so that a Destroy of this object from some OnDestroy is ignored instead of
        // queueing a pointer about to die.
        o->m_destroyPending = true;
        DestroyNow(o);
    }
    m_destroyQueue.clear();
    m_sceneName = name;
    // The builder already sees the new scene name. Behaviours it adds wait in m_pendingStart for
    // the next Step.
    it->second(*this);
    return true;
}

// ---- frame loop -----------------------------------------------------------------------------

void World::RegisterBehaviour(Behaviour* b) {
    m_behaviours.push_back(b);
    m_pendingStart.push_back(b);
    m_startsToTry = true;
    // The behaviour is listed before Awake runs, and the flag keeps a second registration from
    // waking it again.
    if (!b->m_awoken) {
        b->m_awoken = true;
        b->Awake();
    }
}

// Leaves a null slot instead of erasing, because Step walks the list by index and an erase would
// make it skip a behaviour. EndFrame closes the gaps.
void World::UnregisterBehaviour(Behaviour* b) {
    if (g_tearingDown) return;
    auto it = std::find(m_behaviours.begin(), m_behaviours.end(), b);
    if (it != m_behaviours.end()) {
        *it = nullptr;
        m_behavioursDirty = true;
    }
    std::erase(m_pendingStart, b);
    StopCoroutinesOf(b);
    CancelInvoke(b, nullptr);
}

void World::RunStarts() {
    // Behaviours that wait for their object go on waiting until something is switched on.
    if (m_pendingStart.empty() || (!m_startsToTry && ActivityStamp() == m_startsTriedAt)) return;
    // Each round handles what the previous round's Start calls created. The limit stops an endless
    // chain from hanging the frame; what is left stays pending for the next one.
    for (int guard = 0; guard < 64 && !m_pendingStart.empty(); ++guard) {
        std::vector<Behaviour*> pending;
        pending.swap(m_pendingStart);
        std::vector<Behaviour*> waiting;
        for (Behaviour* b : pending) {
            if (!b) continue;
            if (!b->ActiveAndEnabled()) {
                waiting.push_back(b);  // starts once its object is active
                continue;
            }
            // Set before Start; Step gives Update and LateUpdate only to behaviours with this
            // flag.
            b->m_started = true;
            b->Start();
        }
        // Behaviours still inactive wait for a later frame; new ones created by Start run now.
        if (m_pendingStart.empty()) {
            m_pendingStart = std::move(waiting);
            break;
        }
        m_pendingStart.insert(m_pendingStart.end(), waiting.begin(), waiting.end());
        // When nothing left can start, another round would only repeat the same checks.
        if (std::all_of(m_pendingStart.begin(), m_pendingStart.end(),
                        [](Behaviour* b) { return !b->ActiveAndEnabled(); }))
            break;
    }
    m_startsTriedAt = ActivityStamp();
    // A Start may have switched on an object already put among the waiting. The stamp above
    // includes that change, so without this flag the next call would see nothing new and leave it
    // unstarted.
    m_startsToTry = std::any_of(m_pendingStart.begin(), m_pendingStart.end(),
                                [](Behaviour* b) { return b && b->ActiveAndEnabled(); });
}

void World::Step(float dt) {
    m_unscaledDt = dt;
    // A dt of 0.02 at a scale of 0.5 moves the clock by 0.01. At scale 0 waits in seconds stand
    // still, but the frame count still rises, so frame waits go on.
    m_dt = dt * timeScale;
    m_time += m_dt;
    ++m_frame;

    RunStarts();

    // The count is taken beforehand and slots are read by index, since an Update may append
    // behaviours and move the storage. Newcomers get Start and their first Update in the next
    // Step.
    size_t n = m_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = m_behaviours[i];
        if (b && b->m_started && b->ActiveAndEnabled()) b->Update();
    }
    RunCoroutines(false);
    RunInvokes();
    for (auto& sys : GlobalSystems()) sys(m_dt);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second(m_dt);
    n = m_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = m_behaviours[i];
        if (b && b->m_started && b->ActiveAndEnabled()) b->LateUpdate();
    }
}

void World::EndFrame() {
    RunCoroutines(true);
    FlushDestroyed();
    // Compacted here, outside the index loops of Step and after the destruction above has left its
    // null slots.
    if (m_behavioursDirty) {
        std::erase(m_behaviours, nullptr);
        m_behavioursDirty = false;
    }
    if (!m_pendingScene.empty()) {
        // A copy is needed because LoadSceneNow clears m_pendingScene before it stores the name it
        // was given.
        std::string next = m_pendingScene;
        LoadSceneNow(next);
    }
}

void World::SendApplicationPause(bool paused) {
    // A handler may register behaviours and reallocate the list, so a copy is walked. Behaviours
    // whose Start has not run yet are told too.
    std::vector<Behaviour*> copy = m_behaviours;
    for (Behaviour* b : copy)
        if (b && b->ActiveAndEnabled()) b->OnApplicationPause(paused);
}

void World::AddGlobalSystem(std::function<void(float)> system) { GlobalSystems().push_back(std::move(system)); }

int World::AddSystem(std::function<void(float)> system) {
    int id = m_nextSystemId++;
    m_systems.emplace_back(id, std::move(system));
    return id;
}

void World::RemoveSystem(int id) {
    std::erase_if(m_systems, [id](auto& s) { return s.first == id; });
}

// ---- coroutines -----------------------------------------------------------------------------

CoroutineId World::StartCoroutine(Behaviour* owner, Task task) {
    // Ids begin at 1, so 0 means that nothing was started.
    if (!task.Valid()) return 0;
    CoroutineId id = m_nextCoroutineId++;
    // From here the scheduler owns the coroutine frame and has to destroy it itself.
    Task::Handle h = task.Release();
    m_coroutines.push_back({id, owner, h, false});
    // Marks the task as running, so that a StopCoroutine from inside it only sets the flag and
    // does not destroy the frame being executed.
    m_executing.push_back(id);
    h.resume();  // runs at once up to its first wait
    m_executing.pop_back();
    // The record may have moved while the task ran (it may have started others); it is near the end.
    for (size_t i = m_coroutines.size(); i-- > 0;) {
        if (m_coroutines[i].id != id) continue;
        if (m_coroutines[i].stopped || h.done()) {
            h.destroy();
            m_coroutines.erase(m_coroutines.begin() + static_cast<long>(i));
        }
        break;
    }
    return id;
}

void World::StopCoroutine(CoroutineId id) {
    for (size_t i = 0; i < m_coroutines.size(); ++i) {
        auto& r = m_coroutines[i];
        if (r.id != id) continue;
        r.stopped = true;
        // A task that is running right now, or a pass over the tasks, sweeps it afterwards.
        bool executing = std::find(m_executing.begin(), m_executing.end(), id) != m_executing.end();
        if (!executing && !m_inCoroutinePass) {
            r.root.destroy();
            m_coroutines.erase(m_coroutines.begin() + static_cast<long>(i));
        }
        return;
    }
}

void World::StopCoroutinesOf(Behaviour* owner) {
    // Ids are gathered first because StopCoroutine may erase records from the list.
    std::vector<CoroutineId> ids;
    for (auto& r : m_coroutines)
        if (r.owner == owner && !r.stopped) ids.push_back(r.id);
    for (CoroutineId id : ids) StopCoroutine(id);
}

bool World::IsCoroutineRunning(CoroutineId id) const {
    for (auto& r : m_coroutines)
        if (r.id == id) return !r.stopped && !r.root.done();
    return false;
}

void World::ResumeLeaf(Task::Handle root) {
    // When a task waits on another, the innermost child holds the actual wait, so that one is
    // resumed.
    Task::Handle leaf = root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    auto& p = leaf.promise();
    // Cleared before resuming, because the task may set its next wait during the resume and
    // clearing later would wipe it.
    p.waitKind = Task::WaitKind::None;
    p.waitPredicate = nullptr;
    leaf.resume();
}

void World::RunCoroutines(bool endOfFrame) {
    // A pass started from inside another leaves the sweeping to the outer one, whose indices must
    // stay valid.
    const bool outerPass = !m_inCoroutinePass;
    m_inCoroutinePass = true;
    // Records added during the pass are not visited in it. Records leave the list only after the
    // outermost pass (a task that ends at once as it starts takes its own, later record with it),
    // so the first `count` keep their places throughout.
    const size_t count = m_coroutines.size();
    for (size_t i = 0; i < count; ++i) {
        if (i >= m_coroutines.size()) break;
        CoroutineRecord* r = &m_coroutines[i];
        const CoroutineId id = r->id;
        if (r->stopped || r->root.done()) continue;
        Behaviour* owner = r->owner;
        // Deadlines are absolute, so a wait that runs out during the pause ends on the first pass
        // after the object is active again.
        if (owner && !owner->ActiveAndEnabled()) continue;  // paused while its object is inactive
        Task::Handle leaf = r->root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        auto& p = leaf.promise();
        bool ready = false;
        if (endOfFrame) {
            // No frame check here: a task that begins this wait during Step resumes in the same
            // frame's EndFrame.
            ready = p.waitKind == Task::WaitKind::EndOfFrame;
        } else {
            switch (p.waitKind) {
                case Task::WaitKind::Seconds:
                    // The frame test makes even a zero wait last until the next frame. A 0.5
                    // second wait begun at time 2.0 is over once the clock reaches 2.5.
                    ready = m_frame > p.waitFrame && m_time + kTimeEpsilon >= p.waitUntilTime;
                    break;
                case Task::WaitKind::Frame: ready = m_frame > p.waitFrame; break;
                case Task::WaitKind::Until:
                    ready = m_frame > p.waitFrame && p.waitPredicate && p.waitPredicate();
                    break;
                default: break;
            }
        }
        if (ready) {
            m_executing.push_back(id);
            ResumeLeaf(r->root);
            m_executing.pop_back();
        }
    }
    if (!outerPass) return;
    m_inCoroutinePass = false;
    std::erase_if(m_coroutines, [](CoroutineRecord& r) {
        if (!r.stopped && !r.root.done()) return false;
        r.root.destroy();
        return true;
    });
}

void Wait::await_suspend(Task::Handle h) const {
    World& w = World::Get();
    auto& p = h.promise();
    p.waitKind = Task::WaitKind::Seconds;
    p.waitUntilTime = w.time() + seconds;
    p.waitFrame = w.frameCount();
}

void NextFrame::await_suspend(Task::Handle h) const {
    auto& p = h.promise();
    p.waitKind = Task::WaitKind::Frame;
    p.waitFrame = World::Get().frameCount();
}

void WaitUntil::await_suspend(Task::Handle h) const {
    auto& p = h.promise();
    p.waitKind = Task::WaitKind::Until;
    p.waitPredicate = condition;
    p.waitFrame = World::Get().frameCount();
}

void EndOfFrame::await_suspend(Task::Handle h) const {
    auto& p = h.promise();
    p.waitKind = Task::WaitKind::EndOfFrame;
    p.waitFrame = World::Get().frameCount();
}

// ---- delayed calls --------------------------------------------------------------------------

void World::Invoke(Behaviour* owner, const std::string& name, float delay, std::function<void()> call) {
    // A negative delay counts as zero. The rising order number keeps calls with equal due times in
    // the order they were requested.
    m_invokes.push_back({owner, name, m_time + std::max(0.f, delay), std::move(call), m_invokeOrder++, false});
}

// A null name cancels all calls of the owner. Records are only marked, and RunInvokes removes
// them.
void World::CancelInvoke(Behaviour* owner, const std::string* name) {
    for (auto& r : m_invokes)
        if (r.owner == owner && (!name || r.name == *name)) r.cancelled = true;
}

bool World::IsInvoking(const Behaviour* owner, const std::string& name) const {
    for (auto& r : m_invokes)
        if (r.owner == owner && r.name == name && !r.cancelled) return true;
    return false;
}

void World::RunInvokes() {
    // A call may request another that is due at once, which the next round picks up. After 16
    // rounds the rest waits for the next frame.
    for (int guard = 0; guard < 16; ++guard) {
        std::vector<size_t> due;
        for (size_t i = 0; i < m_invokes.size(); ++i)
            if (!m_invokes[i].cancelled && m_invokes[i].due <= m_time + kTimeEpsilon) due.push_back(i);
        if (due.empty()) break;
        // Earliest due first, then request order: (due 1.5, order 7), (1.2, 9), (1.5, 3) run as 9,
        // 3, 7.
        std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
            if (m_invokes[a].due != m_invokes[b].due) return m_invokes[a].due < m_invokes[b].due;
            return m_invokes[a].order < m_invokes[b].order;
        });
        // The calls are moved out of the records before any runs, because a call may add to
        // m_invokes and shift its contents.
        std::vector<std::function<void()>> calls;
        std::vector<Behaviour*> owners;
        for (size_t i : due) {
            m_invokes[i].cancelled = true;
            calls.push_back(std::move(m_invokes[i].call));
            owners.push_back(m_invokes[i].owner);
        }
        std::erase_if(m_invokes, [](const InvokeRecord& r) { return r.cancelled; });
        for (size_t k = 0; k < calls.size(); ++k) {
            // An owner destroyed by an earlier call of this batch no longer gets its calls.
            if (std::find(m_behaviours.begin(), m_behaviours.end(), owners[k]) == m_behaviours.end()) continue;
            calls[k]();
        }
    }
    std::erase_if(m_invokes, [](const InvokeRecord& r) { return r.cancelled; });
}

// ---- Behaviour ------------------------------------------------------------------------------

Behaviour::Behaviour() = default;
// Drops the world's raw pointers to this behaviour, along with its coroutines and delayed calls.
Behaviour::~Behaviour() { World::Get().UnregisterBehaviour(this); }

CoroutineId Behaviour::StartCoroutine(Task task) { return World::Get().StartCoroutine(this, std::move(task)); }
void Behaviour::StopCoroutine(CoroutineId id) { World::Get().StopCoroutine(id); }
void Behaviour::StopAllCoroutines() { World::Get().StopCoroutinesOf(this); }
bool Behaviour::IsRunning(CoroutineId id) const { return World::Get().IsCoroutineRunning(id); }
void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> call) {
    World::Get().Invoke(this, name, delay, std::move(call));
}
void Behaviour::CancelInvoke(const std::string& name) { World::Get().CancelInvoke(this, &name); }
void Behaviour::CancelInvoke() { World::Get().CancelInvoke(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return World::Get().IsInvoking(this, name); }

// ---- Time -----------------------------------------------------------------------------------

namespace Time {
// These functions use the calling thread's world, and create it if there is none yet.
float deltaTime() { return World::Get().deltaTime(); }
double time() { return World::Get().time(); }
int64_t frameCount() { return World::Get().frameCount(); }
float unscaledDeltaTime() { return World::Get().unscaledDeltaTime(); }
void SetTimeScale(float s) { World::Get().timeScale = s; }
float timeScale() { return World::Get().timeScale; }
void SetTargetFrameRate(int fps) { World::Get().targetFrameRate = fps; }
int targetFrameRate() { return World::Get().targetFrameRate; }
}  // namespace Time

}  // namespace eng
