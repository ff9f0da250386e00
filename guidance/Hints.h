#pragma once
// The hint player: a small glowing helper flies to the battery that must be tapped next and the
// board takes taps only on that battery until the recorded solution is used up. In the tutorial
// levels a hand pointer shows the way instead, and blinks.
//
// The walk through the solution is HintSteps (plain data); this component adds the character, its
// flights and pulses, and knows the board's batteries.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "guidance/HintSteps.h"

namespace game {

class Battery;
class Game;
class GameProgress;

class Hints : public eng::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "Hints";
    static constexpr float HINTS_CHAR_BLINK_SPEED = 500.f;  // degrees per second of the pulse
    static constexpr float FLIGHT_DELAY = 0.5f;             // before the character sets off
    static constexpr float FLIGHT_TIME = 0.35f;
    static constexpr float APPEAR_FX_TIME = 2.f;
    static constexpr float HAND_BLINK_GAP = 3.f;
    static constexpr float HAND_ANGLE = 46.4f;  // degrees about the axis facing the viewer
    static inline const eng::Vec3 CHAR_CREATE_POS{-5.f, 11.f, 0.f};
    static inline const eng::Vec3 HAND_CREATE_POS_LEVEL_A{7.f, 3.f, 0.f};   // tutorial level -1
    static inline const eng::Vec3 HAND_CREATE_POS_LEVEL_B{3.f, -7.f, 0.f};  // tutorial level 0

    eng::Vec3 m_charHintCreatePos = CHAR_CREATE_POS;
    HintSteps m_steps;  // m_listHints and the walk through it
    int m_gridType = 1;
    eng::Object* m_charHintGO = nullptr;
    Game* m_gameScript = nullptr;
    Battery* m_currentBatteryGO = nullptr;

    // The scene's hint player, found by its object name; nullptr when there is none.
    static Hints* Find();

    void Awake() override;

    // The level's solution and grid type, as the level loader reads them.
    void SetHints(int gridType, const std::vector<int>& listHInts);
    const std::vector<int>& ListHints() const { return m_steps.m_listHints; }
    bool m_hintsSet = false;  // SetHints has run for this level

    // Creates the character on first use, starts its pulse, takes the first pair and sends the
    // character to its battery.
    void StartHintMode();
    // An accepted tap: the next position (a hop on the same battery, a flight to the next one, or
    // the character hides when the solution is used up).
    void MoveHintsCharToNextPosition();
    // False when the tapped battery is not the one expected (the board then ignores the tap).
    bool CheckTapExpectedBattery(const eng::Object* batteryTappedGO);

    int CurrentBatteryIndex() const { return m_steps.m_currentBatteryIndex; }
    // The last pair has been shown out: no further position to show.
    bool UsedUp() const { return m_steps.m_usedUp; }
    bool CharacterShown() const;
    // The character is the tutorials' hand pointer.
    bool IsHand() const { return m_isHand; }

    eng::Task MoveHintsChar(eng::Vec3 targetPos);
    eng::Task AnimateHintsChar();
    eng::Task BlinkHand();

private:
    void CreateCharacter();
    void SetNextBatteryParameters();
    void StartPulse();
    Battery* BatteryAt(int index) const;
    static bool IsTutorialLevel();
    eng::CoroutineId m_flightId = 0;
    bool m_isHand = false;
};

// The replay prompt's count: one more start of `levelFile`. Consecutive starts of the same level
// file count up in "level_replay_count", any other file starts the count again; the file is kept
// in "level_replaying". True when the hint button should prompt: from the third start in a row in
// location 1, from the fourth elsewhere.
bool CountStartForHintsPrompt(GameProgress& progress, const std::string& levelFile, int location);
int HintsPromptThreshold(int location);

}  // namespace game
