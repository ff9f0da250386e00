/*
 * Turns level records into conductors and face pictures, and answers charge movement with pass
 * animations and the teleport sound. Build picks the Create method for a record; conductors go
 * through Add into two lists, one of raw pointers for use and one of owners, while faces go only
 * into m_listCondFace. OnLeg uses a leg's element number as an index into m_listConductors, so
 * conductors must be created in the order that the legs count them. After a win the raw list is
 * emptied, but the owners stay.
 */
#include "elements/Conductors.h"

#include "audio/AudioManagerIngame.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "elements/ConductorBase.h"
#include "elements/ConductorPicture.h"

namespace game {

namespace {

void PlayConductorTeleport() {
    if (AudioManagerIngame::Instance) AudioManagerIngame::Instance->PlayConductorTeleport();
}

}  // namespace

Conductors& Conductors::Of(Game& game) { return *game.Family<Conductors>(); }

void Conductors::Register() {
    using K = rules::RecordKeyword;
    // Each keyword listed here has its own case in Build. A new one must be added in both places,
    // because Build's default branch drops a record silently.
    RegisterFamily(
        {"conductors",
         [](Game& g) -> std::unique_ptr<ElementFamily> { return std::make_unique<Conductors>(g); },
         {K::CONDUCTOR_SINGLE, K::CONDUCTOR_TRANSLATOR, K::CONDUCTOR_BLOCKER, K::CONDUCTOR_BENDER, K::CONDUCTOR_FACE}});
}

void Conductors::Build(const rules::LevelRecord& r) {
    using K = rules::RecordKeyword;
    switch (r.keyword) {
        case K::CONDUCTOR_SINGLE: CreateConductorSingle(r.Int("row"), r.Int("col")); break;
        case K::CONDUCTOR_TRANSLATOR:
            CreateConductorTranslator(r.Int("row"), r.Int("col"), r.Int("targetRow"), r.Int("targetCol"),
                                      r.Int("angle"));
            break;
        case K::CONDUCTOR_BLOCKER:
            CreateConductorBlocker(r.Int("row"), r.Int("col"), r.Int("angle"), r.Int("type"));
            break;
        case K::CONDUCTOR_BENDER:
            CreateConductorBender(r.Int("row"), r.Int("col"), r.Int("benderRow"), r.Int("benderCol"),
                                  r.Int("targetRow"), r.Int("targetCol"), r.Int("angle"));
            break;
        case K::CONDUCTOR_FACE: CreateConductorFace(r.Float("x"), r.Float("y"), r.Float("angle")); break;
        default: break;
    }
}

template <class T, class... Args>
void Conductors::Add(Args... args) {
    // The raw pointer is taken before the move, since c is null afterwards.
    auto c = std::make_shared<T>(args...);
    m_listConductors.push_back(c.get());
    m_owned.push_back(std::move(c));
}

void Conductors::CreateConductorSingle(int row, int col) { Add<ConductorSingle>(row, col); }

void Conductors::CreateConductorTranslator(int row, int col, int targetRow, int targetCol, int angle) {
    Add<ConductorTranslator>(row, col, targetRow, targetCol, angle);
}

void Conductors::CreateConductorBlocker(int row, int col, int angle, int type) {
    Add<ConductorBlocker>(row, col, angle, type);
}

void Conductors::CreateConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol,
                                       int angle) {
    Add<ConductorBender>(row, col, benderRow, benderCol, targetRow, targetCol, angle);
}

void Conductors::CreateConductorFace(float x, float y, float angle) {
    eng::Object* face = CreateConductorFacePicture();
    // The level holds the position on the editor's grid, which is never lowered: the face goes down
    // with the board so that it stays on its conductors.
    if (m_game.LocationOffsetApplies()) y -= m_game.CELL_SPACING * 0.5f;
    face->transform.position = {x, y, 0};
    face->transform.euler.z = angle;
    // Faces stay out of m_listConductors, so a face record between two conductors does not shift
    // the index used by OnLeg.
    m_listCondFace.push_back(face);
}

void Conductors::OnLeg(Charge& charge, const rules::Leg& leg) {
    (void)charge;
    // Later legs of a move are dropped here, so the sound plays once per move. A Travel leg gets
    // the sound without an animation.
    if (!leg.first || (leg.kind != rules::LegKind::Conduct && leg.kind != rules::LegKind::Travel)) return;
    if (leg.kind == rules::LegKind::Conduct && leg.element >= 0 &&
        leg.element < static_cast<int>(m_listConductors.size()))
        m_listConductors[static_cast<size_t>(leg.element)]->TryAnimPass();
    PlayConductorTeleport();
}

void Conductors::Update() {
    // Conductors a travelling charge passes play "pass".
    for (Charge* c : m_game.m_listCharge)
        if (c->m_inConduction) TryAnimateCloseConductors(c->object());
}

void Conductors::TryAnimateCloseConductors(eng::Object* charge_GO) {
    if (!charge_GO) return;
    const eng::Vec3 at = charge_GO->position();
    // Depth is ignored and the limit itself is excluded: an offset of (0.6, 0.7) is about 0.92
    // away and plays, one of (1, 0) does not. This runs on every frame a charge is near, so
    // TryAnimPass is called repeatedly.
    for (ConductorBase* c : m_listConductors)
        if (c->m_GO && (c->m_GO->position() - at).xy().Length() < CONDUCTOR_PASS_DIST) c->TryAnimPass();
}

// Counting down keeps the remaining indexes valid while entries vanish behind the loop. With three
// conductors it visits 2, 1, 0; with none the test fails before any access.
void Conductors::DestroyConductors() {
    // From the last to the first: each one leaves the list as it goes.
    for (size_t i = m_listConductors.size(); i-- > 0;) m_listConductors[i]->DestroyConductor();
    m_listConductors.clear();
}

}  // namespace game
