#pragma once
// The conductors appear 0.8 s after the scene starts, one after another 0.1 to 0.2 s apart.
#include "elements/ConductorBase.h"
#include "elements/Conductors.h"
#include "elements/StaggeredIntro.h"

namespace game {

struct ConductorIntroTiming {
    using Element = ConductorBase;
    static constexpr float START_DELAY = 0.8f;
    static constexpr float STAGGER = 0.1f;
    static constexpr float STAGGER_RANDOM = 0.1f;
    static std::vector<ConductorBase*> List(Game& game) { return Conductors::Of(game).m_listConductors; }
};

using ConductorCreator = StaggeredIntro<ConductorIntroTiming>;

}  // namespace game
