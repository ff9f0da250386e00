/*
 * Plays one state's clip at a time on the object, and changes state when a trigger matches a
 * transition or a one-shot clip with an exit runs out. Transitions, exits and triggers are only
 * recorded; the first AddState, SetDefault and Play switch state at once. A global system,
 * installed once per thread, ticks the active animators: Tick matches triggers, advances time,
 * then applies the clip. m_clip and m_exit mirror m_current, so code that changes one must refresh
 * the others.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ThreadKept.h"
#include "engine/core/World.h"

namespace eng {
namespace {
TickList<Animator>& All() {
    // Components still alive when the thread ends take themselves out of it as they go.
    thread_local ThreadKept<TickList<Animator>> list;
    return list.Get();
}
void EnsureSystem() {
    thread_local bool installed = false;
    if (installed) return;
    installed = true;
    World::AddGlobalSystem([](float dt) {
        All().ForEach([dt](Animator* a) {
            if (a->ActiveAndEnabled()) a->Tick(dt);
        });
    });
}
}  // namespace

Animator::Animator() {
    EnsureSystem();
    All().Add(this);
}
Animator::~Animator() { All().Remove(this); }

void Animator::AddState(const std::string& name, AnimClip clip) {
    AnimClip& slot = m_states[name];
    slot = std::move(clip);
    // The first state added becomes current without SetDefault. Its exit is looked up here because
    // SetExit may have been called before the state existed.
    if (m_current.empty()) {
        m_current = name;
        m_default = name;
        m_clip = &slot;
        auto ex = m_exits.find(name);
        m_exit = ex == m_exits.end() ? nullptr : &ex->second;
        m_needsApply = true;
        m_matchTriggers = true;
    }
}

void Animator::SetDefault(const std::string& name) {
    m_default = name;
    Enter(name, 0);
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to,
                             float duration) {
    m_transitions.push_back({from, trigger, to, duration});
    m_matchTriggers = true;
}

void Animator::SetExit(const std::string& from, const std::string& to, float duration) {
    auto& slot = m_exits[from];
    slot = {to, duration};
    if (from == m_current) m_exit = &slot;
}

void Animator::SetTrigger(const std::string& trigger) {
    // A trigger set twice before it is consumed counts once.
    if (std::find(m_triggers.begin(), m_triggers.end(), trigger) == m_triggers.end()) {
        m_triggers.push_back(trigger);
        m_matchTriggers = true;
    }
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(m_triggers, trigger); }

void Animator::Play(const std::string& state) { Enter(state, 0); }

void Animator::Enter(const std::string& state, float transition) {
    auto it = m_states.find(state);
    // An unknown name leaves the current state running.
    if (it == m_states.end()) return;
    m_current = state;
    m_clip = &it->second;
    auto ex = m_exits.find(state);
    m_exit = ex == m_exits.end() ? nullptr : &ex->second;
    m_stateTime = 0;
    m_transitionLeft = transition;
    m_needsApply = true;
    m_matchTriggers = true;
}

float Animator::NormalizedTime() const {
    if (!m_clip || m_clip->length <= 0) return 1.f;
    return m_stateTime / m_clip->length;
}

void Animator::Tick(float dt) {
    if (!m_clip) return;
    if (m_triggers.empty()) m_matchTriggers = false;
    // Triggers move the state on; the specific transition of the current state wins over "any".
    for (int pass = 0; m_matchTriggers && pass < 2; ++pass) {
        bool moved = false;
        for (const Transition& t : m_transitions) {
            if (pass == 0 ? t.from != m_current : !t.from.empty()) continue;
            auto trig = std::find(m_triggers.begin(), m_triggers.end(), t.trigger);
            if (trig == m_triggers.end()) continue;
            // Re-entering the current state from "any" waits until the cross-fade is over; the
            // trigger stays queued meanwhile.
            if (pass == 1 && t.to == m_current && IsInTransition()) continue;
            m_triggers.erase(trig);
            Enter(t.to, t.duration);
            moved = true;
            break;
        }
        // One transition per tick: Enter has set m_matchTriggers again, so leftover triggers are
        // tried on the next tick, against the new state.
        if (moved) break;
        if (pass == 1) m_matchTriggers = false;  // none fits until something changes
    }
    float step = dt * speed;
    bool wasInTransition = IsInTransition();
    m_transitionLeft = std::max(0.f, m_transitionLeft - step);
    if (wasInTransition && !IsInTransition()) m_matchTriggers = true;
    const AnimClip& clip = *m_clip;
    // A state just entered is shown at time 0 before its time starts to move.
    if (!m_needsApply) m_stateTime += step;
    m_needsApply = false;
    if (!clip.loop && m_stateTime >= clip.length && m_exit) {
        const auto* exit = m_exit;  // the clip may enter another state itself
        // The old clip gets its final pose before the switch, and the next state its first pose in
        // the same tick. Time past the end is dropped.
        if (clip.apply && object()) clip.apply(*object(), clip.length);
        Enter(exit->first, exit->second);
        if (m_clip->apply && object()) m_clip->apply(*object(), 0);
        m_needsApply = false;
        return;
    }
    float t = m_stateTime;
    // Only the local t wraps: with length 2 and m_stateTime 5.5 the clip gets 1.5, while
    // NormalizedTime gives 2.75.
    if (clip.loop && clip.length > 0) t = std::fmod(t, clip.length);
    else t = std::min(t, clip.length);
    if (clip.apply && object()) clip.apply(*object(), t);
}

}  // namespace eng
