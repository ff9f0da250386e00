#pragma once
// One registration function per family of sprites; ArtRegistry.cpp calls them all.
#include "art/ArtKit.h"

namespace art {

void RegisterCharges(const AddSprite& add);  // bodies and face parts
void RegisterOutfits(const AddSprite& add);  // hair, eyewear and neck pieces
void RegisterBatteries(const AddSprite& add);
void RegisterBoardPieces(const AddSprite& add);  // beads, string, bulb, cell highlight
void RegisterGrids(const AddSprite& add);        // the board of each location
void RegisterEffects(const AddSprite& add);

}  // namespace art
