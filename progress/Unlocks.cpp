#include "progress/Unlocks.h"

#include <algorithm>

#include "progress/GameProgress.h"

namespace game::unlocks {

// ---- [numbers] --------------------------------------------------------------------------------

int LocationOfLevel(int level) { return (level - 1) / MAX_LEVELS_PER_LOCATION + 1; }

int ButtonOfLevel(int level) { return level - MAX_LEVELS_PER_LOCATION * (LocationOfLevel(level) - 1); }

int LevelOfButton(int location, int button) { return MAX_LEVELS_PER_LOCATION * (location - 1) + button; }

std::string LevelFileName(int level, int objective) {
    if (level == FIRST_TUTORIAL_LEVEL) return "a_1";
    if (level == SECOND_TUTORIAL_LEVEL) return "b_1";
    return std::to_string(level) + "_" + std::to_string(std::min(objective, 2));
}

bool IsObjectiveOpen(const GameProgress& progress, int level, int objective) {
    if (objective <= 1) return true;
    return progress.GetLevelProgress(level) >= objective;
}

bool IsLevelOpen(const GameProgress& progress, int level) { return level <= progress.GetLevelsUnlocked(); }

// ---- [win] ------------------------------------------------------------------------------------

namespace {
// What a win opened, and whatever the level wrote while it was played (tokens, photographs),
// reaches the disk when the win is decided: the scoreboard's own flush comes seconds later, and
// a win with no stars above the best writes nothing there at all.
WinUnlocks Flushed(GameProgress& progress, WinUnlocks out) {
    progress.Save();
    return out;
}

}  // namespace

WinUnlocks CheckUnlockTutorialAfterGameWon(GameProgress& progress, int level) {
    WinUnlocks out;
    // A replay of a tutorial level opens nothing.
    if (level != progress.GetLevelsUnlocked()) return Flushed(progress, out);
    progress.SetNewLevelUnlocked(1);
    progress.SetLevelsUnlocked(level + 1);
    out.levelOpened = true;
    if (progress.GetLevelsUnlocked() == 1) {
        progress.SetTutorialStage(1);
        out.tutorialDone = true;
    }
    return Flushed(progress, out);
}

WinUnlocks CheckUnlockAfterGameWon(GameProgress& progress, int level, int objective) {
    WinUnlocks out;
    const int levelProgress = progress.GetLevelProgress(level);
    if (objective != 1) return Flushed(progress, out);
    // The level before a set reaches the set: the set's first level waits behind it until the
    // stars reach the set's mark or the set is bought.
    const int set = SetAfterLevel(level);
    if (set > 0) progress.SetPreviousLevelToSet(set, 1);
    const bool gated = set > 0 && progress.GetLevelSetUnlocked(set) != 1;
    if (level != MAX_LEVELS && level == progress.GetLevelsUnlocked() && !gated) {
        progress.SetLevelsUnlocked(level + 1);
        progress.SetNewLevelUnlocked(1);
        out.levelOpened = true;
    }
    if (gated && OpenLevelSetsByStars(progress) > 0) out.levelOpened = true;
    if (levelProgress == 1) {
        progress.SetLevelProgress(level, LEVEL_PROGRESS_OBJECTIVES_OPEN);
        GameProgress::m_justUnlockedObjectives = true;
        out.objectivesOpened = true;
    }
    // The last level of a location opens the next one, once: a replay neither lowers the count
    // nor announces the location again.
    const int nextLocation = level / MAX_LEVELS_PER_LOCATION + 1;
    if (level != MAX_LEVELS && level % MAX_LEVELS_PER_LOCATION == 0 && nextLocation > progress.GetLocationsUnlocked()) {
        progress.SetLocationsUnlocked(nextLocation);
        progress.SetNewLocationUnlocked(1);
        out.locationOpened = true;
    }
    return Flushed(progress, out);
}

// ---- [credit] ---------------------------------------------------------------------------------

bool CheckAllObjectivesCompleted(const GameProgress& progress, int level) {
    for (int o = 1; o <= OBJECTIVES; ++o)
        if (progress.GetLevelProgressObjective(level, o) != MAX_STARS) return false;
    return true;
}

Credit CreditWin(GameProgress& progress, int level, int objective, int stars) {
    Credit out;
    const int best = progress.GetLevelProgressObjective(level, objective);
    if (stars <= best) return out;
    progress.SetLevelProgressObjective(level, objective, stars);
    for (int k = best; k < stars; ++k) {
        progress.AddTotalStarsCollectedBy(1);
        ++out.stars;
        // The star that brings this objective to 3 may complete the level's trophy.
        if (k == MAX_STARS - 1 && CheckAllObjectivesCompleted(progress, level)) {
            progress.AddTotalTrophiesCollectedBy(1);
            ++out.trophies;
        }
    }
    // The stars of this win may reach a waiting set's mark.
    OpenLevelSetsByStars(progress);
    progress.Save();
    return out;
}

// ---- [sets] -----------------------------------------------------------------------------------

const std::array<LevelSet, LEVEL_SETS> kLevelSets = {{
    {7, 8, 1000, 32},
    {15, 16, 2100, 80},
    {22, 23, 3500, 135},
    {30, 31, 5000, 190},
    {38, 39, 5500, 275},
    {45, 46, 6200, 325},
    {53, 54, 6800, 385},
}};

const LevelSet* LevelSetInfo(int set) {
    if (set < 1 || set > LEVEL_SETS) return nullptr;
    return &kLevelSets[static_cast<size_t>(set - 1)];
}

int SetAfterLevel(int level) {
    for (int s = 1; s <= LEVEL_SETS; ++s)
        if (kLevelSets[static_cast<size_t>(s - 1)].levelBefore == level) return s;
    return 0;
}

int SetOfFirstLevel(int level) {
    for (int s = 1; s <= LEVEL_SETS; ++s)
        if (kLevelSets[static_cast<size_t>(s - 1)].firstLevel == level) return s;
    return 0;
}

bool SetWaiting(const GameProgress& progress, int set) {
    const LevelSet* info = LevelSetInfo(set);
    return info && progress.GetPreviousLevelToSet(set) == 1 && progress.GetLevelSetUnlocked(set) != 1 &&
           progress.GetLevelsUnlocked() < info->firstLevel;
}

int OpenLevelSetsByStars(GameProgress& progress) {
    int opened = 0;
    for (int s = 1; s <= LEVEL_SETS; ++s) {
        const LevelSet& info = kLevelSets[static_cast<size_t>(s - 1)];
        if (progress.GetPreviousLevelToSet(s) != 1 || progress.GetLevelSetUnlocked(s) == 1) continue;
        if (progress.GetTotalStarsCollected() < info.unlockStars) continue;
        progress.SetLevelSetUnlocked(s);
        // Only the frontier moves: a set reached and opened opens its first level.
        if (progress.GetLevelsUnlocked() == info.levelBefore) {
            progress.SetLevelsUnlocked(info.firstLevel);
            progress.SetNewLevelUnlocked(1);
        }
        ++opened;
    }
    return opened;
}

bool UnlockLevelSet(GameProgress& progress, int set) {
    const LevelSet* info = LevelSetInfo(set);
    if (!info || progress.GetLevelSetUnlocked(set) == 1) return false;
    progress.AddTotalCoinsCollectedBy(-info->coins);
    progress.SetLevelSetUnlocked(set);
    if (progress.GetLevelsUnlocked() < info->firstLevel) progress.SetLevelsUnlocked(info->firstLevel);
    return true;
}

// ---- [menu] -----------------------------------------------------------------------------------

MenuUnlockView ComputeMenuUnlockView(const GameProgress& progress) {
    MenuUnlockView view;
    const int locations = progress.GetLocationsUnlocked();
    for (int n = 2; n <= MAX_LOCATIONS; ++n) view.locationLocked[static_cast<size_t>(n)] = locations < n;

    const int unlocked = progress.GetLevelsUnlocked();
    view.secondTutorialAvailable = unlocked >= 0;
    view.levels.resize(MAX_LEVELS);
    for (int n = 1; n <= MAX_LEVELS; ++n) view.levels[static_cast<size_t>(n - 1)].level = n;

    for (int location = 1; location <= MAX_LOCATIONS; ++location) {
        for (int button = 1; button <= MAX_LEVELS_PER_LOCATION; ++button) {
            const int n = LevelOfButton(location, button);
            LevelButtonView& b = view.levels[static_cast<size_t>(n - 1)];
            b.visited = true;
            bool all = true;
            for (int o = 1; o <= OBJECTIVES; ++o) {
                const bool done = progress.GetLevelProgressObjective(n, o) == MAX_STARS;
                b.ticks[static_cast<size_t>(o - 1)] = done;
                all = all && done;
            }
            b.trophy = all;
            if (n > unlocked) return view;  // the refresh stops at the first locked level
            b.available = true;
            // Level 1 is joined to the second tutorial button; button 1 of a later location has no line.
            b.lineWhite = location == 1 || button > 1;
        }
    }
    return view;
}

}  // namespace game::unlocks
