/*
 * Shows one battery on the board and animates its life, while its volts and direction stay in the
 * board state that the rules change. Awake builds the sprites and the animator, and SpawnBattery
 * then fills the cut-out, reveals the body and lights the pips. When a volt is spent the rules act
 * first and the picture follows; when recharging, this class asks the rules and then refills the
 * pips over time. The blinker at the end is a separate loop that picks a random battery until the
 * game is won or lost.
 */
#include "board/Battery.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManagerIngame.h"
#include "board/Game.h"
#include "board/Visuals.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Physics2D.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "rules/BatteryRules.h"

namespace game {

Battery::Battery(Game* game, int place, int color) : m_color(color), m_gameScript(game), m_place(place) {}

// Read from the board on each call and not cached, so a coroutine that waits between calls sees
// volts spent or gained meanwhile. m_place must be a valid index into batteries.
int Battery::Volts() const { return m_gameScript->m_board.batteries[m_place].volts; }
int Battery::Dir() const { return m_gameScript->m_board.batteries[m_place].dir; }

void Battery::BuildLook() {
    auto& w = eng::World::Get();
    m_rig = w.CreateObject("rig", object());
    // Colors outside 1 to 3 take the nearest look, so the sprite path built from it ends in 1, 2
    // or 3.
    int look = std::clamp(m_color, 1, 3);
    auto* glow = AddSprite(m_rig, "glow", "FX/Glow", "Batteries", -1, {}, 2.4f);
    glow->color = look == 1   ? eng::Color::Hex(0xff6a7a, 0.35f)
                  : look == 2 ? eng::Color::Hex(0x5ab8ff, 0.35f)
                              : eng::Color::Grey(0.6f, 0.2f);
    m_glowFX_GO = glow->object();
    m_glowFX_GO->SetActive(false);
    m_body = AddSprite(m_rig, "body", "Battery/Body/" + std::to_string(look), "Batteries", 0);
    m_body->object()->SetActive(false);
    m_cutOut = AddSprite(m_rig, "cutout", "Battery/CutOut", "Batteries", 1);
    m_cutOut->color = look == 1   ? eng::Color::Hex(0xff8a96)
                      : look == 2 ? eng::Color::Hex(0x8ccbff)
                                  : eng::Color::Grey(0.8f);
    m_cutOut->fill = 0;
    m_flash = AddSprite(m_rig, "flash", "Battery/Flash", "Batteries", 3);
    m_flash->color.a = 0;
    m_voltsGO = w.CreateObject("volts", m_rig);

    // Pips are named "1" to "6", and ShowPip finds them by that name. The 3.5 centers six of them:
    // pip 1 sits at x -0.3625 and pip 6 at +0.3625, so a different MAX_VOLTS needs a new middle.
    for (int i = 1; i <= MAX_VOLTS; ++i) {
        // Pips sit side by side in the window across the body.
        auto* pip =
            AddSprite(m_voltsGO, std::to_string(i), "Battery/Pip", "Batteries", 2, {(i - 3.5f) * 0.145f, -0.24f, 0});
        pip->object()->SetActive(false);
    }
    m_voltsGO->SetActive(false);
    object()->AddComponent<eng::BoxCollider2D>(eng::Vec2{1.9f, 1.9f});
}

void Battery::Awake() {
    BuildLook();
    m_anim = object()->AddComponent<eng::Animator>();
    // The clips capture these pointers by value, so BuildLook has to run before the states are
    // added.
    eng::Object* rig = m_rig;
    eng::SpriteRenderer* body = m_body;
    m_anim->AddState("hidden", {1.f, true, nullptr});
    m_anim->AddState("idle", {3.f, true, [rig](eng::Object&, float t) {
                                  // One full sine per 3 second loop, so the scale starts and ends
                                  // at 1 and the loop has no jump.
                                  float s = 1.f + std::sin(t / 3.f * 2 * eng::kPi) * 0.015f;
                                  rig->transform.scale = {s, s, 1};
                              }});
    m_anim->AddState("show_quick", {0.35f, false, [rig, body](eng::Object&, float t) {
                                        body->object()->SetActive(true);
                                        float k = std::min(t / 0.35f, 1.f);
                                        // Pops from half size to 1.15 in the first 0.21 seconds,
                                        // then settles to 1.
                                        float s = k < 0.6f ? eng::Lerp(0.5f, 1.15f, k / 0.6f)
                                                           : eng::Lerp(1.15f, 1.f, (k - 0.6f) / 0.4f);
                                        rig->transform.scale = {s, s, 1};
                                    }});
    m_anim->AddState("click", {0.25f, false, [rig](eng::Object&, float t) {
                                   // Half a sine wave: the scale dips to 0.88 at 0.125 seconds and
                                   // is back at 1 when the clip ends.
                                   float k = std::sin(std::min(t / 0.25f, 1.f) * eng::kPi);
                                   rig->transform.scale = {1.f - 0.12f * k, 1.f - 0.12f * k, 1};
                               }});
    m_anim->AddState("blink", {0.4f, false,
                               [rig](eng::Object&, float t) {
                                   float k = std::sin(std::min(t / 0.4f, 1.f) * eng::kPi);
                                   rig->transform.scale = {1.f + 0.06f * k, 1.f + 0.06f * k, 1};
                               },
                               true});
    m_anim->AddState("death", {0.6f, false, [rig, body](eng::Object&, float t) {
                                   float k = std::min(t / 0.6f, 1.f);
                                   rig->transform.scale = {1.f - 0.1f * k, 1.f - 0.1f * k, 1};
                                   body->color = eng::LerpColor(eng::Color::White(), eng::Color::Grey(0.45f), k);
                               }});
    m_anim->AddState("dead", {1.f, true, nullptr});
    m_anim->SetDefault("hidden");
    m_anim->AddTransition("", "show_quick", "show_quick", 0.f);
    m_anim->AddTransition("", "click", "click", 0.05f);
    // Only blink names a source state, so it starts from idle alone. The others give an empty
    // source, which lets "idle" lead out of "dead" after a recharge.
    m_anim->AddTransition("idle", "blink", "blink", 0.05f);
    m_anim->AddTransition("", "death", "death", 0.05f);
    m_anim->AddTransition("", "idle", "idle", 0.1f);
    m_anim->SetExit("show_quick", "idle", 0.f);
    m_anim->SetExit("click", "idle", 0.05f);
    m_anim->SetExit("blink", "idle", 0.05f);
    m_anim->SetExit("death", "dead", 0.f);
}

void Battery::SetParams(const BatteryParams& p) {
    object()->transform.euler.z = p.angle;
    // The shift is relative, so each further call would move the battery down by another unit.
    if (m_gameScript->LocationOffsetApplies()) object()->transform.position.y -= 1.f;
    if (p.volts == 0 && m_body) m_body->color = eng::Color::Grey(0.45f);
}

void Battery::SpawnBattery() {
    if (m_color == rules::COLOR_PROP) {
        // Props just stand there.
        if (m_cutOut) m_cutOut->object()->SetActive(false);
        // A prop skips the coroutine and the show_quick clip that would turn its body on, so it is
        // turned on here. It gets no pips and no glow.
        if (m_body) m_body->object()->SetActive(true);
        m_anim->Play("idle");
        m_appearing = false;
        return;
    }
    StartCoroutine(Spawn());
}

eng::Task Battery::Spawn() {
    float cutoff = 1.f;
    while (cutoff > 0.6f) {
        // Falls from 1 to 0.6 in about 0.9 seconds and is clamped there, so the loop ends with the
        // fill at exactly 1. A cutoff of 0.8 gives a fill of 0.5.
        cutoff = std::max(0.6f, cutoff - 0.45f * eng::Time::deltaTime());
        m_cutOut->fill = (1.f - cutoff) / 0.4f;
        co_await eng::NextFrame();
    }
    m_cutOut->object()->SetActive(false);
    m_anim->SetTrigger("show_quick");
    SpawnFx(FxKind::Appear, object()->position(), 3.f);
    // From here on m_batteryCharging, raised in CreateVolts, keeps Appearing() true while the pips
    // light up.
    m_appearing = false;
    if (eng::World::Get().sceneName() != "editor") {
        co_await CreateVolts();
        // Volts are read again after the pips are done, so a battery that is empty by now stays
        // without glow.
        if (m_glowFX_GO && Volts() != 0) m_glowFX_GO->SetActive(true);
    }
}

eng::Task Battery::CreateVolts() {
    int volts = Volts();
    if (volts == 0) {
        // An empty battery goes straight to its death look; its pip row stays inactive until
        // RechargeBattery turns it on.
        FlashBatteryDead();
        co_return;
    }
    if (volts == -1) {
        eng::World::Get().Destroy(m_voltsGO);
        // The null tells ShowPip and RechargeBattery that this battery has no pips to touch.
        m_voltsGO = nullptr;
        co_return;
    }
    m_batteryCharging = true;
    co_await eng::Wait(1.f);
    m_voltsGO->SetActive(true);
    m_listVolts.clear();
    for (int i = 1; i <= MAX_VOLTS; ++i) {
        eng::Object* pip = m_voltsGO->Find(std::to_string(i));
        // Volts are read afresh for each pip, so one spent during the fill is not lit. With 4
        // volts, pips 1 to 4 go on and 5 and 6 off.
        pip->SetActive(i <= Volts());
        m_listVolts.push_back(pip);
        co_await eng::Wait(0.05f);
    }
    m_batteryCharging = false;
}

void Battery::FlashBatteryMain() {
    m_anim->SetTrigger("click");
    StartCoroutine(Flash());
}

eng::Task Battery::Flash() {
    float t = 0;
    while (t < 0.25f) {
        t += eng::Time::deltaTime();
        m_flash->color.a = std::max(0.f, 1.f - t / 0.25f);
        co_await eng::NextFrame();
    }
    m_flash->color.a = 0;
}

void Battery::ShowPip(int number, bool on) {
    if (!m_voltsGO) return;
    if (eng::Object* pip = m_voltsGO->Find(std::to_string(number))) pip->SetActive(on);
}

void Battery::ShowVoltSpent(const rules::VoltSpend& spend) {
    // The rules have spent the volt already: the pip it came from goes out.
    if (!spend.spent) return;
    // With 3 volts before the spend, Volts() now gives 2, so pip 3 goes out.
    ShowPip(Volts() + 1, false);
    if (spend.died) FlashBatteryDead();
}

void Battery::FlashBatteryDead() {
    if (auto* audio = AudioManagerIngame::Instance) audio->PlayBatteryDie();
    m_anim->SetTrigger("death");
    if (m_glowFX_GO) m_glowFX_GO->SetActive(false);
    auto* fx = SpawnFx(FxKind::Discharge, object()->position(), 2.f);
    if (Dir() == 1) fx->transform.euler.z = 90.f;
}

bool Battery::TryChargingBattery() {
    if (m_charging) return false;
    rules::BatteryState& bs = m_gameScript->m_board.batteries[m_place];
    // Taken before the rules call, which changes bs in place; the old count tells RechargeBattery
    // which pip to start from and whether the battery was dead.
    const int before = bs.volts;
    if (!rules::TryChargingBattery(bs)) return false;
    // Full at once for the rules; the pips fill one by one.
    StartCoroutine(RechargeBattery(before));
    return true;
}

eng::Task Battery::RechargeBattery(int before) {
    m_charging = true;
    if (auto* audio = AudioManagerIngame::Instance) audio->PlayBatteryRevive();
    const bool wasDead = before == 0;
    if (m_voltsGO) m_voltsGO->SetActive(true);
    // Pips already lit are skipped: going from 2 to 6 volts lights 3, 4, 5 and 6, 0.05 seconds
    // apart.
    for (int pip = before + 1; pip <= Volts(); ++pip) {
        ShowPip(pip, true);
        co_await eng::Wait(0.05f);
    }
    m_charging = false;
    // Only a battery that was at zero has the grey body, the dead state and the glow off, so only
    // then are they undone.
    if (wasDead) {
        m_anim->SetTrigger("idle");
        if (m_body) m_body->color = eng::Color::White();
        if (m_glowFX_GO) m_glowFX_GO->SetActive(true);
    }
    if (GameProgress* gp = GameProgress::Find()) gp->SetBatteryChargedOnce(1);
}

void Battery::TryBlink() {
    // Props do not blink, and a running transition is left to finish.
    if (m_color == rules::COLOR_PROP || m_anim->IsInTransition()) return;
    m_anim->SetTrigger("blink");
}
// Plays the animation alone, without the sound, glow change and discharge effect of
// FlashBatteryDead.
void Battery::TryAnimDead() { m_anim->SetTrigger("death"); }
void Battery::TryAnimIdle() { m_anim->SetTrigger("idle"); }
void Battery::DestroyBattery() { eng::World::Get().Destroy(object()); }

void BatteryBlinker::Start() { StartCoroutine(BlinkLoop()); }

eng::Task BatteryBlinker::BlinkLoop() {
    auto& rng = eng::Random::Global();
    co_await eng::Wait(2.f + rng.Range(0.f, 2.f));
    while (true) {
        // Looked up on each round, with the global game as fallback. Without a game, or once it is
        // won or lost, the loop ends for good.
        Game* g = m_gameScript ? m_gameScript : Game::Instance;
        if (!g || g->m_gameState == Game::GameState::WON || g->m_gameState == Game::GameState::LOST) co_return;
        if (!g->m_listBattery.empty()) {
            // The draw is used directly as an index, so it relies on Range leaving out its upper
            // bound for integers.
            int i = rng.Range(0, static_cast<int>(g->m_listBattery.size()));
            g->m_listBattery[i]->TryBlink();
        }
        co_await eng::Wait(0.5f + rng.Range(0.f, 1.f));
    }
}

}  // namespace game
