#pragma once
// The scenes of the game and what they hold.
namespace game {
void RegisterArt();     // every sprite under its resource path
void RegisterScenes();  // "intro", "menu", "game", "editor", "demo"
void BuildDemoScene();
void BuildIntroScene();
void BuildMenuScene();
void BuildGameScene();
void BuildEditorScene();
// The progress store, made once and kept across scenes.
void EnsureGameProgress();
}  // namespace game
