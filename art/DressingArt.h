#pragma once
// The dressing around the board of each location: four fillers per location (a wall behind the
// board, the floor in front of it and on both sides), two tall-screen fillers shared by every
// location, the props (the living-room window light, the kitchen fridge, the bathroom light), the
// guide tiles of the first levels, and the insects that visit the board.
//
//   "Dressing/L/Top", "Dressing/L/Bottom", "Dressing/L/Left", "Dressing/L/Right"   L = 1..7
//   "Dressing/TallTop", "Dressing/TallBottom"
//   "Insects/<Kind>/Body", "Insects/<Kind>/Wing", "Insects/Shadow"                  Kind: Bee, Ladybird, Butterfly,
//   Dragonfly
//
// Fillers are drawn in world units around their pivot: the top filler's pivot sits on the top edge of
// the place kept for the board, the bottom one's on the bottom edge, the side ones' on the board's side
// edges at mid height.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"
#include "rules/DressingRules.h"

namespace art {

void RegisterDressingArt(const std::function<void(const std::string& path, eng::SpriteDef)>& add);

// The resource path of a location's filler (the tall-screen ones are the same for every location).
std::string DressingFillerPath(int location, rules::FillerSide side);

inline constexpr const char* PROP_WINDOW_LIGHT = "Dressing/1/WindowLight";
inline constexpr const char* PROP_FRIDGE = "Dressing/2/Fridge";
inline constexpr const char* PROP_FRIDGE_AT_DARK = "Dressing/2/FridgeAtDark";
inline constexpr const char* PROP_BATHROOM_LIGHT = "Dressing/4/BathroomLight";
// Where the fridge stands across the kitchen; its pivot is at its foot on the top filler's pivot line.
inline constexpr float FRIDGE_X = -7.1f;
inline constexpr const char* GUIDE_TILE = "Dressing/GuideTile";

}  // namespace art
