#include "art/ArtFamilies.h"

namespace art {

void RegisterBoardPieces(const AddSprite&) {}

}  // namespace art
