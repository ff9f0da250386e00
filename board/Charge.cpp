/*
 * Shows one charge and plays out the movements that the rules have planned for it. For each leg of
 * a plan, BeginLeg starts sound, animation and lit cells, FollowLeg places the charge at a given
 * time, and EndLeg cleans up. The m_moving and m_inConduction flags are shared by these steps and
 * decide which animations may interrupt which. The charge with index 0 also owns the line to its
 * anchor, from fade-in to break.
 */
#include "board/Charge.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManagerIngame.h"
#include "board/Game.h"
#include "board/Node.h"
#include "board/Visuals.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"

namespace game {

Charge::Charge(Game* game, int index, int color) : m_gameScript(game), m_index(index), m_color(color) {}

// Row and column come from the rules' state, not from the picture, so they can differ from where
// the charge is drawn. Both count from 1, as ShowCells shows.
int Charge::Row() const { return m_gameScript->m_board.charges[m_index].cell.row; }
int Charge::Col() const { return m_gameScript->m_board.charges[m_index].cell.col; }
eng::Object* Charge::AnchorObject() const {
    // Only charge 0 is tied to an anchor; the others get null, which callers must check.
    return m_index == 0 ? m_gameScript->AnchorObject(m_gameScript->m_board.charges[0].anchor) : nullptr;
}

// ---- look ---------------------------------------------------------------------------------------

void Charge::BuildLook() {
    const std::string folder = m_color == 1 ? "Charges/Red/" : "Charges/Blue/";
    auto& w = eng::World::Get();
    m_rig = w.CreateObject("rig", object());
    // The glow hangs on the charge itself and not on the rig, so the squash and breathing of the
    // clips do not move it.
    auto* glow = AddSprite(object(), "glow", "FX/Glow", "Charges", -2, {}, 2.4f);
    glow->color = m_color == 1 ? eng::Color::Hex(0xff6a7a, 0.55f) : eng::Color::Hex(0x5ab8ff, 0.55f);
    m_glowFx_GO = glow->object();
    m_glowFx_GO->SetActive(false);
    AddSprite(m_rig, "body", folder + "Body", "Charges", 0);
    m_neckRenderer = AddSprite(m_rig, "neck", "", "Charges", 1);
    m_eyeRenderer = AddSprite(m_rig, "eyes", folder + "Eyes/Open", "Charges", 2);
    m_mouthRenderer = AddSprite(m_rig, "mouth", folder + "Mouth/Idle", "Charges", 2);
    m_specsRenderer = AddSprite(m_rig, "specs", "", "Charges", 3);
    m_hairRenderer = AddSprite(m_rig, "hair", "", "Charges", 4);
    if (m_index == 0) {
        auto* line = AddLine(object(), "redLine", "Node/Segment", "String", 0, 0.32f);
        m_redLine_GO = line->object();
        // Having no parent, the line does not belong to the charge's objects any more;
        // DestroyLines has to remove it.
        m_redLine_GO->SetParent(nullptr);  // drawn in world space, not turned with the charge
        auto* cl = m_redLine_GO->AddComponent<ChargeLine>();
        cl->m_rend = line;
        cl->m_endGO = object();
        // A callback, not a stored pointer, so the line can ask for the anchor the rules hold at
        // that moment.
        cl->m_anchor = [this] { return AnchorObject(); };
        line->color = eng::Color::Hex(0xff5a6e, 0.f);
        m_chargeLineScript.push_back(cl);
    }
}

void Charge::SetImages() {
    const std::string folder = m_color == 1 ? "Charges/Red/" : "Charges/Blue/";
    GameProgress* gp = GameProgress::Find();
    // Without saved progress all three choices fall back to 0. Hair 0 is a real picture, while 0
    // for specs or neck means none is set.
    int hair = gp ? (m_color == 1 ? gp->GetFemaleHair() : gp->GetMaleHair()) : 0;
    int specs = gp ? (m_color == 1 ? gp->GetFemaleEye() : gp->GetMaleEye()) : 0;
    int neck = gp ? (m_color == 1 ? gp->GetFemaleNeck() : gp->GetMaleNeck()) : 0;
    m_hairRenderer->SetSprite(folder + "Hair/" + std::to_string(hair));
    if (specs != 0) m_specsRenderer->SetSprite(folder + "Specs/" + std::to_string(specs));
    if (neck != 0) m_neckRenderer->SetSprite(folder + "Neck/" + std::to_string(neck));
}

void Charge::BuildAnimator() {
    m_anim = object()->AddComponent<eng::Animator>();
    const std::string folder = m_color == 1 ? "Charges/Red/" : "Charges/Blue/";
    eng::Object* rig = m_rig;
    eng::SpriteRenderer* eyes = m_eyeRenderer;
    eng::SpriteRenderer* mouth = m_mouthRenderer;
    // Captures everything by value, because the clips that use it run long after BuildAnimator has
    // returned. A null name leaves that part of the face alone.
    auto face = [=](const char* e, const char* m) {
        if (e) eyes->SetSprite(folder + e);
        if (m) mouth->SetSprite(folder + m);
    };
    // Idle: a slow breath.
    m_anim->AddState("anim_charge_idle", {2.4f, true, [=](eng::Object&, float t) {
                                              float s = std::sin(t / 2.4f * 2 * eng::kPi);
                                              rig->transform.position = {0, s * 0.04f, 0};
                                              // Width and height change in opposite directions: at
                                              // the top of the breath the rig is 1.025 wide and
                                              // 0.975 tall.
                                              rig->transform.scale = {1.f + s * 0.025f, 1.f - s * 0.025f, 1};
                                              // Clears the turn that the spin and sad clips leave
                                              // on the rig.
                                              rig->transform.euler = {};
                                              // Idle sets the mouth but leaves the eyes alone,
                                              // since writing them each frame would undo the
                                              // closed eyes of Blink.
                                              mouth->SetSprite(folder + "Mouth/Idle");
                                          }});
    // Moves: squash toward the push and stretch back.
    auto squash = [=](float dx, float dy) {
        return eng::AnimClip{0.3f, false, [=](eng::Object&, float t) {
                                 // Rises and falls once in 0.3 seconds. For a push to the left,
                                 // the middle of the clip is 0.88 wide, 1.08 tall and 0.1 to the
                                 // left, and the end is back at rest.
                                 float k = std::sin(std::min(t / 0.3f, 1.f) * eng::kPi);
                                 rig->transform.scale = {1.f - k * 0.12f * std::fabs(dx) + k * 0.08f * std::fabs(dy),
                                                         1.f - k * 0.12f * std::fabs(dy) + k * 0.08f * std::fabs(dx),
                                                         1};
                                 rig->transform.position = {dx * k * 0.1f, dy * k * 0.1f, 0};
                                 mouth->SetSprite(folder + "Mouth/Happy");
                             }};
    };
    // The m_str names have to match the state names spelled out in the trigger table and exit list
    // below.
    m_anim->AddState(m_strLeft, squash(-1, 0));
    m_anim->AddState(m_strRight, squash(1, 0));
    m_anim->AddState(m_strUp, squash(0, 1));
    m_anim->AddState(m_strDown, squash(0, -1));
    m_anim->AddState(m_strSpin, {1.f, false, [=](eng::Object&, float t) {
                                     rig->transform.euler.y = t * 360.f;
                                     face("Eyes/Excited", "Mouth/Happy");
                                 }});
    m_anim->AddState(m_strExcited, {0.9f, false, [=](eng::Object&, float t) {
                                        // Three half waves under fabs give three hops of 0.3
                                        // seconds, each 0.35 high, with a slight squash at each
                                        // landing.
                                        float k = std::fabs(std::sin(t / 0.9f * 3 * eng::kPi));
                                        rig->transform.position = {0, k * 0.35f, 0};
                                        rig->transform.scale = {1.f + (1 - k) * 0.06f, 1.f - (1 - k) * 0.06f, 1};
                                        // Opens the eyes in the last 0.05 seconds, because the
                                        // idle clip that follows does not.
                                        face(t < 0.85f ? "Eyes/Excited" : "Eyes/Open", "Mouth/Happy");
                                    }});
    m_anim->AddState("anim_charge_shrink", {0.3f, false, [=](eng::Object&, float t) {
                                                float k = std::min(t / 0.3f, 1.f);
                                                rig->transform.scale = {1.f - 0.15f * k, 1.f - 0.15f * k, 1};
                                            }});
    // The factor scales both shake and tilt: 1 tilts by up to 6 degrees, 0.5 by up to 3. The clip
    // loops and has no exit, so it lasts until another trigger or ResetCharge.
    auto sad = [=](float droop) {
        return eng::AnimClip{1.5f, true, [=](eng::Object&, float t) {
                                 rig->transform.position = {std::sin(t * 9.f) * 0.04f * droop, -0.08f * droop, 0};
                                 rig->transform.euler.z = std::sin(t * 3.f) * 6.f * droop;
                                 face("Eyes/Closed", "Mouth/Scared");
                             }};
    };
    m_anim->AddState("anim_charge_sad", sad(1.f));
    m_anim->AddState("anim_charge_sad_2", sad(0.5f));
    m_anim->SetDefault("anim_charge_idle");
    const char* triggers[][2] = {{"idle", "anim_charge_idle"},       {"left", "anim_charge_left"},
                                 {"right", "anim_charge_right"},     {"up", "anim_charge_up"},
                                 {"down", "anim_charge_down"},       {"spin", "anim_charge_spin"},
                                 {"excited", "anim_charge_excited"}, {"shrink", "anim_charge_shrink"},
                                 {"sad", "anim_charge_sad"},         {"sad_2", "anim_charge_sad_2"}};
    // Going back to idle blends for 0.1 seconds, the rest for 0.05. The std::string makes this
    // compare text and not pointers.
    for (auto& t : triggers) m_anim->AddTransition("", t[0], t[1], t[0] == std::string("idle") ? 0.1f : 0.05f);
    for (const char* s : {"anim_charge_left", "anim_charge_right", "anim_charge_up", "anim_charge_down",
                          "anim_charge_spin", "anim_charge_excited", "anim_charge_shrink"})
        m_anim->SetExit(s, "anim_charge_idle", 0.1f);
}

void Charge::Awake() {
    BuildLook();
    BuildAnimator();
}

void Charge::Start() {
    m_lastEyeBlinkTImestamp = m_lastExcitedTimestamp = eng::Time::time();
    // Far enough in the past that the 5 second pause in TriggerExcited does not block the first
    // one.
    m_lastExcitedTimestamp = -100;
    SetImages();
    if (m_index == 0) StartCoroutine(FadeInLines());
    Invoke("ShowFX", 0.4f, [this] {
        SpawnFx(FxKind::Appear, object()->position(), 3.f);
        Invoke("InvokeStartGLowFX", 1.5f, [this] {
            // Runs 1.9 seconds after Start, by which time Explode may have destroyed the glow, so
            // the pointer is checked.
            if (m_glowFx_GO) m_glowFx_GO->SetActive(true);
        });
    });
}

// Keeps the line invisible for 2 seconds, then raises its alpha by 0.8 per second. The clamp makes
// the last step land on FINAL_ALPHA, which ends the loop.
eng::Task Charge::FadeInLines() {
    for (ChargeLine* cl : m_chargeLineScript) cl->m_rend->color.a = 0;
    co_await eng::Wait(2.f);
    float a = 0;
    while (a < FINAL_ALPHA) {
        a = std::min(FINAL_ALPHA, a + 0.8f * eng::Time::deltaTime());
        for (ChargeLine* cl : m_chargeLineScript) cl->m_rend->color.a = a;
        co_await eng::NextFrame();
    }
}

void Charge::LateUpdate() {
    if (!m_eyeRenderer) return;
    if (m_eyeBlinking) return;
    double now = eng::Time::time();
    // A new random part is drawn each frame, so a blink can come after 3 seconds and is certain to
    // be due after 5, as long as the charge is idle.
    float r = eng::Random::Global().Range(0.f, 2.f);
    if (now - m_lastEyeBlinkTImestamp > 3.0 + r && !IsPlayingSpecialAnim() && m_anim &&
        m_anim->IsInState("anim_charge_idle")) {
        m_lastEyeBlinkTImestamp = now;
        StartCoroutine(Blink());
    }
}

eng::Task Charge::Blink() {
    const std::string folder = m_color == 1 ? "Charges/Red/" : "Charges/Blue/";
    // Stops LateUpdate from starting a second blink while the eyes are still closed.
    m_eyeBlinking = true;
    m_eyeRenderer->SetSprite(folder + "Eyes/Closed");
    co_await eng::Wait(0.12f);
    m_eyeRenderer->SetSprite(folder + "Eyes/Open");
    m_eyeBlinking = false;
}

// ---- movement -----------------------------------------------------------------------------------
// The rules plan every movement; the board hands this charge the legs of its plan one by one.

void Charge::SetRowColParams(RowColParams p) {
    // Places the picture on a cell the rules already hold; movements come as planned legs.
    m_targetRow = p.row;
    m_targetCol = p.col;
    // Jumps straight to the cell, without a leg or an animation.
    object()->transform.position = m_gameScript->GetPosFromRowCol(p.row, p.col);
}

void Charge::SetMoveTrigger(eng::Vec2 d) {
    // A spin, an excited hop or the shrink of a conduction is not cut short by a move.
    if (!m_anim || IsPlayingSpecialAnim() || m_inConduction) return;
    // A sideways push wins over a vertical one. Rows grow downward, so a negative y means up.
    if (d.x != 0) m_anim->SetTrigger(d.x < 0 ? "left" : "right");
    else if (d.y != 0) m_anim->SetTrigger(d.y < 0 ? "up" : "down");
}

void Charge::BeginLeg(const rules::Leg& leg) {
    m_moving = true;
    // Lets FollowLeg send the idle trigger once more, for this leg.
    m_idleSet = false;
    const eng::Vec2 d{static_cast<float>(leg.push.x), static_cast<float>(leg.push.y)};
    AudioManagerIngame* audio = AudioManagerIngame::Instance;
    switch (leg.kind) {
        case rules::LegKind::Conduct:
            // Has to be set before the fall-through: SetMoveTrigger then does nothing and the
            // shrink keeps playing, while voice and lit cells still come as for a step.
            m_inConduction = true;
            TriggerShrink();
            [[fallthrough]];
        case rules::LegKind::Step:
        case rules::LegKind::Seized:
            if (audio) audio->PlayChargeVoice(m_color);
            ShowCells(d);
            SetMoveTrigger(d);
            break;
        case rules::LegKind::Travel:
            // Only the first travel leg shrinks the charge; later ones carry on in the same state
            // until EndLeg sees the last.
            if (leg.first) {
                m_inConduction = true;
                TriggerShrink();
            }
            break;
        case rules::LegKind::HalfStep:
            if (audio) audio->PlaySemiconductorSuction();
            break;
        case rules::LegKind::Bump:
            if (m_anim && !IsPlayingSpecialAnim()) {
                if (d.x != 0) m_anim->SetTrigger(d.x < 0 ? "left" : "right");
                else if (d.y != 0) m_anim->SetTrigger(d.y < 0 ? "up" : "down");
            }
            break;
    }
}

void Charge::FollowLeg(const rules::Leg& leg, float t) {
    eng::Vec3 at = m_gameScript->WorldFromRules(leg.At(t));
    // Keeps the charge's own depth and takes only x and y from the leg.
    at.z = object()->transform.position.z;
    object()->transform.position = at;
    // A push to the right gives a negative, so clockwise, tilt.
    const float tiltSign = -static_cast<float>(leg.push.x);
    switch (leg.kind) {
        case rules::LegKind::Step:
        case rules::LegKind::Seized:
        case rules::LegKind::Conduct: {
            const float e = leg.Fraction(t);
            // From the middle of the step the charge starts to return to idle; the flag keeps the
            // trigger from being sent on each later frame.
            if (!m_idleSet && e > 0.5f) {
                m_idleSet = true;
                if (m_anim && !IsPlayingSpecialAnim()) m_anim->SetTrigger("idle");
            }
            // The tilt grows to 10 degrees at the middle and goes back to 0: at a quarter of the
            // way it is 5. Vertical pushes do not tilt.
            if (leg.push.x != 0) object()->transform.euler.z = (e <= 0.5f ? e : 1 - e) * 20.f * tiltSign;
            BrightenCells(e);
            break;
        }
        case rules::LegKind::Bump: {
            // Here t runs on the same clock as leg.start. A leg without duration counts as
            // finished, which avoids a division by zero and leaves no tilt.
            const float u = leg.duration > 0 ? std::clamp((t - leg.start) / leg.duration, 0.f, 1.f) : 1.f;
            if (leg.push.x != 0) object()->transform.euler.z = (u <= 0.5f ? u : 1 - u) * 20.f * tiltSign;
            break;
        }
        case rules::LegKind::Travel:
        case rules::LegKind::HalfStep: break;
    }
}

void Charge::EndLeg(const rules::Leg& leg, bool last) {
    switch (leg.kind) {
        case rules::LegKind::Step:
        case rules::LegKind::Seized:
        case rules::LegKind::Conduct:
            object()->transform.euler.z = 0;
            m_inConduction = false;
            if (last) m_moving = false;
            // Clears the cells that ShowCells chose in BeginLeg for this same leg.
            HideCells();
            break;
        case rules::LegKind::Bump:
            object()->transform.euler.z = 0;
            if (m_anim) m_anim->SetTrigger("idle");
            break;
        case rules::LegKind::Travel:
            if (last) {
                // Conduction lasts over all travel legs, so it is only lifted on the last one.
                m_inConduction = false;
                if (m_anim) m_anim->SetTrigger("idle");
            }
            break;
        case rules::LegKind::HalfStep: break;
    }
    // Until the last leg has ended the charge counts as moving, which holds off TriggerExcited and
    // keeps the shared cells visible for it.
    if (last) m_moving = false;
}

// ---- scale, reactions ---------------------------------------------------------------------------

eng::Task Charge::ScaleTo(float from, float to) {
    float s = from;
    float dir = to > from ? 1.f : -1.f;
    while (true) {
        object()->transform.scale = {s, s, 1};
        // Checked after the scale is written, so the exact end value is shown before the loop
        // stops. If from and to are equal, it ends after a single write.
        if ((dir > 0 && s >= to) || (dir < 0 && s <= to)) break;
        co_await eng::NextFrame();
        s = dir > 0 ? std::min(to, s + 3.f * eng::Time::deltaTime()) : std::max(to, s - 3.f * eng::Time::deltaTime());
    }
}

void Charge::ScaleDownCharge() {
    // Two scale coroutines at once would both write the scale, so the running one is stopped
    // first.
    StopCoroutine(m_scaleId);
    m_scaleId = StartCoroutine(ScaleTo(1.f, SHRINK_SCALE));
}

void Charge::ScaleUpCharge() {
    StopCoroutine(m_scaleId);
    // Begins at SHRINK_SCALE whatever the present scale is, so the charge is set small and then
    // grows to full size.
    m_scaleId = StartCoroutine(ScaleTo(SHRINK_SCALE, 1.f));
}

void Charge::ResetCharge() {
    // The rules have put the charge back (a continue); its picture follows.
    m_moving = false;
    m_inConduction = false;
    object()->transform.euler = {};
    HideCells();
    ScaleUpCharge();
    // Sets the state directly, since a sad charge would otherwise loop on without an exit.
    if (m_anim) m_anim->Play("anim_charge_idle");
    const std::string folder = m_color == 1 ? "Charges/Red/" : "Charges/Blue/";
    // The sad clips close the eyes and idle does not open them, so it is done here.
    if (m_eyeRenderer) m_eyeRenderer->SetSprite(folder + "Eyes/Open");
    if (m_glowFx_GO) m_glowFx_GO->SetActive(true);
}

void Charge::TriggerSad() {
    if (m_anim) m_anim->SetTrigger("sad");
}
void Charge::TriggerSad2() {
    if (m_anim) m_anim->SetTrigger("sad_2");
}
void Charge::TriggerSpin() {
    if (m_anim) m_anim->SetTrigger("spin");
}
void Charge::TriggerShrink() {
    if (m_anim) m_anim->SetTrigger("shrink");
}
void Charge::TriggerExcited() {
    if (!m_anim || m_moving) return;
    double now = eng::Time::time();
    // At most one excited hop in 5 seconds; refused calls do not move the timestamp, so they do
    // not lengthen the pause.
    if (now - m_lastExcitedTimestamp < 5.0) return;
    m_lastExcitedTimestamp = now;
    m_anim->SetTrigger("excited");
}

bool Charge::IsPlayingSpecialAnim() const {
    // The two clips that moves must not interrupt; SetMoveTrigger, BeginLeg and FollowLeg ask here
    // before sending a trigger.
    return m_anim && (m_anim->IsInState(m_strSpin) || m_anim->IsInState(m_strExcited));
}
bool Charge::IsAnimationTransition() const { return m_anim && m_anim->IsInTransition(); }

void Charge::GameEndTrigger() { StartCoroutine(GameEndAnim()); }

eng::Task Charge::GameEndAnim() {
    float s = 1.f;
    float spin = m_color == 1 ? -900.f : 900.f;
    if (m_glowFx_GO) m_glowFx_GO->SetActive(false);
    while (s > 0) {
        // Shrinks to nothing in half a second, in which the 900 degrees per second make one and a
        // quarter turns. Color 1 turns clockwise, the others the opposite way.
        s = std::max(0.f, s - 2.f * eng::Time::deltaTime());
        object()->transform.scale = {s, s, 1};
        object()->transform.euler.z += spin * eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
    object()->SetActive(false);
}

void Charge::Explode() {
    SpawnFx(FxKind::Explosion, object()->position(), 2.5f);
    TriggerSad();
    DestroyGlowFX();
}

// ---- cells --------------------------------------------------------------------------------------

void Charge::ShowCells(eng::Vec2 d) {
    Game* g = m_gameScript;
    // 1 lights the charge's row, for a sideways push; 2 lights its column.
    m_dir = d.x == 0 ? 2 : 1;
    if (g->m_cellsParent_GO) g->m_cellsParent_GO->SetActive(true);
    int row = Row(), col = Col();
    if (m_dir == 1) {
        // Cells are stored row by row. With 6 columns, row 2 covers indexes 6 to 11, the end being
        // exclusive.
        m_cellStart = (row - 1) * g->m_maxColumns;
        m_cellEnd = row * g->m_maxColumns;
        m_cellStep = 1;
    } else {
        // With 6 columns, column 3 starts at index 2 and goes on with 8, 14 and so on, one per
        // row.
        m_cellStart = col - 1;
        m_cellEnd = col - 1 + g->m_maxRows * g->m_maxColumns;
        m_cellStep = g->m_maxColumns;
    }
    // Keeps the range inside the cell list, so the loops over it cannot index outside, even when
    // the list is empty.
    m_cellStart = std::max(0, m_cellStart);
    m_cellEnd = std::min(static_cast<int>(g->m_listCells.size()), m_cellEnd);
}

void Charge::BrightenCells(float lerp) {
    // Rises to MAX_CELL_ALPHA at the middle and then falls to 0, for example 0.3 at three
    // quarters. The halves join without a jump only when MAX_CELL_ALPHA is 0.6.
    float a = lerp <= 0.5f ? 2 * lerp * MAX_CELL_ALPHA : (1 - lerp) * 1.2f;
    for (int i = m_cellStart; i < m_cellEnd; i += m_cellStep) m_gameScript->m_listCellsRenderer[i]->color.a = a;
}

void Charge::HideCells() {
    // Uses the range stored by ShowCells and does not ask Row or Col again, so the same cells are
    // cleared that were lit.
    for (int i = m_cellStart; i < m_cellEnd; i += m_cellStep) m_gameScript->m_listCellsRenderer[i]->color.a = 0;
    bool other = false;
    for (Charge* c : m_gameScript->m_listCharge)
        if (c != this && c->m_moving) other = true;
    // The parent is shared by all charges, so it stays on while another one is still moving.
    if (!other && m_gameScript->m_cellsParent_GO) m_gameScript->m_cellsParent_GO->SetActive(false);
}

// ---- string -------------------------------------------------------------------------------------

void Charge::DestroyGlowFX() {
    if (m_glowFx_GO) eng::World::Get().Destroy(m_glowFx_GO);
    // Later glow code tests this pointer, so it must not keep the destroyed object.
    m_glowFx_GO = nullptr;
}

void Charge::DestroyLines() {
    if (m_redLine_GO) eng::World::Get().Destroy(m_redLine_GO);
    m_redLine_GO = nullptr;
    // The entries belong to the destroyed line; with the list empty, the loops over it simply do
    // nothing.
    m_chargeLineScript.clear();
}

void Charge::DestroyLinesDelayed(float delay) {
    Invoke("DestroyLines", delay, [this] { DestroyLines(); });
}

void Charge::SetLineSpeed(float speed, bool fast) {
    // For charges other than index 0 the list is empty, so the call has no effect.
    for (ChargeLine* cl : m_chargeLineScript) {
        cl->m_scrollSpeed = speed;
        cl->ChangeVibrationSpeed(fast);
    }
}

void Charge::MoveLineBreakFX() { StartCoroutine(LineBreakFX()); }

eng::Task Charge::LineBreakFX() {
    if (auto* audio = AudioManagerIngame::Instance) {
        audio->StopCableLooping();
        audio->PlayCableBreak();
    }
    // Starts far off and is moved onto the line by the loop; without an anchor it stays out there.
    eng::Object* fx = SpawnFx(FxKind::LineBreak, {100, 100, 100}, 10.f);
    float elapsed = 0;
    eng::Object* anchor = AnchorObject();
    while (elapsed < 0.8f) {
        // Runs from the anchor to the charge in 0.8 seconds, so it is halfway after 0.4. The
        // charge's position is read each frame, so a moving charge is followed.
        if (anchor && fx)
            fx->transform.position =
                eng::Lerp(anchor->position(), object()->position(), elapsed / 0.8f) + eng::Vec3{0, 0, -1};
        // Clamped to 0.8, so the last color written to the line is fully transparent.
        elapsed = std::min(0.8f, elapsed + eng::Time::deltaTime());
        for (ChargeLine* cl : m_chargeLineScript) cl->m_rend->color = eng::Color::White().WithAlpha(1 - elapsed / 0.8f);
        co_await eng::NextFrame();
    }
    // Comes after the fade, since the loop above still writes to the line's renderer.
    DestroyLines();
    if (fx) eng::World::Get().Destroy(fx);
}

}  // namespace game
