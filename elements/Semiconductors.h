#pragma once
// The semiconductors on the board: their pictures and bodies, the squeeze of a charge creeping
// through, and their removal after a win. The crossing itself, the rules' plans say.
#include <memory>
#include <vector>

#include "board/ElementFamily.h"

namespace eng {
class Object;
}

namespace game {

class SemiconductorBase;

class Semiconductors : public ElementFamily {
public:
    explicit Semiconductors(Game& game) : ElementFamily(game) {}
    static Semiconductors& Of(Game& game);
    static void Register();

    std::vector<SemiconductorBase*> m_listSemiconductors;  // level order; a won level empties it
    std::vector<eng::Object*> m_listSemiBody;
    // The single semiconductor a charge entered most recently; never cleared (it stays alive after
    // the win's removal).
    SemiconductorBase* m_semiconductorEngaged = nullptr;

    void Build(const rules::LevelRecord& record) override;
    void OnLeg(Charge& charge, const rules::Leg& leg) override;
    void OnWin() override { DestroySemiconductors(); }

    void CreateSemiconductorSingle(int row, int col);
    void CreateSemiconductorBlocker(int row, int col);
    void CreateSemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir);
    void CreateSemiconductorBody(float x, float y, float angle, int type);
    void AnimateSemiconductorSingle(Charge* charge, SemiconductorBase* semiconductor);
    void DestroySemiconductors();

private:
    template <class T, class... Args>
    void Add(Args... args);
    std::vector<std::shared_ptr<SemiconductorBase>> m_owned;
};

}  // namespace game
