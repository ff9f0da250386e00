#pragma once
// The component on a conductor face's picture. Faces are decoration placed at free positions; they
// do nothing and stay until the scene ends.
#include "engine/core/Behaviour.h"

namespace game {

class ConductorFace : public eng::Behaviour {};

}  // namespace game
