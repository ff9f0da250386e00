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

int Charge::Row() const { return m_gameScript->m_board.charges[m_index].cell.row; }
int Charge::Col() const { return m_gameScript->m_board.charges[m_index].cell.col; }
eng::Object* Charge::AnchorObject() const {
    return m_index == 0 ? m_gameScript->AnchorObject(m_gameScript->m_board.charges[0].anchor) : nullptr;
}

// ---- look ---------------------------------------------------------------------------------------

void Charge::BuildLook() {
    const std::string folder = m_color == 1 ? "Charges/Red/" : "Charges/Blue/";
    auto& w = eng::World::Get();
    m_rig = w.CreateObject("rig", object());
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
        m_redLine_GO->SetParent(nullptr);  // drawn in world space, not turned with the charge
        auto* cl = m_redLine_GO->AddComponent<ChargeLine>();
        cl->m_rend = line;
        cl->m_chargeGO = object();
        cl->m_chargeScript = this;
        line->color = eng::Color::Hex(0xff5a6e, 0.f);
        m_chargeLineScript.push_back(cl);
    }
}

void Charge::SetImages() {
    const std::string folder = m_color == 1 ? "Charges/Red/" : "Charges/Blue/";
    GameProgress* gp = GameProgress::Find();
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
    auto face = [=](const char* e, const char* m) {
        if (e) eyes->SetSprite(folder + e);
        if (m) mouth->SetSprite(folder + m);
    };
    // Idle: a slow breath.
    m_anim->AddState("anim_charge_idle", {2.4f, true, [=](eng::Object&, float t) {
                         float s = std::sin(t / 2.4f * 2 * eng::kPi);
                         rig->transform.position = {0, s * 0.04f, 0};
                         rig->transform.scale = {1.f + s * 0.025f, 1.f - s * 0.025f, 1};
                         rig->transform.euler = {};
                         mouth->SetSprite(folder + "Mouth/Idle");
                     }});
    // Moves: squash toward the push and stretch back.
    auto squash = [=](float dx, float dy) {
        return eng::AnimClip{0.3f, false, [=](eng::Object&, float t) {
                                 float k = std::sin(std::min(t / 0.3f, 1.f) * eng::kPi);
                                 rig->transform.scale = {1.f - k * 0.12f * std::fabs(dx) + k * 0.08f * std::fabs(dy),
                                                         1.f - k * 0.12f * std::fabs(dy) + k * 0.08f * std::fabs(dx), 1};
                                 rig->transform.position = {dx * k * 0.1f, dy * k * 0.1f, 0};
                                 mouth->SetSprite(folder + "Mouth/Happy");
                             }};
    };
    m_anim->AddState(m_strLeft, squash(-1, 0));
    m_anim->AddState(m_strRight, squash(1, 0));
    m_anim->AddState(m_strUp, squash(0, 1));
    m_anim->AddState(m_strDown, squash(0, -1));
    m_anim->AddState(m_strSpin, {1.f, false, [=](eng::Object&, float t) {
                         rig->transform.euler.y = t * 360.f;
                         face("Eyes/Excited", "Mouth/Happy");
                     }});
    m_anim->AddState(m_strExcited, {0.9f, false, [=](eng::Object&, float t) {
                         float k = std::fabs(std::sin(t / 0.9f * 3 * eng::kPi));
                         rig->transform.position = {0, k * 0.35f, 0};
                         rig->transform.scale = {1.f + (1 - k) * 0.06f, 1.f - (1 - k) * 0.06f, 1};
                         face(t < 0.85f ? "Eyes/Excited" : "Eyes/Open", "Mouth/Happy");
                     }});
    m_anim->AddState("anim_charge_shrink", {0.3f, false, [=](eng::Object&, float t) {
                         float k = std::min(t / 0.3f, 1.f);
                         rig->transform.scale = {1.f - 0.15f * k, 1.f - 0.15f * k, 1};
                     }});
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
    const char* triggers[][2] = {{"idle", "anim_charge_idle"}, {"left", "anim_charge_left"}, {"right", "anim_charge_right"},
                                 {"up", "anim_charge_up"},     {"down", "anim_charge_down"}, {"spin", "anim_charge_spin"},
                                 {"excited", "anim_charge_excited"}, {"shrink", "anim_charge_shrink"},
                                 {"sad", "anim_charge_sad"},   {"sad_2", "anim_charge_sad_2"}};
    for (auto& t : triggers) m_anim->AddTransition("", t[0], t[1], t[0] == std::string("idle") ? 0.1f : 0.05f);
    for (const char* s : {"anim_charge_left", "anim_charge_right", "anim_charge_up", "anim_charge_down", "anim_charge_spin",
                          "anim_charge_excited", "anim_charge_shrink"})
        m_anim->SetExit(s, "anim_charge_idle", 0.1f);
}

