#pragma once
// What the command-line tools ask of the game without knowing its classes.
#include <string>

#include "engine/core/Math.h"

namespace game {

// Level, objective and location a level name stands for (see SetLevelToPlay).
void LevelNumbersFromName(const std::string& name, int& level, int& objective, int& location);
// Sets the level the "game" scene builds; returns an error text or "".
std::string SetLevelToPlay(const std::string& nameOrPath);
// The language the run shows (0 English .. 6 simplified Chinese): stored in the run's progress
// store, as the settings page would, before the scene loads.
void SetLanguageForRun(int language);
// True when the board takes a tap now: playing, nothing moving, no battery appearing or refilling.
bool BoardReadyForTap();
// Battery taps the board has taken so far in this scene.
int TapsAccepted();
// Screen position of battery place `index`; false when there is no such battery.
bool BatteryScreenPosition(int index, eng::Vec2& out);

}  // namespace game
