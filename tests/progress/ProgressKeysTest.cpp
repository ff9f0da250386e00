// The texts of the progress keys that carry numbers. Saved progress files hold these exact keys:
// a change here loses every player's collectables and unlocks.
#include "progress/ProgressKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progress/GameProgress.h"

namespace {

using game::GameProgress;
namespace keys = game::ProgressKeys;

// Each row is checked in three steps: the composed key equals the stored text, the setter writes
// under that text, and the getter reads from it. The two InvisibleCoin rows pin the layout of the
// numbers: the last two are joined with no separator, so (12, 3, 1) gives "12_31" and (3, 1, 12)
// gives "3_112".
TEST(ProgressKeys, EachComposedKeyKeepsItsStoredTextAndIsTheOneItsGetterAndSetterUse) {
    eng::SetLogThreshold(eng::LogLevel::Error);
    eng::World::Reset();
    GameProgress* gp = GameProgress::CreateForTests();
    ASSERT_NE(gp, nullptr);
    eng::KeyValueStore& store = *gp->Store();

    // The lambdas capture gp by reference and run later, inside the loop, so building the table
    // writes nothing to the store.
    struct Case {
        std::string key;   // as composed
        const char* text;  // as stored
        std::function<void()> set;
        std::function<int()> get;
        int value;
    } cases[] = {
        {keys::LevelProgress(12), "level_progress_12", [&] { gp->SetLevelProgress(12, 4); },
         [&] { return gp->GetLevelProgress(12); }, 4},
        {keys::LevelProgressObjective(12, 3), "level_progress_objective_12_3",
         [&] { gp->SetLevelProgressObjective(12, 3, 2); }, [&] { return gp->GetLevelProgressObjective(12, 3); }, 2},
        {keys::InvisibleCoin(12, 3, 1), "coin_invisible12_31", [&] { gp->SetInvisibleCoinCollected(12, 3, 1); },
         [&] { return gp->GetInvisibleCoinCollected(12, 3, 1); }, 1},
        {keys::InvisibleCoin(3, 1, 12), "coin_invisible3_112", [&] { gp->SetInvisibleCoinCollected(3, 1, 12); },
         [&] { return gp->GetInvisibleCoinCollected(3, 1, 12); }, 1},
        {keys::CollectableVolts(12, 2, 3), "collectable_volts12_23", [&] { gp->SetVoltCollected(12, 2, 3); },
         [&] { return gp->GetVoltCollected(12, 2, 3); }, 1},
        {keys::Memento(12, 4), "memento12_4", [&] { gp->SetMementoCollected(12, 4); },
         [&] { return gp->GetMementoCollected(12, 4); }, 1},
        {keys::LevelSetUnlocked(3), "level_set_unlocked_3", [&] { gp->SetLevelSetUnlocked(3); },
         [&] { return gp->GetLevelSetUnlocked(3); }, 1},
        {keys::PreviousLevelOfSet(3), "previous_level_of_set3", [&] { gp->SetPreviousLevelToSet(3, 17); },
         [&] { return gp->GetPreviousLevelToSet(3); }, 17},
        {keys::MementoStatus(7), "memento_status7", [&] { gp->SetMementoStatus(7, 2); },
         [&] { return gp->GetMementoStatus(7); }, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key, c.text);
        // Deleting the key first means a setter that writes elsewhere leaves GetInt to return its
        // fallback of -1, which matches no row's value.
        store.DeleteKey(c.text);
        c.set();
        EXPECT_EQ(store.GetInt(c.text, -1), c.value) << c.text << ": the setter writes another key";
        // Storing a number the setter never wrote proves that the getter reads this key: for
        // level_progress_12 the setter leaves 4, the store is changed to 9, and 9 must come back.
        // The flag rows go from 1 to 6, so their getters must return the raw stored number and not
        // reduce it to 0 or 1.
        store.SetInt(c.text, c.value + 5);
        EXPECT_EQ(c.get(), c.value + 5) << c.text << ": the getter reads another key";
    }
    eng::World::Reset();
}

}  // namespace
