/*
 * Declares the battery's view and the blinker that makes batteries blink in turn. Callers pass
 * through SetParams and SpawnBattery to bring a battery up, and can ask Appearing() whether that
 * is still going on.
 */
#pragma once
// A battery at its place around the board: region, direction, volts, pips and its life cycle.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderers.h"
#include "rules/BatteryRules.h"

namespace game {

class Game;

class Battery : public eng::Behaviour {
public:
    struct BatteryParams {
        float angle = 0;
        int left = 0, right = 0, top = 0, bottom = 0, dir = 2, volts = 0;
    };
    Battery(Game* game, int place, int color);

    // True while CreateVolts lights the first pips; m_charging below covers a later recharge, and
    // Appearing() does not look at it.
    bool m_batteryCharging = false;
    int m_color;
    // Null before Awake and again when the volts are -1, so it is checked before use.
    eng::Object* m_voltsGO = nullptr;
    // Makes TryChargingBattery refuse a second charge until the pips of the first have filled.
    bool m_charging = false;
    eng::Animator* m_anim = nullptr;
    eng::Object* m_glowFX_GO = nullptr;
    std::vector<eng::Object*> m_listVolts;
    static constexpr int MAX_VOLTS = 6;
    Game* m_gameScript;
    int m_place;

    // Region, direction and volts, as the rules hold them.
    int Volts() const;
    int Dir() const;

    void Awake() override;
    void SetParams(const BatteryParams& p);
    void SpawnBattery();
    void FlashBatteryMain();
    void ShowVoltSpent(const rules::VoltSpend& spend);
    bool TryChargingBattery();
    void TryBlink();
    void TryAnimDead();
    void TryAnimIdle();
    void DestroyBattery();
    bool Appearing() const { return m_appearing || m_batteryCharging; }

private:
    eng::Task Spawn();
    eng::Task CreateVolts();
    eng::Task RechargeBattery(int before);
    eng::Task Flash();
    void FlashBatteryDead();
    void ShowPip(int number, bool on);
    void BuildLook();
    eng::SpriteRenderer* m_body = nullptr;
    eng::SpriteRenderer* m_cutOut = nullptr;
    eng::SpriteRenderer* m_flash = nullptr;
    eng::Object* m_rig = nullptr;
    // Starts true, so a battery counts as appearing even before SpawnBattery is called.
    bool m_appearing = true;
    float m_flashLeft = 0;
};

class BatteryBlinker : public eng::Behaviour {
public:
    Game* m_gameScript = nullptr;
    void Start() override;

private:
    eng::Task BlinkLoop();
};

}  // namespace game
