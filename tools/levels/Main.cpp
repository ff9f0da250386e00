// voltina-levels: tools for the level files, on the same rules and board as the game.
//
//   voltina-levels solve FILE [--max-depth N] [--max-states N] [--objective 1|2] [--stars N] [--ignore-stars]
//                 [--hints-mode | --both-modes] [--jobs N]
//   voltina-levels verify [DIR] [--jobs N] [--no-require-stars] [--tap-gap S] [--notes] [--verbose] [--isolated]
//   voltina-levels play FILE [--taps LIST] [--objective N] [--tap-gap S] [--after S] [--on-loss ...]
//   voltina-levels stats [DIR] [--jobs N] [search options]
//   voltina-levels generate --grid 1|2 --elements LIST --min-len N --max-len M [--seed S] [--count K]
//                           [--out DIR] [--objective 1|2] [--attempts N] [search options]
//   voltina-levels bench [DIR] [--jobs N] [search options]
//   voltina-levels audit [DIR] [--json] [--jobs N] [--max-states N] [--dead-end-states N] [--max-depth N]
//   voltina-levels campaign [--out DIR] [--jobs N] [--only LIST] [--verify 0|1] [--draws N]
//   voltina-levels tidy [DIR] [--only LIST] [--jobs N]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/LevelGenerator.h"
#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

void PrintUsage() {
  std::fprintf(
      stderr,
      "usage:\n"
      "  voltina-levels solve FILE [--max-depth N] [--max-states N] [--objective 1|2] [--stars N]\n"
      "                 [--ignore-stars] [--hints-mode | --both-modes] [--jobs N]\n"
      "  voltina-levels verify [DIR] [--jobs N] [--no-require-stars] [--tap-gap S] [--notes] [--verbose] [--isolated]\n"
      "  voltina-levels play FILE [--taps LIST] [--objective N] [--tap-gap S] [--after S]\n"
      "                 [--on-loss leave|decline|continue]\n"
      "  voltina-levels stats [DIR] [--jobs N] [--max-depth N] [--max-states N] [--ignore-stars]\n"
      "  voltina-levels generate --grid 1|2 --elements LIST --min-len N --max-len M [--seed S] [--count K]\n"
      "                 [--out DIR] [--objective 1|2] [--attempts N] [--max-states N]\n"
      "  voltina-levels bench [DIR] [--jobs N] [--max-depth N] [--max-states N]\n"
      "  voltina-levels audit [DIR] [--json] [--jobs N] [--max-states N] [--dead-end-states N] [--max-depth N]\n"
      "  voltina-levels campaign [--out DIR] [--jobs N] [--only LIST] [--verify 0|1] [--draws N]\n"
      "  voltina-levels tidy [DIR] [--only LIST] [--jobs N]\n"
      "DIR defaults to assets/Levels. Elements for generate: %s\n",
      rules::GenElementNames().c_str());
}

}  // namespace

}  // namespace levels

int main(int argc, char** argv) {
  // audit reads its own options (--json is a flag there).
  if (argc > 1 && std::string_view(argv[1]) == "audit") {
    int RunAuditCommand(int, char**);
    return RunAuditCommand(argc, argv);
  }
  levels::Args args = eng::ParseArgs(argc, argv,
                                     {.flags = {"ignore-stars", "require-stars", "no-require-stars", "verbose", "notes",
                                                "help", "isolated", "hints-mode", "both-modes"}});
  if (!args.error.empty()) {
    std::fprintf(stderr, "voltina-levels: %s\n", args.error.c_str());
    return 2;
  }
  if (args.command.empty() || args.command == "help" || args.Has("help")) {
    levels::PrintUsage();
    return args.command.empty() && !args.Has("help") ? 2 : 0;
  }
  if (args.command == "solve") return levels::RunSolve(args);
  if (args.command == "verify") return levels::RunVerify(args);
  if (args.command == "stats") return levels::RunStats(args);
  if (args.command == "play") return levels::RunPlay(args);
  if (args.command == "generate") return levels::RunGenerate(args);
  if (args.command == "bench") return levels::RunBench(args);
  if (args.command == "campaign") {
    int RunCampaignCommand(levels::Args&);
    return RunCampaignCommand(args);
  }
  if (args.command == "tidy") {
    int RunTidyCommand(levels::Args&);
    return RunTidyCommand(args);
  }
  std::fprintf(stderr, "voltina-levels: unknown command '%s'\n", args.command.c_str());
  levels::PrintUsage();
  return 2;
}
