#include "scenes/Boot.h"

#include "engine/render/Renderers.h"
#include "scenes/Scenes.h"

namespace game {

void Boot() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::SortingLayers::Define({"Background", "Default", "Board", "Cells", "String", "Elements", "Batteries", "Charges",
                                "Effects", "UI", "UI_2"});
    RegisterArt();
    RegisterScenes();
}

}  // namespace game
