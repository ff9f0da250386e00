#pragma once
// The pictures of the hint player: the helper spark with its wings, halo and trail of sparkles,
// the tutorials' hand pointer, the appear effect and the ring of a pulse.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

// The helper spark at a world point; its root is where it points (a battery), the spark hovers
// just above it and bobs, its wings flutter and it sheds sparkles that trail its flights.
eng::Object* CreateHintCharacter(eng::Vec3 pos);
// The hand pointer with its fingertip at the point, turned by `angleDegrees` about the view axis.
eng::Object* CreateHintHand(eng::Vec3 pos, float angleDegrees);
// A burst of sparkles and a widening ring where the helper appears, removed after `life` seconds.
eng::Object* SpawnHintAppearFx(eng::Vec3 pos, float life);
// A ring that widens and fades from the helper as it pulses.
eng::Object* SpawnHintPulseRing(eng::Vec3 pos, float life);

}  // namespace game
