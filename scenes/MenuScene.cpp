// The "menu" scene: the progress store, the menu's sound player, the main menu with its unlock
// view and daily wheel, the spin-wheel and photographs screens, the popup window on a canvas of its own above the
// menu, and the white flash above everything.
#include "audio/AudioManagerMenu.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/VideoCard.h"
#include "progress/InternetChecker.h"
#include "progress/RewardedVideo.h"
#include "scenes/LocalisationWiring.h"
#include "scenes/Scenes.h"
#include "screens/DailyReward.h"
#include "screens/MementoManager.h"
#include "screens/Menu.h"
#include "screens/PopupWindow.h"
#include "screens/SpinsManager.h"
#include "screens/UnlockManager.h"
#include "screens/Whitescreen.h"

namespace game {

void BuildMenuScene() {
    eng::World& w = eng::World::Get();
    EnsureGameProgress();
    LocalisationManager* texts = CreateLocalisation();
    auto* cam = w.CreateObject("Main Camera");
    cam->AddComponent<eng::Camera>()->background = eng::Color::Hex(0x141a3c);
    AudioManagerMenu::CreateInScene();
    InternetChecker::CreateInScene();
    RewardedVideo::StartService();
    eng::VideoCard::Create(&RewardedVideo::Service());
    w.CreateObject(UnlockManager::OBJECT_NAME)->AddComponent<UnlockManager>();
    auto* menu = w.CreateObject(Menu::OBJECT_NAME)->AddComponent<Menu>();
    menu->object()->AddComponent<DailyReward>();
    SpinsManager::CreateInScene(menu);
    MementoManager::CreateInScene();
    auto* popupObj = w.CreateObject("PopupWindow");
    auto* canvas = popupObj->AddComponent<eng::UiCanvas>();
    canvas->sortOrder = 20;
    auto* popup = popupObj->AddComponent<PopupWindow>();
    popup->m_menu = menu;
    popup->Build(popupObj);
    popup->CheckPopupAtStart();
    Whitescreen::CreateInScene();
    WireMenuTexts(*texts, *menu);
}

}  // namespace game
