#include "art/ArtFamilies.h"

namespace art {

void RegisterBatteries(const AddSprite&) {}

}  // namespace art