void Charge::Awake() {
    BuildLook();
    BuildAnimator();
}

void Charge::Start() {
    m_lastEyeBlinkTImestamp = m_lastExcitedTimestamp = eng::Time::time();
    m_lastExcitedTimestamp = -100;
    SetImages();
    if (m_index == 0) StartCoroutine(FadeInLines());
    Invoke("ShowFX", 0.4f, [this] {
        SpawnFx(FxKind::Appear, object()->position(), 3.f);
        Invoke("InvokeStartGLowFX", 1.5f, [this] {
            if (m_glowFx_GO) m_glowFx_GO->SetActive(true);
        });
    });
}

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
    float r = eng::Random::Global().Range(0.f, 2.f);
    if (now - m_lastEyeBlinkTImestamp > 3.0 + r && !IsPlayingSpecialAnim() && m_anim && m_anim->IsInState("anim_charge_idle")) {
        m_lastEyeBlinkTImestamp = now;
        StartCoroutine(Blink());
    }
}

eng::Task Charge::Blink() {
    const std::string folder = m_color == 1 ? "Charges/Red/" : "Charges/Blue/";
    m_eyeBlinking = true;
    m_eyeRenderer->SetSprite(folder + "Eyes/Closed");
    co_await eng::Wait(0.12f);
    m_eyeRenderer->SetSprite(folder + "Eyes/Open");
    m_eyeBlinking = false;
}

// ---- movement -----------------------------------------------------------------------------------

void Charge::SetRowColParams(RowColParams p) {
    if (m_moveId) StopCoroutine(m_moveId);
    m_moveId = 0;
    m_targetRow = p.row;
    m_targetCol = p.col;
    eng::Vec3 pos = m_gameScript->GetPosFromRowCol(p.row, p.col);
    if (p.lerp) {
        m_moveId = StartCoroutine(MoveToPosition(pos));
    } else {
        object()->transform.position = pos;
        m_gameScript->m_board.charges[m_index].cell = {p.row, p.col};
    }
}

void Charge::SetMoveTrigger(bool allowWhileConducting) {
    eng::Vec2 d = m_color == 1 ? m_gameScript->m_redChargeDir : m_gameScript->m_blueChargeDir;
    if (!m_anim || IsPlayingSpecialAnim() || (m_inConduction && !allowWhileConducting)) return;
    if (d.x != 0) m_anim->SetTrigger(d.x < 0 ? "left" : "right");
    else if (d.y != 0) m_anim->SetTrigger(d.y < 0 ? "up" : "down");
}

eng::Task Charge::MoveToPosition(eng::Vec3 target) {
    if (auto* audio = AudioManagerIngame::Instance) audio->PlayChargeVoice(m_color);
    ShowCells();
    eng::Vec2 d = m_color == 1 ? m_gameScript->m_redChargeDir : m_gameScript->m_blueChargeDir;
    float tiltSign = -d.x;
    SetMoveTrigger(false);
    m_moving = true;
    eng::Vec3 start = object()->transform.position;
    const float duration = 0.3f;
    float elapsed = 0;
    bool idleSet = false;
    while (elapsed < duration) {
        m_gameScript->m_bLerping = true;
        elapsed = std::min(duration, elapsed + eng::Time::deltaTime());
        float t = elapsed / duration;
        float e = t * t * (3 - 2 * t);
        if (!idleSet && e > 0.5f) {
            idleSet = true;
            if (m_anim && !IsPlayingSpecialAnim()) m_anim->SetTrigger("idle");
        }
        object()->transform.position = start + (target - start) * e;
        if (d.x != 0) object()->transform.euler.z = (e <= 0.5f ? e : 1 - e) * 20.f * tiltSign;
        BrightenCells(e);
        co_await eng::NextFrame();
    }
    m_inConduction = false;
    object()->transform.euler.z = 0;
    if (m_gameScript->m_gameState == Game::GameState::LOST) {
        HideCells();
        m_moving = false;
        m_gameScript->m_bLerping = false;
        co_return;
    }
    m_gameScript->m_board.charges[m_index].cell = {m_targetRow, m_targetCol};
    object()->transform.position = target;
    m_gameScript->m_bLerping = false;
    m_moving = false;
    Land();
    HideCells();
}

