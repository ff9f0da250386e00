#pragma once
// Blockers and cages on the board: their pictures, the cage walls that merge, the cage opening
// when its button is pressed, and its removal after a win.
#include <vector>

#include "board/ElementFamily.h"

namespace game {

class BlockerBase;
class ButtonCage;
class CageOnly;

class Blockers : public ElementFamily {
public:
    explicit Blockers(Game& game) : ElementFamily(game) {}
    static Blockers& Of(Game& game);
    static void Register();

    std::vector<BlockerBase*> m_listBlockers;
    ButtonCage* m_buttonCage = nullptr;
    std::vector<CageOnly*> m_listCageOnly;

    void Build(const rules::LevelRecord& record) override;
    void Start() override { SetCageBorders(); }
    void OnEvent(const rules::TapEvent& event, Charge* charge) override;
    void OnWin() override { DestroyCage(); }

    void CreateBlocker2(int row, int col, int row2, int col2);
    void CreateBlocker4(int row, int col);
    void CreateButtonCage(int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor);
    void CreateCageOnly(int row, int col, int color);
    void SetCageBorders();
    // A movement ended on the button of the locked cage: the cage opens.
    void OnCageUnlocked();
    void InvokeChargeSpinCageOpen();
    void DestroyCage();
};

}  // namespace game
