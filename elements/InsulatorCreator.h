#pragma once
// The staggered appearance of the insulators at the start of the scene: 1 s after the start, each
// plays its intro in list order, 0.16 to 0.36 s apart; then the creator removes itself.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class Game;
class InsulatorBase;

class InsulatorCreator : public eng::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "InsulatorCreator";
    Game* m_gameScript = nullptr;
    std::vector<std::shared_ptr<InsulatorBase>> m_listInsulators;

    void Start() override;

    // The scene's creator, or a new one for the board when the scene holds none.
    static InsulatorCreator* Ensure(Game* game);

private:
    eng::Task Appear();
};

}  // namespace game