void Charge::Land() {
    int row = Row(), col = Col();
    m_gameScript->CheckReconnectToNode(this, row, col);
    m_gameScript->CheckButtonCagePress(this);
    m_gameScript->CheckGameWon();
    m_chargeInPushPull = false;
    // Another charge may still be moving: the board stays locked until the last one lands.
    for (Charge* c : m_gameScript->m_listCharge)
        if (c->m_moving) m_gameScript->m_bLerping = true;
}

void Charge::AttemptMoveToPosition() {
    if (m_moveId) StopCoroutine(m_moveId);
    m_moveId = StartCoroutine(BumpSequence());
}

eng::Task Charge::BumpSequence() {
    eng::Vec2 d = m_color == 1 ? m_gameScript->m_redChargeDir : m_gameScript->m_blueChargeDir;
    float sign = 0;
    if (d.x != 0) {
        sign = -d.x;
        if (m_anim && !IsPlayingSpecialAnim()) m_anim->SetTrigger(d.x < 0 ? "left" : "right");
    } else if (d.y != 0) {
        if (m_anim && !IsPlayingSpecialAnim()) m_anim->SetTrigger(d.y < 0 ? "up" : "down");
    }
    m_moving = true;
    m_gameScript->m_bLerping = true;
    float elapsed = 0;
    while (elapsed < 0.3f) {
        elapsed += eng::Time::deltaTime();
        float t = std::min(elapsed / 0.3f, 1.f);
        if (sign != 0) object()->transform.euler.z = (t <= 0.5f ? t : 1 - t) * 20.f * sign;
        co_await eng::NextFrame();
    }
    object()->transform.euler.z = 0;
    if (m_anim) m_anim->SetTrigger("idle");
    m_gameScript->m_bLerping = false;
    m_moving = false;
    m_chargeInPushPull = false;
    for (Charge* c : m_gameScript->m_listCharge)
        if (c->m_moving) m_gameScript->m_bLerping = true;
    // When the other charge landed while this one bumped, its win test was skipped: run it now.
    m_gameScript->CheckGameWon();
}

void Charge::SetMultiRowColParamsTranslator(MultiRowColParams p) {
    if (m_moveId) StopCoroutine(m_moveId);
    m_targetRow = p.row;
    m_targetCol = p.col;
    m_moveId = StartCoroutine(MoveToMultiplePositions(std::move(p), true));
}

void Charge::SetMultiRowColParamsBender(MultiRowColParams p) {
    if (m_moveId) StopCoroutine(m_moveId);
    m_targetRow = p.row;
    m_targetCol = p.col;
    m_moveId = StartCoroutine(MoveToMultiplePositions(std::move(p), false));
}

