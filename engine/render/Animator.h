#pragma once
// Animation controllers: named states that play code clips, moved between by named triggers.
//
//   anim->AddState("idle", {1.f, true, [](Object& o, float t) { ... }});
//   anim->AddTransition("idle", "happy", "happy");   // from "idle" on trigger "happy"
//   anim->AddTransition("", "die", "dead");          // from any state
//   anim->SetExit("happy", "idle");                  // a finished one-shot state moves on
//   anim->SetTrigger("happy");
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/TickList.h"

namespace eng {

struct AnimClip {
    float length = 1.f;  // seconds at speed 1
    bool loop = false;
    // Applies the clip to the animated object, t in seconds since the state began (wrapped if looping).
    std::function<void(Object& target, float t)> apply;
    // An idle flourish (a hop, a blink) that plays once: ambient motion as a looping clip is.
    bool ambient = false;
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void AddState(const std::string& name, AnimClip clip);
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to,
                       float duration = 0.1f);
    void SetExit(const std::string& from, const std::string& to, float duration = 0.1f);
    void SetDefault(const std::string& name);

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void Play(const std::string& state);  // jumps straight in

    bool IsInState(const std::string& name) const { return m_current == name; }
    const std::string& CurrentState() const { return m_current; }
    bool IsInTransition() const { return m_transitionLeft > 0; }
    // In a looping or ambient state: idle motion, which the window may show at a lower rate (see
    // Renderer::ambient).
    bool InAmbientState() const { return m_clip && (m_clip->loop || m_clip->ambient); }
    float NormalizedTime() const;
    bool HasState(const std::string& name) const { return m_states.count(name) > 0; }

    float speed = 1.f;
    // Triggers with no transition from the current state are kept, as they wait to be consumed.
    void Tick(float dt);

private:
    struct Transition {
        std::string from, trigger, to;
        float duration;
    };
    friend class TickList<Animator>;
    void Enter(const std::string& state, float transition);

    // Nodes of these maps never move, so the current state's clip and exit are kept as pointers.
    std::unordered_map<std::string, AnimClip> m_states;
    std::vector<Transition> m_transitions;
    std::unordered_map<std::string, std::pair<std::string, float>> m_exits;
    std::vector<std::string> m_triggers;
    std::string m_current;
    std::string m_default;
    float m_stateTime = 0;
    float m_transitionLeft = 0;
    bool m_needsApply = true;
    const AnimClip* m_clip = nullptr;                       // of m_current
    const std::pair<std::string, float>* m_exit = nullptr;  // of m_current
    // The triggers are matched against the transitions only when the answer can have changed:
    // a trigger set, a state entered, a transition added or a cross-fade over.
    bool m_matchTriggers = false;
    size_t m_tickSlot = TickList<Animator>::kNoSlot;
};

}  // namespace eng
