#pragma once
// The hint player's side of the board: the hint button, launching hints, the expected-battery gate,
// the replay prompt and the editor's play-through.
#include "board/ElementFamily.h"
#include "engine/core/Coroutine.h"

namespace game {

class Hints;

class HintsOnBoard : public ElementFamily {
public:
    explicit HintsOnBoard(Game& game) : ElementFamily(game) {}
    static HintsOnBoard& Of(Game& game);
    static void Register();

    Hints* m_hintsScript = nullptr;

    void Build(const rules::LevelRecord& record) override;
    void Start() override;
    bool AcceptsTap(Battery& battery) override { return HintAcceptsTap(&battery); }

    // The hint button: spends a hint (none in tutorial levels) and starts the hints, at once on an
    // untouched board, otherwise by restarting the level; with no hints left it offers a video.
    void OnHintsBtnClick();
    void LaunchHints();
    void CheckReplayCountForHintsPrompt();
    eng::Task SimulateHints();
    // Hint mode's gate in the push rule: false when the tap must be ignored entirely.
    bool HintAcceptsTap(Battery* battery);
    // The scene's hint player, found by its object name "Hints" and made when the scene has none;
    // it gets the loaded level's solution unless the loader has handed it one.
    Hints* FindHints();
};

}  // namespace game
