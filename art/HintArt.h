#pragma once
// The hint player's pictures: the helper spark that flies to the battery to tap (body with its
// face, a wing, its halo), the sparkles of its flight trail, the ring of its pulse, and the hand
// pointer of the tutorial levels.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

inline constexpr const char* HINT_CHARACTER = "Hints/Character";  // pivot: the body's centre
inline constexpr const char* HINT_WING = "Hints/Wing";            // pivot: the wing's root, pointing right
inline constexpr const char* HINT_GLOW = "Hints/Glow";            // white, for tinting
inline constexpr const char* HINT_TRAIL = "Hints/Trail";          // white, for tinting
inline constexpr const char* HINT_PULSE = "Hints/Pulse";          // white ring, for tinting
inline constexpr const char* HINT_HAND = "Hints/Hand";            // pivot: the fingertip, pointing down

void RegisterHintArt(const std::function<void(const std::string&, eng::SpriteDef)>& add);

}  // namespace art