eng::Task Charge::MoveToMultiplePositions(MultiRowColParams p, bool translator) {
    int rowDir = Game::GetSign(p.row - p.mid_row), colDir = Game::GetSign(p.col - p.mid_col);
    m_moving = true;
    m_inConduction = true;
    if (translator) {
        m_gameScript->CheckReconnectToNode(this, Row(), Col());
        m_gameScript->CheckDisconnectToNode(this, p.mid_row + rowDir, p.mid_col + colDir);
    }
    const float duration = translator ? 0.22f : 0.2f;
    for (size_t leg = 0; leg < p.listPos.size(); ++leg) {
        eng::Vec3 start = object()->transform.position;
        float elapsed = 0;
        while (elapsed < duration) {
            m_gameScript->TryAnimateCloseConductors(object());
            if (m_chargeInPushPull) {
                m_inConduction = false;
                co_return;
            }
            m_gameScript->m_bLerping = true;
            object()->transform.position = start + (p.listPos[leg] - start) * (elapsed / duration);
            elapsed += eng::Time::deltaTime();
            co_await eng::NextFrame();
        }
        object()->transform.position = p.listPos[leg];
        if (leg + 1 == (translator ? 1u : 2u)) {
            m_gameScript->m_board.charges[m_index].cell = {p.mid_row, p.mid_col};
            m_gameScript->CheckReconnectToNode(this, p.mid_row, p.mid_col);
            m_gameScript->CheckDisconnectToNode(this, p.mid_row + rowDir, p.mid_col + colDir);
        }
    }
    m_inConduction = false;
    if (m_anim) m_anim->SetTrigger("idle");
    m_gameScript->m_board.charges[m_index].cell = {p.row, p.col};
    m_gameScript->m_bLerping = false;
    m_moving = false;
    Land();
}

void Charge::MoveBy(eng::Vec2 delta) {
    if (m_moveId) StopCoroutine(m_moveId);
    m_moveId = StartCoroutine(MoveToDeltaPosition(object()->transform.position + eng::Vec3{delta.x, delta.y, 0}));
}

