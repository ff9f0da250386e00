#pragma once
// Random levels: a string laid from the bulb to each charge in straight runs, batteries of random
// colours, and elements drawn from a list; kept only when the solver's shortest solution has the
// length asked for and no trivial play wins.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/LevelFile.h"
#include "rules/Solver.h"

namespace rules {

// A small deterministic random source (SplitMix64), the same sequence on every machine.
class LevelRandom {
public:
  explicit LevelRandom(uint64_t seed) : m_state(seed) {}
  uint64_t Next();
  // Uniform in [lo, hi], both included.
  int Range(int lo, int hi);
  bool Chance(double p);

private:
  uint64_t m_state;
};

// What a random layout may hold, by family name.
enum class GenElement {
  Blocker2,                 // "blocker2"
  Blocker4,                 // "blocker4"
  Cage,                     // "cage": a button cage around one charge's start cell
  Stars,                    // "stars": three stars of the objective's kind
  Conductor,                // "conductor": single conductors
  Semiconductor,            // "semiconductor": single semiconductors
  LoneCharge,               // "lone-charge": static lone charges
  Insulator,                // "insulator": static insulators
  Volts,                    // "volts": some batteries with 1 to 4 volts
  Translator,               // "translator": translator conductors
  Bender,                   // "bender": bender conductors
  ConductorBlocker,         // "conductor-blocker"
  SemiconductorTranslator,  // "semiconductor-translator"
  SemiconductorBlocker,     // "semiconductor-blocker"
  MovingInsulator,          // "moving-insulator": two-point insulators
  VaryingField,             // "varying-field": lone charges whose field swings
  Rewards,                  // "rewards": a spin token, a volts pick-up and a photograph
};

// "blocker2,stars" -> the elements; record keywords (BLOCKER_2, COLLECTABLE_COLORED...) are
// accepted too. Returns an error text, or "" when every name is known.
std::string ParseGenElements(const std::string& list, std::vector<GenElement>& out);
std::string GenElementName(GenElement element);
// Every name ParseGenElements knows, comma-separated.
std::string GenElementNames();

struct LayoutOptions {
  int gridType = 1;
  int objective = 1;  // 1: golden stars; 2: coloured stars
  std::vector<GenElement> elements;
};

// One random layout, unchecked: it reads back, but may be unsolvable. No HINTS.
LevelData RandomLayout(LevelRandom& random, const LayoutOptions& options);

struct GenerateOptions {
  LayoutOptions layout;
  int minLength = 1;
  int maxLength = 20;
  SolveBounds bounds{60, 200000};  // for each layout tried; the depth is at most maxLength
  int attempts = 2000;             // layouts tried for one level
};

struct GeneratedLevel {
  LevelData level;  // with the HINTS record of `solution`
  std::vector<int> solution;
  int triedLayouts = 0;
  std::size_t states = 0;
};

// The layout as a generated level when it fits: it reads back sound, no single battery tapped over
// and over wins it, and its shortest winning play (with the stars of its objective) takes
// minLength to maxLength taps. `triedLayouts` is left 0.
// `keepGoing` may stop the search early (the layout is then not kept).
std::optional<GeneratedLevel> KeepIfFit(const LevelData& layout, const GenerateOptions& options,
                                        const std::function<bool()>& keepGoing = {});

// A layout whose shortest winning play (with the stars of its objective) takes minLength to
// maxLength taps, and that no single battery tapped over and over wins; none after `attempts`.
std::optional<GeneratedLevel> GenerateLevel(LevelRandom& random, const GenerateOptions& options);

// The first battery that wins alone, tapped at most `maxTaps` times with the stars of `goal`, or -1.
int SingleBatteryWin(const BoardState& start, const SolveGoal& goal, int maxTaps);

}  // namespace rules
