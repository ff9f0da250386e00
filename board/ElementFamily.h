#pragma once
// One family of board elements (conductors, semiconductors, insulators, lone charges,
// collectables, blockers and cages, hints...) as the board sees it: the records it builds and the
// few moments the board tells it about. The board owns one object per family; each family keeps
// its own pictures and state and reaches the board through its public members.
//
// Families register once at start-up (RegisterFamily) with the level keywords they build; the
// level loader hands each record to the family of its keyword, in file order.
#include <memory>
#include <string>
#include <vector>

#include "rules/LevelFile.h"
#include "rules/Outcome.h"
#include "rules/TapPlan.h"

namespace eng {
class Object;
}

namespace game {

class Battery;
class Charge;
class Game;

class ElementFamily {
public:
    explicit ElementFamily(Game& game) : m_game(game) {}
    virtual ~ElementFamily() = default;
    ElementFamily(const ElementFamily&) = delete;
    ElementFamily& operator=(const ElementFamily&) = delete;

    // A record of one of the family's keywords, in file order, while the level is built.
    virtual void Build(const rules::LevelRecord& record) { (void)record; }
    // Every record is built and the scene starts.
    virtual void Start() {}
    // Every frame while the board plays (not while charging or offering a continue).
    virtual void Update() {}
    // A leg of a planned movement begins.
    virtual void OnLeg(Charge& charge, const rules::Leg& leg) { (void)charge, (void)leg; }
    // A moment of a plan is shown; `charge` is the charge it concerns, if any.
    virtual void OnEvent(const rules::TapEvent& event, Charge* charge) { (void)event, (void)charge; }
    // A tap met this collider; true when the family took it.
    virtual bool OnTap(eng::Object& collider) { return (void)collider, false; }
    // Before the board takes a tap on a battery: false refuses the tap entirely.
    virtual bool AcceptsTap(Battery& battery) { return (void)battery, true; }
    // The level is won: the family's pictures go (0.4 s after the win).
    virtual void OnWin() {}
    // The loss is shown: `charge` 1 red, 2 blue, -1 the clock.
    virtual void OnLoss(int charge, rules::ScoreBoard_Enemy enemy) { (void)charge, (void)enemy; }

protected:
    Game& m_game;
};

using FamilyFactory = std::unique_ptr<ElementFamily> (*)(Game&);

struct FamilyEntry {
    std::string name;
    FamilyFactory make = nullptr;
    std::vector<rules::RecordKeyword> keywords;  // the level records it builds
};

// Adds a family to the table every board is made with (once per family; a second call with the
// same name replaces the first). Families are made and told in registration order.
void RegisterFamily(FamilyEntry entry);
const std::vector<FamilyEntry>& RegisteredFamilies();

}  // namespace game
