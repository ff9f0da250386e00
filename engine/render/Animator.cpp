#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace eng {
namespace {
std::vector<Animator*>& All() {
    // Never destroyed: components still alive when the program exits (the world outlives
    // this function's statics) take themselves out of it in their destructors.
    static auto* v = new std::vector<Animator*>();
    return *v;
}
void EnsureSystem() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddGlobalSystem([](float dt) {
        std::vector<Animator*> copy = All();
        for (Animator* a : copy)
            if (std::find(All().begin(), All().end(), a) != All().end() && a->ActiveAndEnabled()) a->Tick(dt);
    });
}
}  // namespace

Animator::Animator() {
    EnsureSystem();
    All().push_back(this);
}
Animator::~Animator() { std::erase(All(), this); }

void Animator::AddState(const std::string& name, AnimClip clip) {
    m_states[name] = std::move(clip);
    if (m_current.empty()) {
        m_current = name;
        m_default = name;
        m_needsApply = true;
    }
}

void Animator::SetDefault(const std::string& name) {
    m_default = name;
    Enter(name, 0);
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to, float duration) {
    m_transitions.push_back({from, trigger, to, duration});
}

void Animator::SetExit(const std::string& from, const std::string& to, float duration) { m_exits[from] = {to, duration}; }

void Animator::SetTrigger(const std::string& trigger) {
    if (std::find(m_triggers.begin(), m_triggers.end(), trigger) == m_triggers.end()) m_triggers.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(m_triggers, trigger); }

void Animator::Play(const std::string& state) { Enter(state, 0); }

void Animator::Enter(const std::string& state, float transition) {
    if (!m_states.count(state)) return;
    m_current = state;
    m_stateTime = 0;
    m_transitionLeft = transition;
    m_needsApply = true;
}

float Animator::NormalizedTime() const {
    auto it = m_states.find(m_current);
    if (it == m_states.end() || it->second.length <= 0) return 1.f;
    return m_stateTime / it->second.length;
}

void Animator::Tick(float dt) {
    if (m_current.empty()) return;
    // Triggers move the state on; the specific transition of the current state wins over "any".
    for (int pass = 0; pass < 2; ++pass) {
        bool moved = false;
        for (const Transition& t : m_transitions) {
            if (pass == 0 ? t.from != m_current : !t.from.empty()) continue;
            auto trig = std::find(m_triggers.begin(), m_triggers.end(), t.trigger);
            if (trig == m_triggers.end()) continue;
            if (pass == 1 && t.to == m_current && IsInTransition()) continue;
            m_triggers.erase(trig);
            Enter(t.to, t.duration);
            moved = true;
            break;
        }
        if (moved) break;
    }
    float step = dt * speed;
    m_transitionLeft = std::max(0.f, m_transitionLeft - step);
    auto it = m_states.find(m_current);
    if (it == m_states.end()) return;
    AnimClip& clip = it->second;
    if (!m_needsApply) m_stateTime += step;
    m_needsApply = false;
    if (!clip.loop && m_stateTime >= clip.length) {
        auto ex = m_exits.find(m_current);
        if (ex != m_exits.end()) {
            if (clip.apply && object()) clip.apply(*object(), clip.length);
            Enter(ex->second.first, ex->second.second);
            it = m_states.find(m_current);
            if (it == m_states.end()) return;
            if (it->second.apply && object()) it->second.apply(*object(), 0);
            m_needsApply = false;
            return;
        }
    }
    float t = m_stateTime;
    if (clip.loop && clip.length > 0) t = std::fmod(t, clip.length);
    else t = std::min(t, clip.length);
    if (clip.apply && object()) clip.apply(*object(), t);
}

}  // namespace eng
