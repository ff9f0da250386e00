#pragma once
// The semiconductors appear 1 s after the scene starts, one after another 0.1 to 0.2 s apart.
#include "elements/SemiconductorBase.h"
#include "elements/Semiconductors.h"
#include "elements/StaggeredIntro.h"

namespace game {

struct SemiconductorIntroTiming {
    using Element = SemiconductorBase;
    static constexpr float START_DELAY = 1.0f;
    static constexpr float STAGGER = 0.1f;
    static constexpr float STAGGER_RANDOM = 0.1f;
    static std::vector<SemiconductorBase*> List(Game& game) { return Semiconductors::Of(game).m_listSemiconductors; }
};

using SemiconductorCreator = StaggeredIntro<SemiconductorIntroTiming>;

}  // namespace game