eng::Task Charge::MoveToDeltaPosition(eng::Vec3 target) {
    if (auto* audio = AudioManagerIngame::Instance) audio->PlaySemiconductorSuction();
    m_moving = true;
    eng::Vec3 start = object()->transform.position;
    float elapsed = 0;
    while (elapsed < 0.2f) {
        m_gameScript->m_bLerping = true;
        object()->transform.position = start + (target - start) * (elapsed / 0.2f);
        elapsed += eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
    m_moving = false;
    object()->transform.position = target;
    m_gameScript->m_bLerping = false;
    m_chargeInPushPull = false;
    if (!m_gameScript->m_board.charges[m_index].inSemiconduction) Land();
    // The other charge may still be on its way.
    for (Charge* c : m_gameScript->m_listCharge)
        if (c->m_moving) m_gameScript->m_bLerping = true;
}

// ---- scale, reactions ---------------------------------------------------------------------------

eng::Task Charge::ScaleTo(float from, float to) {
    float s = from;
    float dir = to > from ? 1.f : -1.f;
    while (true) {
        object()->transform.scale = {s, s, 1};
        if ((dir > 0 && s >= to) || (dir < 0 && s <= to)) break;
        co_await eng::NextFrame();
        s = dir > 0 ? std::min(to, s + 3.f * eng::Time::deltaTime()) : std::max(to, s - 3.f * eng::Time::deltaTime());
    }
}

void Charge::ScaleDownCharge() {
    StopCoroutine(m_scaleId);
    m_scaleId = StartCoroutine(ScaleTo(1.f, SHRINK_SCALE));
}

void Charge::ScaleUpCharge() {
    StopCoroutine(m_scaleId);
    m_scaleId = StartCoroutine(ScaleTo(SHRINK_SCALE, 1.f));
}

void Charge::ResetCharge() {
    if (m_moveId) StopCoroutine(m_moveId);
    m_moveId = 0;
    m_moving = false;
    m_inConduction = false;
    m_chargeInPushPull = false;
    auto& cs = m_gameScript->m_board.charges[m_index];
    cs.inSemiconduction = false;
    cs.deltasToCover = cs.deltasCovered = 0;
    cs.semiconductionDir = 0;
    cs.semiconductionTarget = {};
    object()->transform.euler = {};
    HideCells();
    ScaleUpCharge();
    if (m_anim) m_anim->Play("anim_charge_idle");
    const std::string folder = m_color == 1 ? "Charges/Red/" : "Charges/Blue/";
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
    if (now - m_lastExcitedTimestamp < 5.0) return;
    m_lastExcitedTimestamp = now;
    m_anim->SetTrigger("excited");
}

bool Charge::IsPlayingSpecialAnim() const {
    return m_anim && (m_anim->IsInState(m_strSpin) || m_anim->IsInState(m_strExcited));
}
bool Charge::IsAnimationTransition() const { return m_anim && m_anim->IsInTransition(); }

void Charge::GameEndTrigger() {
    if (m_moveId) StopCoroutine(m_moveId);
    StartCoroutine(GameEndAnim());
}

eng::Task Charge::GameEndAnim() {
    float s = 1.f;
    float spin = m_color == 1 ? -900.f : 900.f;
    if (m_glowFx_GO) m_glowFx_GO->SetActive(false);
    while (s > 0) {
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

void Charge::ShowCells() {
    Game* g = m_gameScript;
    eng::Vec2 d = m_color == 1 ? g->m_redChargeDir : g->m_blueChargeDir;
    m_dir = d.x == 0 ? 2 : 1;
    if (g->m_cellsParent_GO) g->m_cellsParent_GO->SetActive(true);
    int row = Row(), col = Col();
    if (m_dir == 1) {
        m_cellStart = (row - 1) * g->MAX_COLUMNS;
        m_cellEnd = row * g->MAX_COLUMNS;
        m_cellStep = 1;
    } else {
        m_cellStart = col - 1;
        m_cellEnd = col - 1 + g->MAX_ROWS * g->MAX_COLUMNS;
        m_cellStep = g->MAX_COLUMNS;
    }
    m_cellStart = std::max(0, m_cellStart);
    m_cellEnd = std::min(static_cast<int>(g->m_listCells.size()), m_cellEnd);
}

void Charge::BrightenCells(float lerp) {
    float a = lerp <= 0.5f ? 2 * lerp * MAX_CELL_ALPHA : (1 - lerp) * 1.2f;
    for (int i = m_cellStart; i < m_cellEnd; i += m_cellStep) m_gameScript->m_listCellsRenderer[i]->color.a = a;
}

void Charge::HideCells() {
    for (int i = m_cellStart; i < m_cellEnd; i += m_cellStep) m_gameScript->m_listCellsRenderer[i]->color.a = 0;
    bool other = false;
    for (Charge* c : m_gameScript->m_listCharge)
        if (c != this && c->m_moving) other = true;
    if (!other && m_gameScript->m_cellsParent_GO) m_gameScript->m_cellsParent_GO->SetActive(false);
}

// ---- string -------------------------------------------------------------------------------------

void Charge::DestroyGlowFX() {
    if (m_glowFx_GO) eng::World::Get().Destroy(m_glowFx_GO);
    m_glowFx_GO = nullptr;
}

void Charge::DestroyLines() {
    if (m_redLine_GO) eng::World::Get().Destroy(m_redLine_GO);
    m_redLine_GO = nullptr;
    m_chargeLineScript.clear();
}

void Charge::DestroyLinesDelayed(float delay) {
    Invoke("DestroyLines", delay, [this] { DestroyLines(); });
}

void Charge::SetLineSpeed(float speed, bool fast) {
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
    eng::Object* fx = SpawnFx(FxKind::LineBreak, {100, 100, 100}, 10.f);
    float elapsed = 0;
    eng::Object* anchor = AnchorObject();
    while (elapsed < 0.8f) {
        if (anchor && fx) fx->transform.position = eng::Lerp(anchor->position(), object()->position(), elapsed / 0.8f) + eng::Vec3{0, 0, -1};
        elapsed = std::min(0.8f, elapsed + eng::Time::deltaTime());
        for (ChargeLine* cl : m_chargeLineScript) cl->m_rend->color = eng::Color::White().WithAlpha(1 - elapsed / 0.8f);
        co_await eng::NextFrame();
    }
    DestroyLines();
    if (fx) eng::World::Get().Destroy(fx);
}

void ChargeLine::Update() {
    if (!m_rend || !m_chargeScript) return;
    m_offset += eng::Time::deltaTime() * m_scrollSpeed;
    m_rend->textureOffset.x = m_offset;
    eng::Object* anchor = m_chargeScript->AnchorObject();
    if (!anchor) return;
    eng::Vec3 a = m_chargeGO->position(), b = anchor->position();
    if (m_frontLine) PlaceSegment(m_rend, a, b, m_fast);
    else PlaceSegment(m_rend, b, a, m_fast);
}

}  // namespace game
