#pragma once
// The insulators' pictures: the body of each kind with its face, the animator with the states
// "hidden", "intro", "idle", "angry" and "happy", and the lettered expression bubbles.
#include <string>

#include "engine/core/Object.h"

namespace game {

// A new picture at the world origin: a root with an animator (triggers "intro", "angry", "idle",
// "happy") that animates the child "rig" holding the body and the face.
eng::Object* BuildInsulatorPicture(bool moving);

// The lettered picture of expression `number` (1 surprised, 2 angry, 3 laughing) for a language
// folder. French players see the English pictures.
std::string InsulatorExpressionPath(const std::string& languageFolder, int number);

// The expression bubble above the insulator's picture, popping in and bobbing; removed after `life`
// seconds, or kept when `life` is 0.
eng::Object* SpawnInsulatorExpression(eng::Object* insulator, int number, float life);

}  // namespace game
