/*
 * Reads the stored progress into a fresh view on every check and writes it onto menu objects
 * looked up by path. The location pass sets each lock either way, but the level pass mainly
 * switches things on, so buttons and lines that must go back to locked need ResetLevels first and
 * a check after it. Without a menu root, a progress store or the object itself, a step is skipped.
 */
#include "screens/UnlockManager.h"

#include <string>

#include "engine/ui/Ui.h"
#include "progress/GameProgress.h"
#include "progress/Unlocks.h"

namespace game {

namespace {
const eng::Color kLineWhite = eng::Color::Hex(0xfff6d8);
const eng::Color kLineGrey = eng::Color::Hex(0x5a6090, 0.8f);

void SetAvailable(eng::Object* button, bool available) {
    if (!button) return;
    if (auto* b = button->GetComponent<eng::UiButton>()) b->interactable = available;
}
}  // namespace

GameProgress* UnlockManager::Progress() const { return GameProgress::Find(); }

void UnlockManager::Start() {
    CheckUnlockLocations();
    CheckUnlockLevels();
}

// The last part of the path is the button's place within its location, not the level number:
// LevelButton(2, 3) ends in content_location_2/3.
eng::Object* UnlockManager::LevelButton(int location, int button) const {
    if (!m_menuRoot) return nullptr;
    const std::string l = std::to_string(location);
    return m_menuRoot->Find("levels/levels_location_" + l + "/content_location_" + l + "/" + std::to_string(button));
}

eng::Object* UnlockManager::TutorialButton(int level) const {
    if (!m_menuRoot) return nullptr;
    return m_menuRoot->Find(std::string("levels/levels_location_1/content_location_1/") + (level < 0 ? "a_1" : "b_1"));
}

eng::Object* UnlockManager::LocationLock(int location) const {
    if (!m_menuRoot) return nullptr;
    return m_menuRoot->Find("locations/content/location_" + std::to_string(location) + "/lock");
}

// The line is a child of the button it starts from, so lighting the way to a button means passing
// the one before it.
void UnlockManager::SetLine(eng::Object* button, bool white) {
    eng::Object* line = button ? button->Find("thread") : nullptr;
    if (!line) return;
    if (auto* img = line->GetComponent<eng::UiImage>()) img->color = white ? kLineWhite : kLineGrey;
}

// An objective is done only at exactly 3. With states 3, 3, 1 two ticks show and the trophy stays
// hidden; with 3, 3, 3 the trophy replaces the whole progress row, so the two are never switched
// on together.
void UnlockManager::SetMarks(eng::Object* button, int level) {
    GameProgress* gp = Progress();
    if (!button || !gp) return;
    bool all = true;
    for (int k = 1; k <= 3; ++k) {
        const bool done = gp->GetLevelProgressObjective(level, k) == 3;
        all = all && done;
        if (eng::Object* tick = button->Find("progress/progress_" + std::to_string(k) + "_tick")) tick->SetActive(done);
    }
    if (eng::Object* t = button->Find("trophy")) t->SetActive(all);
    if (eng::Object* p = button->Find("progress")) p->SetActive(!all);
}

void UnlockManager::CheckUnlockAll() {
    CheckUnlockLocations();
    CheckUnlockLevels();
}

void UnlockManager::CheckUnlockLocations() {
    GameProgress* gp = Progress();
    if (!gp) return;
    const unlocks::MenuUnlockView view = unlocks::ComputeMenuUnlockView(*gp);
    // The view is indexed by the location number itself, and location 1 is left as the scene has
    // it.
    for (int n = 2; n <= MAX_LOCATIONS; ++n)
        if (eng::Object* lock = LocationLock(n)) lock->SetActive(view.locationLocked[static_cast<size_t>(n)]);
}

void UnlockManager::CheckUnlockLevels() {
    GameProgress* gp = Progress();
    if (!gp) return;
    const unlocks::MenuUnlockView view = unlocks::ComputeMenuUnlockView(*gp);
    if (view.secondTutorialAvailable) {
        SetAvailable(TutorialButton(0), true);
        SetLine(TutorialButton(-1), true);
    }
    // The order of the list matters, because the walk ends at the first level that is not visited
    // or not available. If level 4 is visited but unavailable, levels 1 to 3 are opened with the
    // lines leading to them, level 4 gets its marks and is disabled, and the line from 3 to 4 is
    // not lit.
    for (const unlocks::LevelButtonView& b : view.levels) {
        if (!b.visited) break;
        const int location = unlocks::LocationOfLevel(b.level), k = unlocks::ButtonOfLevel(b.level);
        eng::Object* button = LevelButton(location, k);
        SetMarks(button, b.level);
        if (!b.available) {
            SetAvailable(button, false);
            break;
        }
        SetAvailable(button, true);
        // The line that leads here: from the second tutorial for level 1, else from the button before.
        if (b.level == 1) SetLine(TutorialButton(0), true);
        else if (k > 1) SetLine(LevelButton(location, k - 1), true);
    }
}

void UnlockManager::ResetLevels() {
    SetAvailable(TutorialButton(0), false);
    SetLine(TutorialButton(-1), false);
    SetLine(TutorialButton(0), false);
    // Covers every button, including those the level pass never reaches after its early stop.
    for (int l = 1; l <= MAX_LOCATIONS; ++l) {
        for (int k = 1; k <= MAX_LEVELS_PER_LOCATION; ++k) {
            eng::Object* button = LevelButton(l, k);
            SetAvailable(button, false);
            SetLine(button, false);
            SetMarks(button, unlocks::LevelOfButton(l, k));
        }
    }
}

}  // namespace game
