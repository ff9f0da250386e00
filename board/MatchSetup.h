#pragma once
// What the next match plays: made by the command line, the menu or the scoreboard, and handed to
// the game scene when it loads.
#include <string>

namespace game {

struct MatchSetup {
    std::string level = "1_1";   // a level name under "Levels/" or a path to a level file
    int location = 1;            // 1..7
    int levelNumber = 1;         // 1..105, -1 and 0 for the two tutorial levels
    int objective = 1;           // 1..3, 0 in the tutorial levels
    bool hintsOnStart = false;   // the hint player starts with the level
    bool editorPresent = false;  // started from the level editor
    bool teaching = true;        // the tutorial's pages, cards and charger hand show (the level
                                 // tools that prove a level's taps play without them)

    // The numbers a level's name gives: "12_2" is level 12 of location 1, its second board
    // (objective 2); "a_1" and "b_1" are the tutorials; any other name plays as level 1.
    static MatchSetup FromName(const std::string& nameOrPath);
};

// "Levels/12_2.txt" -> "12_2".
std::string LevelNameOf(const std::string& nameOrPath);

}  // namespace game
