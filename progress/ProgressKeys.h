#pragma once
// The progress keys that carry numbers: each is composed here and nowhere else, since the stored
// files hold these exact texts. The plain keys are GameProgress::KEY_*.
#include <string>

namespace game::ProgressKeys {

std::string LevelProgress(int level);                          // "level_progress_12"
std::string LevelProgressObjective(int level, int objective);  // "level_progress_objective_12_3"
// Objective and ID run together with no separator: objectives are single digits.
std::string InvisibleCoin(int level, int objective, int id);     // "coin_invisible12_31"
std::string CollectableVolts(int level, int objective, int id);  // "collectable_volts12_31"
std::string Memento(int level, int id);                          // "memento12_4"
std::string LevelSetUnlocked(int set);                           // "level_set_unlocked_3"
std::string PreviousLevelOfSet(int set);                         // "previous_level_of_set3"
std::string MementoStatus(int memento);                          // "memento_status7"

}  // namespace game::ProgressKeys
