#pragma once
// The pictures of semiconductors and their bodies. A semiconductor's picture is a jelly block with a
// glowing core that slides to the part where a charge sits, on an animator at its root; bodies are
// plain decoration below the pieces. Drawn on the "Board" layer, above the grid.
#include "engine/core/Object.h"
#include "rules/SemiconductorState.h"

namespace game {

// Sprite paths (art/SemiconductorArt.cpp draws them). The translator and the blocker share a picture.
inline constexpr const char* kSemiconductorSingleSprite = "Semiconductors/Single";
inline constexpr const char* kSemiconductorSharedSprite = "Semiconductors/Translator";
inline constexpr const char* kSemiconductorCoreSprite = "Semiconductors/Core";
// Bodies of type 0, 1 and 2: "Semiconductors/Body/0" to "/2".
inline constexpr const char* kSemiconductorBodySprite = "Semiconductors/Body/";

// How far from the centre the core sits in the left, right, top and bottom parts (world units).
inline constexpr float kSemiconductorPartOffset = 0.5f;

eng::Object* CreateSemiconductorPicture(rules::SemiconductorType type);
// A body picture of type 0, 1 or 2 with its SemiconductorBody component (other types draw nothing).
eng::Object* CreateSemiconductorBodyPicture(int type);

}  // namespace game
