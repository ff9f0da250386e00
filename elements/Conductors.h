#pragma once
// The conductors on the board: their pictures, their pass animations while charges travel, their
// faces, and their removal after a win. What they do to a charge, the rules' plans say.
#include <memory>
#include <vector>

#include "board/ElementFamily.h"

namespace eng {
class Object;
}

namespace game {

class ConductorBase;

class Conductors : public ElementFamily {
public:
    explicit Conductors(Game& game) : ElementFamily(game) {}
    static Conductors& Of(Game& game);
    static void Register();

    std::vector<ConductorBase*> m_listConductors;  // level order; a won level empties it
    std::vector<eng::Object*> m_listCondFace;
    // Conductors closer than this to a travelling charge play "pass".
    static constexpr float CONDUCTOR_PASS_DIST = 1.0f;

    void Build(const rules::LevelRecord& record) override;
    void Update() override;
    void OnLeg(Charge& charge, const rules::Leg& leg) override;
    void OnWin() override { DestroyConductors(); }

    void CreateConductorSingle(int row, int col);
    void CreateConductorTranslator(int row, int col, int targetRow, int targetCol, int angle);
    void CreateConductorBlocker(int row, int col, int angle, int type);
    void CreateConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol, int angle);
    void CreateConductorFace(float x, float y, float angle);
    void TryAnimateCloseConductors(eng::Object* charge_GO);
    void DestroyConductors();

private:
    template <class T, class... Args>
    void Add(Args... args);
    // Keeps every conductor of the level alive for the whole scene, also after it left the list.
    std::vector<std::shared_ptr<ConductorBase>> m_owned;
};

}  // namespace game
