/*
 * Builds a bead's sprite and its red and blue lines, fades them in, and later recolours, speeds
 * up, breaks or removes the lines. SetRowColParams must run before the rest has anything to act
 * on, since it creates the renderers. A loose bead gets no lines, so the line methods check for
 * null or loop over empty lists. The board's node record decides what the bead is tied to; this
 * class only looks it up by index.
 */
#include "board/Node.h"

#include <algorithm>

#include "audio/AudioManagerIngame.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "board/Visuals.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

namespace game {

Node::Node(Game* game, int index, bool loose) : m_gameScript(game), m_nodeIndex(index), m_loose(loose) {
    (void)m_loose;
}

// Looks the anchor up in the board on each call, so the result follows changes to the chain. Loose
// beads and indices outside the board's list give null.
eng::Object* Node::AnchorObject() const {
    if (m_loose || m_nodeIndex < 0 || m_nodeIndex >= static_cast<int>(m_gameScript->m_board.nodes.size()))
        return nullptr;
    return m_gameScript->AnchorObject(m_gameScript->m_board.nodes[m_nodeIndex].anchor);
}

bool Node::Connected() const {
    return !m_loose && m_nodeIndex >= 0 && m_nodeIndex < static_cast<int>(m_gameScript->m_board.nodes.size()) &&
           m_gameScript->m_board.nodes[m_nodeIndex].Connected();
}

void Node::SetRowColParams(RowColParams p) {
    m_row = p.row;
    m_col = p.col;
    object()->transform.position = m_gameScript->GetPosFromRowCol(p.row, p.col);
    m_renderer = AddSprite(object(), "bead", m_loose ? "Node/BeadLoose" : "Node/Bead", "String", 2);
    if (m_loose) return;
    auto* red = AddLine(object(), "redLine", "Node/Segment", "String", 0, 0.32f);
    auto* blue = AddLine(object(), "blueLine", "Node/Segment", "String", 0, 0.32f);
    red->color = eng::Color::Hex(0xff5a6e);
    blue->color = eng::Color::Hex(0x4aa8ff);
    m_redLine_GO = red->object();
    m_blueLine_GO = blue->object();
    m_listChildLineRenderers = {red, blue};
    for (eng::LineRenderer* lr : m_listChildLineRenderers) {
        auto* nl = lr->object()->AddComponent<NodeLine>();
        nl->m_rend = lr;
        lr->ambient = true;  // its texture scrolls all the time
        nl->m_endGO = object();
        // The closure asks again each time it is called, so a line swings to its new anchor when
        // the chain is rewired. It holds this bead's pointer and must not be called after the bead
        // is gone.
        nl->m_anchor = [this] { return AnchorObject(); };
        m_nodeLineScript.push_back(nl);
    }
    // Both lines start on the same segment, so one is hidden until SetLine picks the colour.
    m_blueLine_GO->SetActive(false);
}

void Node::Start() { StartCoroutine(FadeIn()); }

eng::Task Node::FadeIn() {
    for (auto* lr : m_listChildLineRenderers) lr->color.a = 0;
    if (m_renderer) m_renderer->color = eng::Color::White().WithAlpha(0);
    co_await eng::Wait(2.f);
    float a = 0;
    while (a < FINAL_ALPHA) {
        // At 0.8 per second the lines reach 0.59 in about 0.74 seconds; min stops the last step
        // from overshooting and so ends the loop.
        a = std::min(FINAL_ALPHA, a + 0.8f * eng::Time::deltaTime());
        for (auto* lr : m_listChildLineRenderers) lr->color.a = a;
        // The bead itself comes up to full opacity, so it reads well on every location's art.
        if (m_renderer) m_renderer->color.a = std::min(1.f, a / FINAL_ALPHA);
        co_await eng::NextFrame();
    }
}

void Node::SetLine(bool red) {
    if (m_redLine_GO) m_redLine_GO->SetActive(red);
    if (m_blueLine_GO) m_blueLine_GO->SetActive(!red);
}

void Node::HideLines() {
    if (m_redLine_GO) m_redLine_GO->SetActive(false);
    if (m_blueLine_GO) m_blueLine_GO->SetActive(false);
}

void Node::DestroyLines() {
    auto& w = eng::World::Get();
    if (m_redLine_GO) w.Destroy(m_redLine_GO);
    if (m_blueLine_GO) w.Destroy(m_blueLine_GO);
    // Clearing the pointers and both lists makes a second call harmless, and leaves SetLineSpeed
    // and the fades nothing stale to touch.
    m_redLine_GO = m_blueLine_GO = nullptr;
    m_listChildLineRenderers.clear();
    m_nodeLineScript.clear();
}

void Node::DestroyLinesDelayed(float delay) {
    Invoke("DestroyLines", delay, [this] { DestroyLines(); });
}

void Node::SetLineSpeed(float speed, bool fast) {
    for (NodeLine* nl : m_nodeLineScript) {
        nl->m_scrollSpeed = speed;
        nl->ChangeVibrationSpeed(fast);
    }
}

void Node::DestroyNode() {
    SpawnFx(FxKind::ReleaseSpark, object()->position(), 1.5f);
    eng::World::Get().Destroy(object());
}

void Node::MoveLineBreakFX() { StartCoroutine(LineBreakFX()); }

eng::Task Node::LineBreakFX() {
    if (auto* audio = AudioManagerIngame::Instance) {
        audio->StopCableLooping();
        audio->PlayCableBreak();
    }
    // The effect waits far from the board until both ends are known. Its 10 second life outlasts
    // the 0.8 second break, so the Destroy below is what normally ends it.
    eng::Object* fx = SpawnFx(FxKind::LineBreak, {100, 100, 100}, 10.f);
    eng::Object* blue = m_gameScript->m_listCharge.size() > 1 ? m_gameScript->m_listCharge[1]->object() : nullptr;
    float elapsed = 0;
    while (elapsed < 0.8f) {
        if (AnchorObject() && blue && fx)
            fx->transform.position =
                eng::Lerp(object()->position(), blue->position(), elapsed / 0.8f) + eng::Vec3{0, 0, -1};
        elapsed = std::min(0.8f, elapsed + eng::Time::deltaTime());
        // White replaces the red or blue tint while alpha falls from 1 to 0; halfway, at 0.4
        // seconds, it is 0.5.
        for (auto* lr : m_listChildLineRenderers) lr->color = eng::Color::White().WithAlpha(1 - elapsed / 0.8f);
        co_await eng::NextFrame();
    }
    DestroyLines();
    if (fx) eng::World::Get().Destroy(fx);
}

}  // namespace game
