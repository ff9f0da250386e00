#pragma once
// A lone charge: a fixed red or blue charge on a cell inside a circular field. A player's charge
// of the other colour that comes inside the field is pulled onto the lone charge and dies; one of
// the same colour is pushed one cell further away. A plain object owning its picture and its ring.
#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "rules/LoneChargeState.h"

namespace game {

class Game;
class Charge;
using LoneChargeType = rules::LoneChargeType;

class LoneChargeBase {
public:
    static constexpr float CHARGE_MAIN_RADIUS = 0.75f;
    LoneChargeBase(Game* game, LoneChargeType type, int row, int col, int color, float fieldStrength);
    virtual ~LoneChargeBase() = default;
    LoneChargeBase(const LoneChargeBase&) = delete;
    LoneChargeBase& operator=(const LoneChargeBase&) = delete;

    LoneChargeType m_type;
    int m_row, m_col;
    int m_color;            // 1 red; any other value looks blue
    float m_fieldStrength;  // in cells
    eng::Object* m_GO = nullptr;
    eng::Object* m_fieldGO = nullptr;
    Game* m_gameScript;
    float m_maxRows, m_maxCols;
    eng::ParticleSystem* m_particleSystem = nullptr;
    static constexpr float m_fieldScaleFactor = 4.4f;  // ring size per unit of strength

    // The per-frame step while the board plays.
    virtual void Update() {}
    // Kills a charge that reached it, and seizes a charge inside the field.
    void SetFieldScale(float scale);
    // Removes the ring and the picture; the lone charge does nothing more.
    void DestroyPicture();
    // Its record as the rules read it, with the field's current strength.
    rules::LoneChargeData Data() const;
};

}  // namespace game
