#pragma once
// The pictures of conductors, fillers and conductor faces: sprites under one root object, with an
// animator on the root that takes "intro" and "pass" (faces have none). Drawn on the "Board" layer,
// above the grid and below the cell highlight, the string and the charges.
#include "engine/core/Object.h"
#include "rules/ConductorState.h"

namespace game {

// Sprite paths (art/ConductorArt.cpp draws them). Each piece's body has its energy overlay under the
// same path + "/Shine".
inline constexpr const char* kConductorSingleSprite = "Conductors/Single";
inline constexpr const char* kConductorTranslatorSprite = "Conductors/Translator";
inline constexpr const char* kConductorBenderSprite = "Conductors/Bender";
inline constexpr const char* kConductorFillerAngleSprite = "Conductors/FillerAngle";
inline constexpr const char* kConductorFillerLineSprite = "Conductors/FillerLine";
inline constexpr const char* kConductorFaceSprite = "Conductors/Face";
inline constexpr const char* kConductorGlowSprite = "Conductors/Glow";

// The picture of a single, translator or bender conductor (a BLOCKER gives the angle filler).
eng::Object* CreateConductorPicture(rules::ConductorType type);
// Filler type 1: the straight piece; any other: the angle piece.
eng::Object* CreateConductorFillerPicture(int fillerType);
// A conductor face: one sprite, the ConductorFace component, no animator.
eng::Object* CreateConductorFacePicture();

}  // namespace game
