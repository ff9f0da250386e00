#include "scenes/Boot.h"

#include "engine/render/Renderers.h"
#include "scenes/Scenes.h"

#include "elements/Blockers.h"
#include "elements/Collectables.h"
#include "elements/Conductors.h"
#include "elements/Insulators.h"
#include "elements/LoneCharges.h"
#include "elements/Semiconductors.h"
#include "guidance/HintsOnBoard.h"
#include "guidance/TutorialManager.h"

namespace game {

void Boot() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::SortingLayers::Define({"Background", "Default", "Board", "Cells", "String", "Elements", "Batteries", "Charges",
                                "Effects", "UI", "UI_2"});
    RegisterArt();
    // The element families every board is made with, in the order the board tells them.
    Conductors::Register();
    Semiconductors::Register();
    Insulators::Register();
    LoneCharges::Register();
    Collectables::Register();
    Blockers::Register();
    // The tutorial gates battery taps before the hints count them.
    TutorialManager::Register();
    HintsOnBoard::Register();
    RegisterScenes();
}

}  // namespace game
