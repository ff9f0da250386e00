#pragma once
// A component with the game's hooks: created (Awake), Start before its first frame, per-frame
// Update and LateUpdate, application pause and destruction. Behaviours own their timed sequences
// (coroutines) and their delayed calls; both end when the behaviour's object is destroyed.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace eng {

using CoroutineId = uint64_t;

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnDestroy() {}

    // Starts a timed sequence; it runs at once up to its first wait.
    CoroutineId StartCoroutine(Task task);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();
    bool IsRunning(CoroutineId id) const;

    // Calls an operation of this behaviour after a delay, under a name that can cancel it.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    bool started() const { return m_started; }

private:
    friend class World;
    bool m_started = false;
    bool m_awoken = false;
};

}  // namespace eng
