#pragma once
// The insulators on the board: their pictures and moods, their shuttle along the level clock, the
// one that ends a match playing its kill, and their removal after a win.
#include <memory>
#include <vector>

#include "board/ElementFamily.h"

namespace game {

class InsulatorBase;

class Insulators : public ElementFamily {
public:
    explicit Insulators(Game& game) : ElementFamily(game) {}
    static Insulators& Of(Game& game);
    static void Register();

    // The board owns its insulators; shared pointers let the intro keep them while it runs.
    std::vector<std::shared_ptr<InsulatorBase>> m_listInsulators;
    InsulatorBase* m_insulatorKiller = nullptr;

    void Build(const rules::LevelRecord& record) override;
    void Update() override;
    void OnEvent(const rules::TapEvent& event, Charge* charge) override;
    void OnLoss(int charge, rules::ScoreBoard_Enemy enemy) override;
    void OnWin() override { DestroyInsulators(); }

    void CreateInsulatorStatic(int row, int col);
    void CreateInsulatorTwoPoint(int row, int col, int targetRow, int targetCol, float speed, float waitTime);
    // The insulator at `index` in level order, or null.
    InsulatorBase* InsulatorAt(int index) const;
    void DestroyInsulators();
    void DestroyInsulator(InsulatorBase* insulator);
};

}  // namespace game
