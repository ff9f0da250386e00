#pragma once
// The localisation manager of a scene and the scene's texts and pictures it writes.
namespace game {

class LocalisationManager;
class Menu;
class MenuIngame;

// Creates the scene's manager; it takes the stored language's texts at once, so every screen
// built after it is made in that language.
LocalisationManager* CreateLocalisation();
// Hands the menu scene's texts and pictures to the manager (the settings title, the reset texts,
// the store's labels and its level thresholds).
void WireMenuTexts(LocalisationManager& manager, Menu& menu);
// Hands the game scene's texts to the manager (the game-lost text).
void WireGameTexts(LocalisationManager& manager, MenuIngame& menu);

}  // namespace game
