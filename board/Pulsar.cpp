/*
 * Moves single light sprites along the string with coroutines that advance once a frame, taking
 * positions from the live charge and bead objects. Pulsar repeats short runs over random segments
 * until the match ends, then destroys its object. Pulsar2 keeps a timer loop that launches a
 * separate walk through the chain, with m_pulseMoving shared between the two so walks do not
 * overlap. Its Update removes the object once the match is over.
 */
#include "board/Pulsar.h"

#include <cmath>

#include "board/Charge.h"
#include "board/Game.h"
#include "board/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"
#include "rules/StringRules.h"

namespace game {

namespace {
// A missing game counts as over, so loops guarded by this end without touching a null pointer.
bool MatchOver(const Game* g) {
    return !g || g->m_gameState == Game::GameState::WON || g->m_gameState == Game::GameState::LOST;
}
}  // namespace

void Pulsar::Start() {
    if (!m_gameScript) m_gameScript = Game::Instance;
    if (m_renderer) m_renderer->color.a = 0;
    StartCoroutine(Run());
}

eng::Task Pulsar::Run() {
    auto& rng = eng::Random::Global();
    float delay = rng.Range(m_delayMin, m_delayMax);
    while (!MatchOver(m_gameScript)) {
        co_await eng::Wait(delay);
        Game* g = m_gameScript;
        // The wait may have outlasted the match or the beads, so both are checked again before a
        // bead is picked.
        if (MatchOver(g) || g->m_listNode.empty()) continue;
        Node* n = g->m_listNode[rng.Range(0, static_cast<int>(g->m_listNode.size()))];
        eng::Object* anchor = n->AnchorObject();
        if (!anchor) {
            // A bead with no anchor has no segment to light, so another random pick follows after
            // a short wait.
            delay = 0.3f;
            continue;
        }
        bool toward = rng.Range(0, 2) == 0;
        eng::Vec3 a = n->object()->position(), b = anchor->position();
        if (!toward) std::swap(a, b);
        float t = 0;
        while (t < 0.8f && !MatchOver(g)) {
            float k = t / 0.8f;
            object()->transform.position =
                eng::Lerp(a, b, k) + eng::Vec3{rng.Range(-0.1f, 0.1f), rng.Range(-0.1f, 0.1f), 0};
            // Alpha rises and falls as a triangle: 0.25 at a quarter of the way, 0.5 in the
            // middle, 0.25 at three quarters.
            if (m_renderer) m_renderer->color.a = (k < 0.5f ? k : 1 - k) * 2 * 0.5f;
            t += eng::Time::deltaTime();
            co_await eng::NextFrame();
        }
        if (m_renderer) m_renderer->color.a = 0;
        size_t count = g->m_listNode.size();
        // Longer strings are lit more often: 5 beads wait 1 to 4 seconds, 10 wait 0.8 to 2.5, and
        // 11 wait 0.4 to 1.
        delay = count < 6 ? rng.Range(1.f, 4.f) : count <= 10 ? rng.Range(0.8f, 2.5f) : rng.Range(0.4f, 1.f);
    }
    eng::World::Get().Destroy(object());
}

void Pulsar2::Start() {
    if (!m_gameScript) m_gameScript = Game::Instance;
    int level = Game::CurrentLevel();
    // Just one kind survives on a given level: arrows up to level 5, plain lights from level 6.
    // The other destroys itself and returns before its loop starts.
    if ((level <= 5 && !m_bArrow) || (level > 5 && m_bArrow)) {
        eng::World::Get().Destroy(object());
        return;
    }
    if (m_renderer) m_renderer->color.a = 0;
    StartCoroutine(Loop());
}

void Pulsar2::Update() {
    if (MatchOver(m_gameScript)) eng::World::Get().Destroy(object());
}

eng::Task Pulsar2::Loop() {
    co_await eng::Wait(3.f);
    while (true) {
        if (!m_pulseMoving) StartCoroutine(Pulse());
        co_await eng::Wait(m_pulseDelay);
    }
}

eng::Task Pulsar2::Pulse() {
    Game* g = m_gameScript;
    if (!g || g->m_listCharge.size() < 2) co_return;
    m_pulseMoving = true;
    // The path from this colour's charge to the bulb bead, along the chain.
    std::vector<eng::Object*> path;
    // The chain holds bead indices that are used on m_listNode too, so the scene list and the
    // board list must run in the same order.
    std::vector<int> chain = rules::ChainNodes(g->m_board);
    if (m_color == 1) {
        path.push_back(g->m_listCharge[0]->object());
        if (g->m_listNode.size() != g->m_board.nodes.size()) co_return;
        for (int i : chain) {
            path.push_back(g->m_listNode[i]->object());
            if (i == g->m_board.bulbNode) break;
        }
    } else {
        path.push_back(g->m_listCharge[1]->object());
        if (g->m_listNode.size() != g->m_board.nodes.size()) co_return;
        // The second charge sits at the other end, so its path reads the chain backwards, again
        // stopping at the bulb bead.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            path.push_back(g->m_listNode[*it]->object());
            if (*it == g->m_board.bulbNode) break;
        }
    }
    auto& rng = eng::Random::Global();
    for (size_t s = 0; s + 1 < path.size() && !MatchOver(g); ++s) {
        eng::Vec3 a = path[s]->position(), b = path[s + 1]->position();
        // A charge lying on its first bead gives a hop with no useful direction, so that hop still
        // takes its 0.8 seconds but stays invisible.
        bool hide = s == 0 && eng::Vec3::Distance(a, b) < 0.1f;
        float ang = std::atan2(b.y - a.y, b.x - a.x) * eng::kRad2Deg;
        float t = 0;
        while (t < 0.8f && !MatchOver(g)) {
            eng::Vec3 p = eng::Lerp(a, b, t / 0.8f);
            if (!m_bArrow) p += eng::Vec3{rng.Range(-0.05f, 0.05f), rng.Range(-0.05f, 0.05f), 0};
            object()->transform.position = p;
            object()->transform.euler.z = ang;
            if (m_renderer) m_renderer->color.a = hide ? 0.f : 0.85f;
            t += eng::Time::deltaTime();
            co_await eng::NextFrame();
        }
    }
    if (m_renderer) m_renderer->color.a = 0;
    m_pulseMoving = false;
}

}  // namespace game
