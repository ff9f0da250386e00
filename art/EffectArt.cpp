#include "art/ArtFamilies.h"

namespace art {

void RegisterEffects(const AddSprite&) {}

}  // namespace art
