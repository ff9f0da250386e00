#pragma once
// voltina-levels audit: what each level file asks of the player, measured on the rules, and the
// campaign's criteria checked against the plan (CampaignPlan.h). Kept apart from the command so that
// the tests can audit a folder of fixtures.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/LevelFile.h"

namespace levels::audit {

// One thing on the board the audit takes away to see what it does: an element record (a pipe with
// its filler pieces, a button cage with its cage-only cells), or a battery's volt limit.
struct ElementUse {
  std::string what;      // "INSULATOR_STATIC (3,3)", "volts of battery 4"
  uint32_t feature = 0;  // campaign::Feature of its family
  bool planned = false;  // of a family the plan says the level is about
  // The shortest solution with the objective's stars without it: taps, or one of the Shortest codes.
  int shortestWithout = 0;
  bool solutionStillWins = false;  // the file's solution still wins with all the stars without it
  bool changesNothing = false;     // same shortest length and the solution still wins with the stars
  std::vector<std::string> roles;  // "carry", "stop", "steer", "detour", "trap", "budget"
  // What was taken away: the records (by their line in the file) and the batteries whose limit went.
  std::vector<int> lines;
  std::vector<int> batteries;
};

// Shortest solution codes besides a tap count.
inline constexpr int kGone = -1;         // no solution at all: every reachable position was searched
inline constexpr int kUnknown = -2;      // the search stopped at a bound before finding one
inline constexpr int kAtMostKnown = -3;  // no shorter one found before a bound; the known length wins

struct FileAudit {
  std::string path;
  std::string name;  // "12_2"
  int level = 0;     // 1..105; 0 for other files
  int variant = 0;
  int grid = 1;
  std::string error;  // the file cannot be read, or no solution was found

  int shortest = 0;       // the solver's shortest solution with the objective's stars
  bool hintsWin = false;  // the HINTS record wins with all the stars
  int hintsLength = 0;
  std::vector<int> solution;  // the HINTS taps when they win, else the solver's

  std::vector<ElementUse> uses;
  // An introduction level: its family taken away as a whole ("no insulator" when it holds none).
  std::vector<ElementUse> introduced;

  // Along the solution: the taps a player could take instead of the solution's at each step that
  // neither lose nor win nor leave the board as it was, and what became of them.
  int wrongTaps = 0;
  int deadEnds = 0;                 // no win remains after them
  int undecided = 0;                // the search for a win stopped at its bound
  int openLosses = 0;               // wrong taps that lose at once (not counted above)
  std::vector<int> fatalFirstTaps;  // first taps after which no win remains
  std::vector<int> choices;         // per step: taps that move something and do not lose

  int rowsSpanned = 0;  // rows between the highest and the lowest cell a charge stands on
  int longestRun = 0;   // taps in a row on one battery in the solution
  int batteriesUsed = 0;
  double difficulty = 0;

  // Objective 2 files: stars the shortest solution has to go out of its way for, and the shortest
  // win with no stars.
  int starsAskingDetour = 0;
  int colouredStars = 0;
  int shortestNoStars = 0;
  // Objective 2 files with their objective 1 file in the audit: likeness of the two solutions.
  double likeness = -1;

  std::vector<int> misses;  // criteria this file misses
  double ms = 0;            // time the audit of the file took
};

struct Criterion {
  int number = 0;
  std::string title;
  bool pass = true;
  std::vector<std::string> misses;  // "12_1: ...", or campaign-wide findings
};

struct LocationCurve {
  int location = 0;
  int levels = 0;
  double rank = 0;  // rank correlation of difficulty with the level number; 0 with fewer than 3 levels
  double median = 0;
};

struct Report {
  std::vector<FileAudit> files;
  std::vector<Criterion> criteria;
  std::vector<LocationCurve> curve;
  int uses = 0;
  int usesChangingNothing = 0;
  std::vector<std::string> familyRoles;  // "insulator: detour trap"
  bool Pass() const;
  const Criterion* Find(int number) const;
};

struct Settings {
  std::size_t maxStates = 600000;      // positions for each shortest solution searched
  std::size_t deadEndStates = 250000;  // positions for the search after one wrong tap
  int maxDepth = 60;
  int jobs = 4;
  bool deadEnds = true;   // search what becomes of the wrong taps (the slowest part of a file's audit)
  bool uses = true;       // take each element away in turn (and an introduction's family)
  int deadEndSteps = -1;  // search the fates of the wrong taps at this many first steps only; -1 all
};

// The level without a use's records (by their lines in this level), its batteries' limits lifted.
rules::LevelData WithoutUse(const rules::LevelData& level, const ElementUse& use);

// Audits one level already read (`name` as "12_2" gives its plan and objective).
FileAudit AuditLevel(const std::string& name, const rules::LevelData& level, const Settings& settings);

// The criteria one file misses by itself (objective 1's file beside an objective 2 file gives the
// likeness, which is stored in `f`): the number of the criterion and why.
struct FileMiss {
  int criterion = 0;
  std::string text;
};
std::vector<FileMiss> FileMisses(FileAudit& f, const FileAudit* objective1);

// Audits the files (tutorials and files of other names are measured but not judged) and checks
// the criteria over them.
Report AuditFiles(const std::vector<std::string>& files, const Settings& settings);

std::string ReportTable(const Report& report);
std::string ReportJson(const Report& report);

// 1 - the edit distance between the two tap lists over the longer one's length: 1 for the same
// taps, 0 for nothing in common.
double TapLikeness(const std::vector<int>& a, const std::vector<int>& b);
// Spearman's rank correlation (average ranks for ties); 0 when either list is constant or short.
double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace levels::audit

namespace levels {
// `voltina-levels audit [DIR] [--json] [--jobs N] ...` with the process's arguments; the exit code.
int RunAudit(int argc, char** argv);
}  // namespace levels
