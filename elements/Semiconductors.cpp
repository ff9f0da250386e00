/*
 * Turns level records into semiconductor pieces and bodies, animates a piece while a charge creeps
 * through it, and removes the pieces after a win. Build fills the lists in record order, and OnLeg
 * later uses a leg's element number as an index into that same order, so the piece list has to
 * match the rules' own list entry by entry. The engaged piece is remembered between legs, because
 * the later legs are animated on it without looking at their element number.
 */
#include "elements/Semiconductors.h"

#include "board/Charge.h"
#include "board/Game.h"
#include "elements/SemiconductorBase.h"
#include "elements/SemiconductorPicture.h"

namespace game {

// The family must already exist on this board, since the pointer is dereferenced as it comes.
Semiconductors& Semiconductors::Of(Game& game) { return *game.Family<Semiconductors>(); }

void Semiconductors::Register() {
    using K = rules::RecordKeyword;
    // These keywords are the ones that Build switches on; a new kind of record needs an entry in
    // both places.
    RegisterFamily(
        {"semiconductors",
         [](Game& g) -> std::unique_ptr<ElementFamily> { return std::make_unique<Semiconductors>(g); },
         {K::SEMICONDUCTOR_SINGLE, K::SEMICONDUCTOR_BLOCKER, K::SEMICONDUCTOR_TRANSLATOR, K::SEMICONDUCTOR_BODY}});
}

void Semiconductors::Build(const rules::LevelRecord& r) {
    using K = rules::RecordKeyword;
    switch (r.keyword) {
        case K::SEMICONDUCTOR_SINGLE: CreateSemiconductorSingle(r.Int("row"), r.Int("col")); break;
        case K::SEMICONDUCTOR_BLOCKER: CreateSemiconductorBlocker(r.Int("row"), r.Int("col")); break;
        case K::SEMICONDUCTOR_TRANSLATOR:
            CreateSemiconductorTranslator(r.Int("row"), r.Int("col"), r.Int("targetRow"), r.Int("targetCol"),
                                          r.Int("dir"));
            break;
        case K::SEMICONDUCTOR_BODY:
            CreateSemiconductorBody(r.Float("x"), r.Float("y"), r.Float("angle"), r.Int("type"));
            break;
        default: break;
    }
}

template <class T, class... Args>
void Semiconductors::Add(Args... args) {
    // The list gets a plain pointer and m_owned the ownership, so a piece that leaves the list
    // stays alive and m_semiconductorEngaged can still point to it.
    auto s = std::make_shared<T>(args...);
    m_listSemiconductors.push_back(s.get());
    m_owned.push_back(std::move(s));
}

void Semiconductors::CreateSemiconductorSingle(int row, int col) { Add<SemiconductorSingle>(row, col); }

void Semiconductors::CreateSemiconductorBlocker(int row, int col) { Add<SemiconductorBlocker>(row, col); }

void Semiconductors::CreateSemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir) {
    Add<SemiconductorTranslator>(row, col, targetRow, targetCol, dir);
}

void Semiconductors::CreateSemiconductorBody(float x, float y, float angle, int type) {
    eng::Object* body = CreateSemiconductorBodyPicture(type);
    // The level holds the position on the editor's grid, which is never lowered: the body goes down
    // with the board so that it stays under its pieces.
    if (m_game.LocationOffsetApplies()) y -= m_game.CELL_SPACING * 0.5f;
    body->transform.position = {x, y, 0};
    body->transform.euler.z = angle;
    m_listSemiBody.push_back(body);
}

void Semiconductors::OnLeg(Charge& charge, const rules::Leg& leg) {
    if (leg.kind != rules::LegKind::HalfStep) return;
    // The single semiconductor a charge enters squeezes it through; its later steps animate it.
    const auto& rulesList = m_game.m_board.elements.semiconductors.semiconductors;
    // The same index is used on the picture list and on the rules' list, so it is checked against
    // both; DestroySemiconductors empties the first. A first leg into another type falls through
    // and animates nothing.
    if (leg.first && leg.element >= 0 && leg.element < static_cast<int>(m_listSemiconductors.size()) &&
        static_cast<size_t>(leg.element) < rulesList.size() &&
        rulesList[static_cast<size_t>(leg.element)].type == rules::SemiconductorType::SINGLE) {
        m_semiconductorEngaged = m_listSemiconductors[static_cast<size_t>(leg.element)];
        AnimateSemiconductorSingle(&charge, m_semiconductorEngaged);
        charge.ScaleDownCharge();
        return;
    }
    if (!leg.first) AnimateSemiconductorSingle(&charge, m_semiconductorEngaged);
}

void Semiconductors::AnimateSemiconductorSingle(Charge* charge, SemiconductorBase* semiconductor) {
    // The blue charge has slot 1 and any other index slot 0. The trigger comes from the board's
    // state at this moment, not from the leg.
    const rules::ChargeState& cs = m_game.m_board.charges[charge->m_index == rules::BLUE_CHARGE ? 1 : 0];
    const std::string_view trigger = SemiconductorTriggerFor(cs.deltasCovered, cs.semiconductionDir);
    // Undoes the ScaleDownCharge of the first leg. It comes before the null test, so the charge
    // grows back even with no engaged piece.
    if (trigger == "idle") charge->ScaleUpCharge();
    if (semiconductor) semiconductor->TryAnimateDirection(trigger);
}

void Semiconductors::DestroySemiconductors() {
    // From the last to the first: each one leaves the list as it goes.
    for (size_t i = m_listSemiconductors.size(); i-- > 0;) m_listSemiconductors[i]->DestroySemiconductor();
    m_listSemiconductors.clear();
}

}  // namespace game
