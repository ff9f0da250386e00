#pragma once
// The progression rules: how levels group into locations, which levels, objectives and locations
// are open, what a win opens, how the stars of a win and the trophies are credited, and the coin
// price of the level sets. Plain functions over the progress store; the board calls the win rules
// when a level is won, the scoreboard credits, and the main menu reads the view for its buttons.
//
// Sections:
//   [numbers]    levels, locations, objectives, level file names
//   [win]        what winning a level opens
//   [credit]     stars above the best and trophies
//   [sets]       the level sets sold for coins
//   [menu]       what the menu's level buttons and location locks show
#include <array>
#include <string>
#include <vector>

namespace game {

class GameProgress;

namespace unlocks {

// ---- [numbers] --------------------------------------------------------------------------------
constexpr int MAX_LEVELS = 105;
constexpr int MAX_LEVELS_PER_LOCATION = 15;
constexpr int MAX_LOCATIONS = 7;
constexpr int OBJECTIVES = 3;
constexpr int MAX_STARS = 3;
constexpr int FIRST_TUTORIAL_LEVEL = -1;  // "a_1"
constexpr int SECOND_TUTORIAL_LEVEL = 0;  // "b_1"
// "level_progress_" + n once objective 1 of level n has been won: objectives 2 and 3 open.
constexpr int LEVEL_PROGRESS_OBJECTIVES_OPEN = 3;

// Location 1..7 of level 1..105.
int LocationOfLevel(int level);
// Button 1..15 of level 1..105 inside its location.
int ButtonOfLevel(int level);
// Level number of button 1..15 of location 1..7.
int LevelOfButton(int location, int button);
// "a_1" and "b_1" for the tutorial levels; otherwise the level, "_", the smaller of the objective
// and 2 (objectives 2 and 3 play the same board).
std::string LevelFileName(int level, int objective);
// Objective 1 is always open; 2 from "level_progress_" 2, 3 from 3.
bool IsObjectiveOpen(const GameProgress& progress, int level, int objective);
// A level the player may start: at most "levels_unlocked".
bool IsLevelOpen(const GameProgress& progress, int level);

// ---- [win] ------------------------------------------------------------------------------------
struct WinUnlocks {
    bool levelOpened = false;       // "levels_unlocked" moved on, "new_level_unlocked" raised
    bool objectivesOpened = false;  // objectives 2 and 3 of the level opened
    bool locationOpened = false;    // "locations_unlocked" moved on, "new_location_unlocked" raised
    bool tutorialDone = false;      // the second tutorial level was won the first time
};

// Both win rules write the store to disk before they return, whatever the win opened.
// A tutorial level (-1 or 0) was won: the next level opens once; the first win of level 0 also
// raises "tutorial_stage" for the tutorial-complete reward.
WinUnlocks CheckUnlockTutorialAfterGameWon(GameProgress& progress, int level);
// Level 1..105 was won with the objective: only objective 1 opens the next level, objectives 2
// and 3 of the level and, after the last level of a location, the next location. Level 105 opens
// no level and no location. Sets GameProgress::m_justUnlockedObjectives when objectives opened.
WinUnlocks CheckUnlockAfterGameWon(GameProgress& progress, int level, int objective);

// ---- [credit] ---------------------------------------------------------------------------------
struct Credit {
    int stars = 0;     // added to "total_stars_Collected"
    int trophies = 0;  // added to "total_trophies_collected"
};

// True when all three objectives of the level stand at 3 stars.
bool CheckAllObjectivesCompleted(const GameProgress& progress, int level);
// The scoreboard's credit of a win with `stars` taken: nothing unless it beats the stored best;
// then the new best is stored, each star above the old best counts once, the level's trophy
// counts when the last of its three objectives reaches 3 stars, and the store is written to disk.
Credit CreditWin(GameProgress& progress, int level, int objective, int stars);

// ---- [sets] -----------------------------------------------------------------------------------
// A set is a gate: winning objective 1 of the level before it marks the set reached
// ("previous_level_of_set"), but its first level opens only once the total stars reach the set's
// mark (it then opens by itself) or the set is bought for its price in coins.
struct LevelSet {
    int levelBefore;  // the level the set follows
    int firstLevel;   // the level the set opens
    int coins;        // price (Menu.SET_1_COINS .. SET_7_COINS)
    int unlockStars;  // total stars at which the set opens by itself (Game.SET_s_UNLOCK_STARS)
};
constexpr int LEVEL_SETS = 7;
extern const std::array<LevelSet, LEVEL_SETS> kLevelSets;  // set s at index s - 1

// Set 1..7, or nullptr.
const LevelSet* LevelSetInfo(int set);
// The set that follows level `level` / that level `level` opens, or 0.
int SetAfterLevel(int level);
int SetOfFirstLevel(int level);
// Reached, not yet open, and its first level still closed: the set can be bought now.
bool SetWaiting(const GameProgress& progress, int set);
// Opens every reached set whose mark the total stars have reached; moves "levels_unlocked" to the
// set's first level (with "new_level_unlocked") when it stood on the level before. Returns how
// many sets opened.
int OpenLevelSetsByStars(GameProgress& progress);
// The purchase of set 1..7 (the menu has compared the balance with the price): the price leaves
// the coins, the set is marked unlocked and "levels_unlocked" rises to the set's first level.
// False, and nothing changes, for an unknown set or one already unlocked.
bool UnlockLevelSet(GameProgress& progress, int set);

// ---- [menu] -----------------------------------------------------------------------------------
struct LevelButtonView {
    int level = 0;
    bool visited = false;  // the refresh reached this button (it stops at the first locked one)
    bool available = false;
    bool lineWhite = false;                // the line leading to this button (none for button 1 of locations 2-7)
    bool trophy = false;                   // all three objectives at 3: the trophy shows, the progress group hides
    std::array<bool, OBJECTIVES> ticks{};  // tick k shows when objective k stands at 3
};

struct MenuUnlockView {
    // Lock marker of location n shown, for n = 1..7 (location 1 never has one).
    std::array<bool, MAX_LOCATIONS + 1> locationLocked{};
    bool secondTutorialAvailable = false;  // and the line from the first tutorial button is white
    std::vector<LevelButtonView> levels;   // levels 1..105 at index level - 1
};

// What UnlockManager.CheckUnlockAll shows for the store as it stands.
MenuUnlockView ComputeMenuUnlockView(const GameProgress& progress);

}  // namespace unlocks
}  // namespace game
