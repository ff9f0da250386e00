#pragma once
// The plan of the game's levels: the two tutorial levels, drawn by hand, and levels 1 to 105, each
// with the board it is played on, the length its golden-star solution should have, the elements it
// is about and the reward hidden in it. `voltina-levels campaign` (Campaign.cpp) turns the plan into
// the 212 level files.
//
// Level n is played in location (n - 1) / 15 + 1. Both variants of a level share one board:
// variant 1 carries three golden stars on the way of its shortest solution; variant 2 carries red
// and blue stars that the charge of their colour must fetch, mostly a little off that way, so the
// coloured-star objective (and the same file against the clock) asks for a detour.
//
// Elements first appear at the level of their tutorial card and keep coming after it: insulators at
// 6, batteries with limited volts at 17, conductors at 23, semiconductors at 54, lone charges at 76,
// cages at 99. Blockers have no card; they are plain walls and come in at 11. Translator and bender
// conductors (pipes) follow the single conductor at 33, shuttling insulators the static ones at 40.
// 9x6 boards come in at 31, once the ideas of the 6x6 board are known. Each new element starts with
// a shorter level (a breather) before the length climbs again.
#include <array>
#include <cstdint>

namespace levels::campaign {

// Element families a level holds, as bits of LevelPlan::focus and LevelPlan::extras.
enum Feature : uint32_t {
  kInsulator = 1u << 0,        // static insulators
  kMovingInsulator = 1u << 1,  // insulators shuttling between two cells
  kBlocker = 1u << 2,          // two- and four-cell blockers
  kVolts = 1u << 3,            // batteries with limited volts
  kConductor = 1u << 4,        // single conductors
  kPipe = 1u << 5,             // translator and bender conductors with their filler pieces
  kSemiconductor = 1u << 6,    // single semiconductors
  kLoneCharge = 1u << 7,       // static lone charges
  kCage = 1u << 8,             // a button cage around one charge
};
inline constexpr uint32_t kFeatureCount = 9;

// Collectable codes of the rewards (the COLLECTABLE_COLORED kind codes).
inline constexpr int kGiftSpinToken = 4;
inline constexpr int kGiftVolts = 5;
inline constexpr int kGiftPhoto1 = 6;  // photograph n is code 5 + n

struct GiftPlan {
  int variant = 0;  // the file that hides it: 1 or 2; 0 for none
  int code = 0;     // kGiftSpinToken, kGiftVolts, or a photograph (6 to 15)
};

struct LevelPlan {
  int level = 0;
  int grid = 1;         // 1: 6x6, 2: 9x6
  int shortest = 0;     // taps of the golden-star solution wanted (one more or less is kept, two from 14 on, three from 18)
  uint32_t focus = 0;   // families the level is about: each one must matter to its solution
  uint32_t extras = 0;  // families it may hold besides
  int batteries = 0;    // batteries that take taps (the others are grey props); 0: every place
  int detour = 0;       // taps the coloured stars of variant 2 should add to the solution
  GiftPlan gift;
  // The audit's difficulty figure wanted for variant 1, kept within kDifficultyBand: the figures
  // climb through a location and dip only at its breathers, so the curve is planned, not found.
  double difficulty = 0;
  int seed = 0;  // added to the level's seed: another board drawn for the same plan
};

inline constexpr double kDifficultyBand = 0.75;

namespace plan {
inline constexpr uint32_t I = kInsulator, M = kMovingInsulator, B = kBlocker, V = kVolts, C = kConductor, P = kPipe,
                          S = kSemiconductor, L = kLoneCharge, K = kCage;
inline constexpr GiftPlan none{};
constexpr GiftPlan Photo(int variant, int number) { return {variant, kGiftPhoto1 - 1 + number}; }
constexpr GiftPlan Spin(int variant) { return {variant, kGiftSpinToken}; }
constexpr GiftPlan Volts(int variant) { return {variant, kGiftVolts}; }
}  // namespace plan

// clang-format off
inline constexpr std::array<LevelPlan, 105> kLevels = [] {
  using namespace plan;
  return std::array<LevelPlan, 105>{{
      // level grid len focus   extras    batt detour gift   difficulty
      // Location 1: the push and pull of the batteries, the string; the insulator at 6, blockers at 11.
      {1,   1,   3, 0,      0,        6,   1, none, 2.3},
      {2,   1,   3, 0,      0,        6,   1, none, 2.8},
      {3,   1,   4, 0,      0,        6,   1, none, 3.3},
      {4,   1,   4, 0,      0,        0,   1, none, 3.8},
      {5,   1,   5, 0,      0,        0,   2, Photo(1, 1), 4.3},
      {6,   1,   5, I,      0,        0,   1, none, 3.9},
      {7,   1,   6, I,      0,        0,   2, none, 4.8},
      {8,   1,   6, 0,      I,        0,   2, Spin(2), 5.3},
      {9,   1,   7, I,      0,        0,   2, none, 5.8},
      {10,  1,   7, 0,      I,        0,   2, none, 6.3},
      {11,  1,   7, B,      0,        0,   2, none, 5.6},
      {12,  1,   8, B,      I,        0,   2, Photo(2, 2), 6.8},
      {13,  1,   9, I,      B,        0,   2, none, 7.3},
      {14,  1,   9, B,      I,        0,   3, none, 7.8},
      {15,  1,  10, 0,      I|B,      0,   3, Spin(1), 8.3},
      // Location 2: limited volts at 17, conductors at 23.
      {16,  1,   8, 0,      I|B,      0,   3, none, 7.0},
      {17,  1,   7, V,      0,        0,   2, none, 6.2},
      {18,  1,   9, V,      I,        0,   2, none, 7.3},
      {19,  1,   9, V,      B,        0,   2, Photo(1, 3), 7.7},
      {20,  1,  10, 0,      V|I,      0,   3, none, 8.1},
      {21,  1,  10, V,      I|B,      0,   3, Volts(1), 8.5},
      {22,  1,  10, I,      V|B,      0,   3, none, 8.9, 1},
      {23,  1,   9, C,      0,        0,   2, none, 7.9},
      {24,  1,  11, C,      0,        0,   2, none, 9.2},
      {25,  1,  11, C,      I,        0,   2, Spin(2), 9.5},
      {26,  1,  12, C,      V,        0,   3, none, 9.8},
      {27,  1,  12, C|B,    0,        0,   3, none, 10.1},
      {28,  1,  12, V,      C|I,      0,   3, Photo(2, 4), 10.4},
      {29,  1,  13, C,      I|B,      0,   3, none, 10.7, 1},
      {30,  1,  13, C|I,    V,        0,   3, Volts(2), 11.0},
      // Location 3: the 9x6 board from 31, translator and bender conductors from 33, shuttling
      // insulators from 40.
      {31,  2,  11, 0,      I,        0,   2, none, 9.2},
      {32,  2,  11, C,      0,        0,   3, none, 9.6},
      {33,  1,  12, P,      0,        0,   3, none, 9.9},
      {34,  2,  12, P,      B,        0,   3, none, 10.2},
      {35,  1,  12, I|C,    0,        0,   3, Photo(1, 5), 10.5},
      {36,  2,  13, V,      C,        0,   3, none, 10.8},
      {37,  1,  13, P,      I,        0,   3, none, 11.1},
      {38,  2,  13, B,      C|I,      0,   3, Spin(1), 11.4},
      {39,  2,  12, P,      V,        0,   3, none, 10.4},
      {40,  1,  14, M,      B,        0,   3, none, 11.7},
      {41,  2,  14, C,      M,        0,   3, none, 12.0},
      {42,  1,  14, V,      P|I,      0,   3, Volts(1), 12.3},
      {43,  2,  15, I|B,    0,        0,   3, none, 12.6},
      {44,  2,  15, P,      V|I,      0,   3, Photo(2, 6), 12.9},
      {45,  1,  16, C|V,    I|B,      0,   4, none, 13.2},
      // Location 4: semiconductors at 54.
      {46,  2,  14, 0,      C|I|B,    0,   4, none, 11.8},
      {47,  1,  14, M,      C,        0,   4, none, 12.1},
      {48,  2,  15, P|V,    0,        0,   4, none, 12.4},
      {49,  1,  15, C,      I|B,      0,   4, Spin(2), 12.7},
      {50,  2,  15, B,      I|V,      0,   4, none, 13.0},
      {51,  1,  16, P,      M|V,      0,   4, none, 13.3},
      {52,  2,  16, C|I,    0,        0,   4, Photo(1, 7), 13.6},
      {53,  1,  16, V,      C|B|I,    0,   4, none, 13.9},
      {54,  1,  14, S,      0,        0,   3, none, 11.5},
      {55,  1,  16, S,      0,        0,   3, none, 13.2},
      {56,  2,  16, S,      I,        0,   3, none, 13.8},
      {57,  1,  17, S,      B|V,      0,   4, Volts(2), 14.2},
      {58,  2,  17, S|C,    0,        0,   4, none, 14.6},
      {59,  1,  18, S,      V|I,      0,   4, none, 15.0},
      {60,  2,  18, S|I,    B,        0,   4, none, 15.4},
      // Location 5: semiconductors with everything before them.
      {61,  2,  16, S,      C,        0,   4, none, 13.4},
      {62,  1,  16, S|V,    0,        0,   4, none, 13.7},
      {63,  2,  16, P|S,    0,        0,   4, Photo(1, 8), 14.0},
      {64,  1,  17, S,      I|B,      0,   4, Spin(1), 14.3},
      {65,  2,  17, C|S,    V,        0,   4, none, 14.6},
      {66,  1,  18, M|S,    0,        0,   4, none, 14.9},
      {67,  2,  18, S,      P|I,      0,   4, none, 15.2},
      {68,  1,  18, V|S,    B,        0,   4, none, 15.5},
      {69,  2,  19, S|I,    C|V,      0,   4, Volts(1), 15.8},
      {70,  1,  19, P,      S|I,      0,   4, none, 16.1},
      {71,  2,  19, S|B,    V,        0,   4, none, 16.4},
      {72,  1,  20, S|C,    I,        0,   4, none, 16.7},
      {73,  2,  20, S,      P|B,      0,   4, none, 17.0},
      {74,  1,  20, S,      V|I|B,    0,   4, none, 17.3},
      {75,  2,  21, S|C,    I|V,      0,   5, none, 17.6},
      // Location 6: lone charges at 76.
      {76,  1,  15, L,      0,        0,   3, none, 12.5},
      {77,  1,  17, L,      0,        0,   3, none, 14.4},
      {78,  2,  17, L,      I,        0,   3, none, 14.7},
      {79,  1,  18, L,      B,        0,   4, Photo(2, 9), 15.0},
      {80,  2,  18, L|C,    0,        0,   4, none, 15.3},
      {81,  1,  18, L,      V,        0,   4, none, 15.6},
      {82,  2,  19, L|S,    0,        0,   4, Spin(2), 15.9},
      {83,  1,  19, L,      I|B,      0,   4, none, 16.2},
      {84,  2,  19, L|P,    0,        0,   4, none, 16.5},
      {85,  1,  20, L|V,    C,        0,   4, none, 16.8},
      {86,  2,  19, L,      I|V,      0,   4, Volts(2), 17.1},
      {87,  1,  20, L|I,    0,        0,   4, none, 17.4},
      {88,  2,  21, L|C,    B,        0,   4, none, 17.7},
      {89,  1,  19, L,      S,        0,   4, none, 18.0, 11},
      {90,  2,  22, L,      V|P|I,    0,   5, none, 18.3},
      // Location 7: cages at 99, and the finale.
      {91,  2,  19, L|S,    I,        0,   4, none, 16.0},
      {92,  1,  19, V|C,    L,        0,   4, none, 16.3},
      {93,  2,  20, P|L,    B,        0,   4, none, 16.6},
      {94,  1,  20, S,      L|I,      0,   4, none, 16.9},
      {95,  2,  19, L,      B|V,      0,   5, Photo(1, 10), 17.2},
      {96,  1,  19, S,      C|L,      0,   5, none, 17.5},
      {97,  2,  21, M|L,    0,        0,   5, none, 17.8},
      {98,  1,  19, L,      V|S,      0,   5, none, 18.1, 11},
      {99,  1,  18, K,      0,        0,   3, none, 15.6},
      {100, 1,  20, K,      I,        0,   3, none, 17.0},
      {101, 2,  21, K,      L,        0,   4, Spin(1), 17.8},
      {102, 1,  22, K,      C|V,      0,   4, none, 18.4},
      {103, 2,  22, K|S,    0,        0,   4, none, 19.0},
      {104, 1,  23, K|L,    I,        0,   5, none, 19.6},
      {105, 2,  24, K,      L|S|C,    0,   5, none, 20.2},
  }};
}();
// clang-format on

// ---- The tutorial levels ------------------------------------------------------------------------
// Each is a plain string: a bead under each charge, beads at the corners of its way to the bulb.
// The hints are the tutorial's sequence: four pairs of two taps.

struct CellPlan {
  int row = 0;
  int col = 0;
};

struct TutorialPlan {
  const char* name;
  CellPlan bulb;
  // The corners of each charge's way, from its start cell (a bead under it) to the last corner
  // before the bulb.
  std::array<CellPlan, 3> redWay;
  int redCorners;
  std::array<CellPlan, 3> blueWay;
  int blueCorners;
  std::array<int, 8> batteryColors;  // 6x6 places; 3: a grey prop
  std::array<int, 8> hints;          // battery, taps; four times
};

// "a_1": the laws. A blue battery pulls the red charge right, a red battery pulls the blue charge
// right, a red battery pushes the red charge on to the corner above the bulb, and a blue battery
// from below pushes the blue charge up while pulling the red one down: both meet on the bulb.
inline constexpr TutorialPlan kTutorialLaws{"a_1",
                                            {4, 5},
                                            {{{2, 1}, {2, 5}, {0, 0}}},
                                            2,
                                            {{{6, 3}, {6, 5}, {0, 0}}},
                                            2,
                                            {3, 3, 3, 2, 1, 3, 2, 1},
                                            {6, 2, 7, 2, 4, 2, 3, 2}};

// "b_1": the regions. One pair on a battery of each region: the right columns (blue climbs),
// the lower rows (red slides left), the left columns (red climbs) and the upper rows (both meet).
inline constexpr TutorialPlan kTutorialRegions{"b_1",
                                               {2, 3},
                                               {{{4, 3}, {4, 1}, {2, 1}}},
                                               3,
                                               {{{4, 5}, {2, 5}, {0, 0}}},
                                               2,
                                               {2, 3, 3, 2, 1, 2, 3, 3},
                                               {3, 2, 5, 2, 0, 2, 4, 2}};

// ---- What `voltina-levels audit` holds the levels to ----------------------------------------------
// Audit.cpp measures every level file on the rules and checks the campaign against these.

// A level that brings in an element family (its card, or its first appearance): without the family
// its shortest solution must change.
struct Introduction {
  int level = 0;
  uint32_t feature = 0;
};
inline constexpr std::array<Introduction, 9> kIntroductions{{
    {6, kInsulator},
    {11, kBlocker},
    {17, kVolts},
    {23, kConductor},
    {33, kPipe},
    {40, kMovingInsulator},
    {54, kSemiconductor},
    {76, kLoneCharge},
    {99, kCage},
}};
// The first 9x6 board: its solution must need the rows a 6x6 board lacks.
inline constexpr int kTallBoardIntroduction = 31;

// Levels planned shorter than the one before them (a new element, a new board): only there may the
// difficulty drop by more than `AuditLimits::dropAtMost`.
inline constexpr std::array<int, 10> kBreathers{{6, 11, 17, 23, 31, 39, 54, 76, 91, 99}};

struct AuditLimits {
  double unchangedShare = 0.10;   // of all element uses, at most this share changes nothing
  double likenessBelow = 0.8;     // objective 2's taps against objective 1's
  double rankAtLeast = 0.6;       // rank correlation of difficulty with the level number in a location
  double dropAtMost = 2.0;        // difficulty units from one level to the next, outside a breather
  double deadShareAtMost = 0.20;  // wrong taps along the solution that leave no win
  int rowsAtLeast = 7;            // rows a 9x6 board's solution spans
  int runAtMost = 3;              // taps in a row on one battery
  int rolesAtLeast = 2;           // roles each element family plays over the campaign
  double distinctAtLeast = 0.85;  // share of a location's levels whose difficulty no other one shares
};
inline constexpr AuditLimits kAuditLimits{};

}  // namespace levels::campaign
