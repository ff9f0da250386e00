/*
 * Looks up the text and picture components of a built scene by object path and stores pointers to
 * them in the localisation manager. The manager is created before the screens, but the wiring has
 * to run after them, because the lookups walk the finished object trees. A path that leads nowhere
 * gives a null field and no error, so an object renamed in a screen must be renamed here too.
 */
#include "scenes/LocalisationWiring.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "localisation/LocalisationManager.h"
#include "progress/StoreItems.h"
#include "screens/Menu.h"
#include "screens/MenuIngame.h"
#include "screens/SpinsManager.h"
#include "screens/StoreScreen.h"

namespace game {

namespace {

// A null root is accepted, so the result of a search that found nothing can be passed straight in,
// as the location loop does.
eng::UiText* TextAt(const eng::Object* root, const std::string& path) {
    const eng::Object* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<eng::UiText>() : nullptr;
}

}  // namespace

LocalisationManager* CreateLocalisation() {
    eng::Object* o = eng::World::Get().CreateObject(LocalisationManager::OBJECT_NAME);
    return o->AddComponent<LocalisationManager>();
}

void WireMenuTexts(LocalisationManager& lm, Menu& menu) {
    const eng::Object* root = menu.object();
    auto image = [](const eng::Object* o) { return o ? o->GetComponent<eng::UiImage>() : nullptr; };
    lm.m_ImgAchievements = image(root->Find("achievements/heading"));
    lm.m_ImgLoading = image(root->Find("loading/loadingWord"));
    const eng::Object* a = root->FindDeep("a_1");
    const eng::Object* b = root->FindDeep("b_1");
    lm.m_ImgPlacardTut1 = image(a ? a->Find("placard") : nullptr);
    lm.m_ImgPlacardTut2 = image(b ? b->Find("placard") : nullptr);
    // The wheel hangs under the SpinsManager object and not under the menu, so it is searched for
    // in the whole world, inactive objects included.
    const eng::Object* spins = eng::World::Get().FindIncludingInactive(SpinsManager::OBJECT_NAME);
    const eng::Object* wheel = spins ? spins->FindDeep("spinScreen") : nullptr;
    lm.m_ImgwheelOspin = image(wheel ? wheel->Find("title") : nullptr);
    lm.m_txtSettings = TextAt(root, "settings/card/title");
    lm.m_txtResetGame = TextAt(root, "settings/card/reset/panel/Text");
    lm.m_txtResetGameSuccess = TextAt(root, "settings/card/main/resetSuccess");
    // Addresses of the manager's fields, so that one loop can fill them: location_1 goes to entry
    // 0, m_txtLoc1, and location_7 to entry 6.
    eng::UiText** locations[] = {&lm.m_txtLoc1, &lm.m_txtLoc2, &lm.m_txtLoc3, &lm.m_txtLoc4,
                                 &lm.m_txtLoc5, &lm.m_txtLoc6, &lm.m_txtLoc7};
    for (int n = 1; n <= 7; ++n) {
        const eng::Object* card = root->FindDeep("location_" + std::to_string(n));
        *locations[n - 1] = TextAt(card, "name");
    }
    lm.m_storeScreenScript = menu.Store();
    if (StoreScreen* store = menu.Store()) {
        const eng::Object* page = store->object();
        lm.m_txtCustomisastion = TextAt(page, "title");
        lm.m_txtHairstyle = TextAt(page, "tabs/hair/Text");
        lm.m_txtEyewear = TextAt(page, "tabs/eye/Text");
        lm.m_txtCostume = TextAt(page, "tabs/neck/Text");
        lm.m_txtRestore = TextAt(page, "restore/Text");
        // One row for each kind of item, with pointers to the manager's fields, so the loop below
        // writes straight into them.
        struct SlotTexts {
            store::Slot slot;
            const char* name;
            std::array<eng::UiText*, 6>* levels;
            eng::UiText** free;
            std::vector<int>* needed;
        } slots[] = {
            {store::Slot::Hair, "hair", &lm.m_txtHairLevels, &lm.m_txtCustomHairFree, &lm.m_hairLevelNeeded},
            {store::Slot::Eye, "eye", &lm.m_txtEyeLevels, &lm.m_txtCustomEyeFree, &lm.m_eyeLevelNeeded},
            {store::Slot::Neck, "neck", &lm.m_txtNeckLevels, &lm.m_txtCustomNeckFree, &lm.m_neckLevelNeeded},
        };
        for (SlotTexts& s : slots) {
            // For hair the prefix is "strip/content/hair/hair_". Item 0 carries the label for the
            // free choice, and items 1 to 6 carry the level labels, stored at 0 to 5.
            const std::string row = std::string("strip/content/") + s.name + "/" + s.name + "_";
            *s.free = TextAt(page, row + "0/Text");
            // Emptied first, so wiring the same manager again doesn't append the thresholds twice.
            // Their number comes from the store and not from the six labels.
            s.needed->clear();
            const int count = store::OfferedCount(s.slot);
            for (int n = 0; n < count; ++n) s.needed->push_back(store::LevelNeeded(s.slot, n));
            for (int i = 0; i < 6; ++i)
                (*s.levels)[static_cast<size_t>(i)] = TextAt(page, row + std::to_string(i + 1) + "/Text");
        }
    }
}

void WireGameTexts(LocalisationManager& lm, MenuIngame& menu) {
    // Searched by name at any depth, so the text may move within the menu as long as it keeps its
    // name.
    const eng::Object* found = menu.object()->FindDeep("gameLost");
    lm.m_txtGameLost = found ? found->GetComponent<eng::UiText>() : nullptr;
}

}  // namespace game
