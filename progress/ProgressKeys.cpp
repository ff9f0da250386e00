/*
 * Builds each numbered key by appending plain decimal numbers to a GameProgress prefix. Values are
 * looked up by this exact text, so a changed separator or number format would no longer find what
 * was stored before.
 */
#include "progress/ProgressKeys.h"

#include "progress/GameProgress.h"

namespace game::ProgressKeys {
namespace {

std::string Num(int n) { return std::to_string(n); }

}  // namespace

std::string LevelProgress(int level) { return GameProgress::KEY_LEVEL_PROGRESS + Num(level); }

std::string LevelProgressObjective(int level, int objective) {
    return GameProgress::KEY_LEVEL_PROGRESS_OBJECTIVE + Num(level) + "_" + Num(objective);
}

// Objective must stay below 10: objective 1 with id 11 and objective 11 with id 1 would both end
// in "_111".
std::string InvisibleCoin(int level, int objective, int id) {
    return GameProgress::KEY_COIN_INVISIBLE + Num(level) + "_" + Num(objective) + Num(id);
}

std::string CollectableVolts(int level, int objective, int id) {
    return GameProgress::KEY_COLLECTABLE_VOLTS + Num(level) + "_" + Num(objective) + Num(id);
}

std::string Memento(int level, int id) { return GameProgress::KEY_MEMENTO + Num(level) + "_" + Num(id); }

std::string LevelSetUnlocked(int set) { return GameProgress::KEY_LEVEL_SET_UNLOCKED + Num(set); }

std::string PreviousLevelOfSet(int set) { return GameProgress::KEY_PREVIOUS_LEVEL_OF_SET + Num(set); }

std::string MementoStatus(int memento) { return GameProgress::KEY_MEMENTO_STATUS + Num(memento); }

}  // namespace game::ProgressKeys
