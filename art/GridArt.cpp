#include "art/ArtFamilies.h"

namespace art {

void RegisterGrids(const AddSprite&) {}

}  // namespace art
