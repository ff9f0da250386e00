#pragma once
// The collectables on the board: stars, spin tokens, volts and photographs; their pictures, what a
// charge taking one pays, the photograph's full view, and their removal after a win.
#include <vector>

#include "board/ElementFamily.h"

namespace game {

class CollectableBase;
class CollectableColored;

class Collectables : public ElementFamily {
public:
    explicit Collectables(Game& game) : ElementFamily(game) {}
    static Collectables& Of(Game& game);
    static void Register();

    std::vector<CollectableBase*> m_listCollectables;
    CollectableColored* m_memento = nullptr;  // the last photograph the level created

    void Build(const rules::LevelRecord& record) override;
    void Start() override { RemoveAlreadyCollectedCollectable(); }
    void OnEvent(const rules::TapEvent& event, Charge* charge) override;
    bool OnTap(eng::Object& collider) override;
    void OnWin() override { DestroyCollectables(); }

    void CreateCollectableColored(int row, int col, int color, int points);
    // A star was taken: one more for the level's objective.
    void UpdateStarsCollected();
    void DestroyCollectables();
    // Rewards taken in an earlier play (spin tokens, volts, photographs) do not come back.
    void RemoveAlreadyCollectedCollectable();
    // The tap routing's "memento" case: the click cue, then the photograph on view hides.
    void OnMementoTapped();
};

}  // namespace game
