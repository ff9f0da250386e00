/*
 * Passes one add callback to six sprite families in turn; the backdrop from RegisterBackgrounds is
 * not among them.
 */
#include "art/ArtRegistry.h"

#include "art/ArtFamilies.h"

namespace art {

void RegisterAll(const std::function<void(const std::string& path, eng::SpriteDef)>& add) {
    RegisterCharges(add);
    RegisterOutfits(add);
    RegisterBatteries(add);
    RegisterBoardPieces(add);
    RegisterGrids(add);
    RegisterEffects(add);
}

}  // namespace art
