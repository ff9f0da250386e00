#pragma once
// The world: every live object, the current scene, the frame loop and the scheduler of timed
// sequences and delayed calls. One world runs at a time; tests make a fresh one with World::Reset.
//
// Order of one Step(dt):
//   1. the clock advances (time, frame count, frame time)
//   2. Start of every behaviour that has not started (also those created by another Start)
//   3. Update of every active behaviour
//   4. timed sequences whose wait is over, then delayed calls that are due
//   5. systems (animators, particles, UI) registered with AddSystem
//   6. LateUpdate of every active behaviour
//   7. (the backend draws)  -> EndFrame():
//   8. sequences waiting for the end of the frame; deferred destruction; a requested scene load
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

class World {
public:
    static World& Get();
    // Throws away every object and starts a new, empty world (clock at zero).
    static void Reset();

    World();
    ~World();
    // Throws away every object, sequence and delayed call of this world.
    void Clear();

    // ---- objects
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Destroys the object (and its children) at the end of the frame, or after a delay.
    void Destroy(Object* obj, float delay = 0.f);
    // Marks a root object to survive scene loads.
    void DontDestroyOnLoad(Object* obj);
    // Finds an active object by name, or by path from a root ("canvas/timer/Text").
    Object* Find(std::string_view nameOrPath) const;
    // Same, including inactive objects.
    Object* FindIncludingInactive(std::string_view nameOrPath) const;
    const std::vector<std::unique_ptr<Object>>& roots() const { return m_roots; }
    size_t ObjectCount() const;

    // ---- scenes
    using SceneBuilder = std::function<void(World&)>;
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    // Loads a scene at the end of the current frame.
    void LoadScene(const std::string& name);
    // Loads a scene now (used at start-up and by tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return m_sceneName; }

    // ---- frame loop
    void Step(float dt);  // steps 1 to 6
    void EndFrame();      // steps 8
    void Frame(float dt) {
        Step(dt);
        EndFrame();
    }
    void SendApplicationPause(bool paused);

    double time() const { return m_time; }
    float deltaTime() const { return m_dt; }
    float unscaledDeltaTime() const { return m_unscaledDt; }
    int64_t frameCount() const { return m_frame; }
    float timeScale = 1.f;
    int targetFrameRate = 60;
    // Set by the game to leave: the window's loop ends after this frame.
    bool quitRequested = false;

    // A per-frame system of every world (animators, particles), run in step 5 before the world's own.
    static void AddGlobalSystem(std::function<void(float dt)> system);
    // A per-frame system run in step 5; returns an id for RemoveSystem.
    int AddSystem(std::function<void(float dt)> system);
    void RemoveSystem(int id);

    // ---- scheduler (used by Behaviour)
    CoroutineId StartCoroutine(Behaviour* owner, Task task);
    void StopCoroutine(CoroutineId id);
    void StopCoroutinesOf(Behaviour* owner);
    bool IsCoroutineRunning(CoroutineId id) const;
    void Invoke(Behaviour* owner, const std::string& name, float delay, std::function<void()> call);
    void CancelInvoke(Behaviour* owner, const std::string* name);
    bool IsInvoking(const Behaviour* owner, const std::string& name) const;

    // ---- registration (used by Object and Behaviour)
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void AdoptRoot(std::unique_ptr<Object> obj);
    std::unique_ptr<Object> DetachRoot(Object* obj);

private:
    struct CoroutineRecord {
        CoroutineId id;
        Behaviour* owner;
        Task::Handle root;
        bool stopped = false;
    };
    struct InvokeRecord {
        Behaviour* owner;
        std::string name;
        double due;
        std::function<void()> call;
        uint64_t order;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Object* obj;
        double due;
    };

    void RunStarts();
    void RunCoroutines(bool endOfFrame);
    void RunInvokes();
    void FlushDestroyed();
    void DestroyNow(Object* obj);
    void CollectBehaviours(Object* obj, std::vector<Behaviour*>& out);
    Object* FindIn(std::string_view nameOrPath, bool includeInactive) const;
    static void ResumeLeaf(Task::Handle root);

    std::vector<std::unique_ptr<Object>> m_roots;
    std::vector<Behaviour*> m_behaviours;  // in creation order; null slots are compacted
    std::vector<Behaviour*> m_pendingStart;
    std::vector<CoroutineRecord> m_coroutines;
    std::vector<InvokeRecord> m_invokes;
    std::vector<DelayedDestroy> m_delayedDestroy;
    std::vector<Object*> m_destroyQueue;
    std::vector<std::pair<int, std::function<void(float)>>> m_systems;
    int m_nextSystemId = 1;
    CoroutineId m_nextCoroutineId = 1;
    uint64_t m_invokeOrder = 0;
    double m_time = 0;
    float m_dt = 0;
    float m_unscaledDt = 0;
    int64_t m_frame = 0;
    std::string m_sceneName;
    std::string m_pendingScene;
    bool m_inCoroutinePass = false;
    std::vector<CoroutineId> m_executing;  // tasks running right now, innermost last
    bool m_behavioursDirty = false;
    // RunStarts: a behaviour joined, or one waiting may start; the activity it last looked at.
    bool m_startsToTry = false;
    std::pair<uint64_t, uint64_t> m_startsTriedAt{0, 0};
};

}  // namespace eng
