#pragma once
// The ten photographs a player collects on the boards ("Memento/M1" .. "Memento/M10"): snapshots from
// the two charges' life together. Each fills a 1.26 x 1.1 box, the photograph frame's window; the
// photographs screen shows the same sprites large.
#include "art/ArtKit.h"

namespace art {

void RegisterMementoArt(const AddSprite& add);

}  // namespace art
