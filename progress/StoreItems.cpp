/*
 * Decides which items a slot offers and which are open, and writes the worn item into the progress
 * store. LevelNeeded is the single lookup into the level tables; Offered, IsOpen and OfferedCount
 * all build on it. Wear asks IsOpen before it calls a setter, then gives both charges the same
 * number and saves once.
 */
#include "progress/StoreItems.h"

#include "progress/GameProgress.h"

namespace game::store {

int LevelNeeded(Slot slot, int n) {
    if (n < 0) return -1;
    const size_t i = static_cast<size_t>(n);
    switch (slot) {
        case Slot::Hair: return i < m_hairLevelNeeded.size() ? m_hairLevelNeeded[i] : -1;
        case Slot::Eye: return i < m_eyeLevelNeeded.size() ? m_eyeLevelNeeded[i] : -1;
        case Slot::Neck: return i < m_neckLevelNeeded.size() ? m_neckLevelNeeded[i] : -1;
    }
    return -1;
}

bool Offered(Slot slot, int n) {
    const int level = LevelNeeded(slot, n);
    // Two refusals meet here: -1 for a number outside the table, and a level above the last one.
    return level >= 0 && level <= GameProgress::MAX_LEVELS;
}

bool IsOpen(Slot slot, int n, int levelsUnlocked) {
    // A "Free" item is open from the first run, the tutorial levels included ("levels_unlocked" -1).
    return Offered(slot, n) && (LevelNeeded(slot, n) == 0 || levelsUnlocked >= LevelNeeded(slot, n));
}

int OfferedCount(Slot slot) {
    // Counts up to the first number not offered, so an unreachable item must stay last in its
    // table or it hides those behind it. Eye has entries 0 to 6, so 7 ends the loop.
    int count = 0;
    while (Offered(slot, count)) ++count;
    return count;
}

int Worn(const GameProgress& gp, Slot slot, bool red) {
    switch (slot) {
        case Slot::Hair: return red ? gp.GetFemaleHair() : gp.GetMaleHair();
        case Slot::Eye: return red ? gp.GetFemaleEye() : gp.GetMaleEye();
        case Slot::Neck: return red ? gp.GetFemaleNeck() : gp.GetMaleNeck();
    }
    return 0;
}

bool Wear(GameProgress& gp, Slot slot, int n) {
    if (!IsOpen(slot, n, gp.GetLevelsUnlocked())) return false;
    switch (slot) {
        case Slot::Hair:
            gp.SetFemaleHair(n);
            gp.SetMaleHair(n);
            break;
        case Slot::Eye:
            gp.SetFemaleEye(n);
            gp.SetMaleEye(n);
            break;
        case Slot::Neck:
            gp.SetFemaleNeck(n);
            gp.SetMaleNeck(n);
            break;
    }
    gp.Save();
    return true;
}

// Skips the IsOpen test, since item 0 needs level 0 in each table.
void RestoreDefaultLook(GameProgress& gp) {
    gp.SetFemaleHair(0);
    gp.SetMaleHair(0);
    gp.SetFemaleEye(0);
    gp.SetMaleEye(0);
    gp.SetFemaleNeck(0);
    gp.SetMaleNeck(0);
    gp.Save();
}

std::string PiecePath(Slot slot, int n, bool red) {
    // Eye pieces sit under "Specs/", so the folder differs from the slot's name.
    const char* part = slot == Slot::Hair ? "Hair/" : slot == Slot::Eye ? "Specs/" : "Neck/";
    return std::string(red ? "Charges/Red/" : "Charges/Blue/") + part + std::to_string(n);
}

}  // namespace game::store
