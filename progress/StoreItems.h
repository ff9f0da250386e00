#pragma once
// The customisation store's items: three slots (hairstyle, eyewear, costume at the neck), the
// level each item number needs ("levels_unlocked" at least that), and dressing both charges.
// An item no level can open (hairstyle 7 needs level 400, beyond the last level) is not offered.
#include <array>
#include <string>

namespace game {

class GameProgress;

namespace store {

enum class Slot { Hair = 0, Eye = 1, Neck = 2 };
constexpr int ITEMS_PER_SLOT = 8;  // item numbers 0..7; 0 is the default look

constexpr std::array<int, 8> m_hairLevelNeeded = {0, 4, 12, 20, 30, 42, 52, 400};
constexpr std::array<int, 7> m_eyeLevelNeeded = {0, 6, 15, 24, 34, 45, 54};
constexpr std::array<int, 7> m_neckLevelNeeded = {0, 10, 18, 28, 38, 48, 56};

// The level item `n` of the slot needs; -1 for an item number the slot does not have.
int LevelNeeded(Slot slot, int n);
// The slot has item `n` and some level opens it.
bool Offered(Slot slot, int n);
// Item `n` is open with "levels_unlocked" = levelsUnlocked (a free item always).
bool IsOpen(Slot slot, int n, int levelsUnlocked);
// The item numbers the store shows for the slot, in order.
int OfferedCount(Slot slot);

// The stored item of the slot for the red (female) or blue charge.
int Worn(const GameProgress& gp, Slot slot, bool red);
// Dresses both charges with item `n` of the slot when it is open; flushes the store. False (and
// nothing written) when the item is locked or not offered.
bool Wear(GameProgress& gp, Slot slot, int n);
// Both charges back to item 0 in every slot; flushes the store.
void RestoreDefaultLook(GameProgress& gp);

// The sprite path of a piece: "Charges/Red/Hair/3", "Charges/Blue/Specs/2", "Charges/Red/Neck/1".
std::string PiecePath(Slot slot, int n, bool red);

}  // namespace store
}  // namespace game
