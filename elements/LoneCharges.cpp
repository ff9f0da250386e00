/*
 * Holds the board's lone charges, builds them from level records, updates them and removes them
 * after a win. The keyword decides both the kind and the fields read: a fixed field has one
 * strength, a varying one has a start and a target. Events change nothing in the list here; a
 * seizure just plays a sound.
 */
#include "elements/LoneCharges.h"

#include <algorithm>

#include "audio/AudioManagerIngame.h"
#include "board/Game.h"
#include "elements/LoneChargeStatic.h"
#include "elements/LoneChargeVaryField.h"

namespace game {

// The family must already exist in this game, because the result is dereferenced at once.
LoneCharges& LoneCharges::Of(Game& game) { return *game.Family<LoneCharges>(); }

void LoneCharges::Register() {
    using K = rules::RecordKeyword;
    RegisterFamily({"lone charges",
                    [](Game& g) -> std::unique_ptr<ElementFamily> { return std::make_unique<LoneCharges>(g); },
                    {K::LONE_CHARGE_STATIC, K::LONE_CHARGE_VARY_FIELD}});
}

void LoneCharges::Build(const rules::LevelRecord& r) {
    if (r.keyword == rules::RecordKeyword::LONE_CHARGE_STATIC)
        CreateLoneChargeStatic(r.Int("row"), r.Int("col"), r.Int("color"), r.Float("fieldStrength"));
    if (r.keyword == rules::RecordKeyword::LONE_CHARGE_VARY_FIELD)
        CreateLoneChargeVaryField(r.Int("row"), r.Int("col"), r.Int("color"), r.Float("fieldStrengthStart"),
                                  r.Float("fieldStrengthTarget"));
}

void LoneCharges::CreateLoneChargeStatic(int row, int col, int color, float fieldStrength) {
    m_listLoneCharges.push_back(std::make_shared<LoneChargeStatic>(&m_game, row, col, color, fieldStrength));
}

void LoneCharges::CreateLoneChargeVaryField(int row, int col, int color, float fieldStrengthStart,
                                            float fieldStrengthTarget) {
    m_listLoneCharges.push_back(
        std::make_shared<LoneChargeVaryField>(&m_game, row, col, color, fieldStrengthStart, fieldStrengthTarget));
}

void LoneCharges::Update() {
    // Rereading the size on each pass keeps the loop valid if the list grows during an update.
    for (std::size_t i = 0; i < m_listLoneCharges.size(); ++i) m_listLoneCharges[i]->Update();
}

void LoneCharges::OnEvent(const rules::TapEvent& e, Charge* charge) {
    (void)charge;
    if (e.kind != rules::TapEventKind::LoneChargeSeized) return;
    // Stays silent when there is no audio manager. Otherwise a true flag plays the attract sound
    // and a false one the repel sound.
    if (AudioManagerIngame* audio = AudioManagerIngame::Instance)
        e.flag ? audio->PlayLoneChargeAttract() : audio->PlayLoneChargeRepel();
}

void LoneCharges::DestroyLoneCharge(LoneChargeBase* loneCharge) {
    if (!loneCharge) return;
    // The picture goes first, while the list's share still keeps the lone charge alive; the erase
    // may free it.
    loneCharge->DestroyPicture();
    std::erase_if(m_listLoneCharges, [loneCharge](const auto& p) { return p.get() == loneCharge; });
}

// Each call erases the last entry, so the loop ends with an empty list.
void LoneCharges::DestroyLoneCharges() {
    while (!m_listLoneCharges.empty()) DestroyLoneCharge(m_listLoneCharges.back().get());
}

}  // namespace game
