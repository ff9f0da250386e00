#pragma once
// The lone charges on the board: their pictures and fields along the level clock, and their
// removal after a win. What their fields do to a charge, the rules' plans say.
#include <memory>
#include <vector>

#include "board/ElementFamily.h"

namespace game {

class LoneChargeBase;

class LoneCharges : public ElementFamily {
public:
    explicit LoneCharges(Game& game) : ElementFamily(game) {}
    static LoneCharges& Of(Game& game);
    static void Register();

    std::vector<std::shared_ptr<LoneChargeBase>> m_listLoneCharges;

    void Build(const rules::LevelRecord& record) override;
    void Update() override;
    void OnEvent(const rules::TapEvent& event, Charge* charge) override;
    void OnWin() override { DestroyLoneCharges(); }

    void CreateLoneChargeStatic(int row, int col, int color, float fieldStrength);
    void CreateLoneChargeVaryField(int row, int col, int color, float fieldStrengthStart, float fieldStrengthTarget);
    void DestroyLoneCharges();
    void DestroyLoneCharge(LoneChargeBase* loneCharge);
};

}  // namespace game
