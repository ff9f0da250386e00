#pragma once
// A charge of the menu (the red one or the blue one): dressed from the stored look, sliding between
// its places on the main page, the store and the location pages, and reacting to a tap with a hop
// or a twirl and its voice.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Animator.h"
#include "engine/ui/Ui.h"

namespace game {

class ChargeMenu : public eng::Behaviour {
public:
    enum class PAGE { MAIN = 0, STORE = 1 };
    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr float SIZE = 260.f;  // the body's box in reference units

    eng::RectTransform* m_rect = nullptr;
    eng::Animator* m_anim = nullptr;
    eng::Vec2 m_mainPos, m_storePos, m_locationPos;
    PAGE m_page = PAGE::MAIN;
    int m_chargeColor = 1;  // 1 red, 2 blue

    // The charge's object under `parent`: body, neck piece, eyes, mouth, eyewear and hair over one
    // another, a button for taps, and this behaviour.
    static ChargeMenu* Create(eng::Object* parent, const std::string& name, int chargeColor);

    void Awake() override;

    void MoveToMainPosition();
    void MoveToStorePosition();
    void MoveToLocationPosition();
    void SetPosition(eng::Vec2 targetPos);
    void OnClickCharge(int chargeColor);
    void SetAnim(const std::string& strAnim);
    // Redraws the hair, eyewear and neck piece from the store (eyewear and neck hidden for item 0).
    void SetImages();
    bool Moving() const { return m_move != 0; }

private:
    void MoveTo(eng::Vec2 target);
    eng::Task Move(eng::Vec2 target);
    eng::CoroutineId m_move = 0;
};

}  // namespace game
