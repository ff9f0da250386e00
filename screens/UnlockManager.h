#pragma once
// Shows the progression on the menu's scene objects: the location locks and, for the two tutorial
// buttons and the 105 level buttons, whether they take taps, the colour of the line leading to
// them, their ticks and trophies. What to show comes from unlocks::ComputeMenuUnlockView; the
// objects are found under the menu's root by their paths:
//   levels_location_L/content_location_L/K   button K of location L ("b_1": the second tutorial)
//   .../thread                                the button's outgoing line
//   .../trophy, .../progress/progress_K_tick  its marks
//   locations/content/location_L/lock         the lock of location L
#include "engine/core/Behaviour.h"

namespace game {

class GameProgress;

class UnlockManager : public eng::Behaviour {
public:
    static constexpr int MAX_LOCATIONS = 7;
    static constexpr int MAX_LOCATIONS_RELEASED = 7;
    static constexpr int MAX_LEVELS_PER_LOCATION = 15;
    static constexpr const char* OBJECT_NAME = "UnlockManager";

    eng::Object* m_menuRoot = nullptr;  // the menu's canvas object

    void Start() override;
    void CheckUnlockAll();
    void CheckUnlockLocations();
    void CheckUnlockLevels();
    // Every button but the first tutorial unavailable, every line grey, the marks refreshed.
    void ResetLevels();

    eng::Object* LevelButton(int location, int button) const;
    eng::Object* TutorialButton(int level) const;  // -1 "a_1", 0 "b_1"
    eng::Object* LocationLock(int location) const;

private:
    void SetLine(eng::Object* button, bool white);
    void SetMarks(eng::Object* button, int level);
    GameProgress* Progress() const;
};

}  // namespace game
