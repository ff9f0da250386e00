/*
 * Turns a level name or path into match numbers by cutting it to its base name and splitting that
 * at the first underscore. A name that does not parse keeps the struct's defaults, apart from
 * level, which holds the text as given.
 */
#include "board/MatchSetup.h"

#include <cstdlib>

namespace game {

std::string LevelNameOf(const std::string& nameOrPath) {
    const size_t slash = nameOrPath.find_last_of('/');
    const std::string base = slash == std::string::npos ? nameOrPath : nameOrPath.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

MatchSetup MatchSetup::FromName(const std::string& nameOrPath) {
    MatchSetup s;
    s.level = nameOrPath;
    const std::string name = LevelNameOf(nameOrPath);
    if (name == "a_1" || name == "b_1") {
        s.levelNumber = name == "a_1" ? -1 : 0;
        s.objective = 0;
        return s;
    }
    const size_t us = name.find('_');
    if (us == std::string::npos || us == 0) return s;
    const std::string number = name.substr(0, us), variant = name.substr(us + 1);
    char* end = nullptr;
    const long n = std::strtol(number.c_str(), &end, 10);
    const long v = std::strtol(variant.c_str(), nullptr, 10);
    // A stray character stops strtol early, so "12x_1" keeps the defaults.
    if (*end != '\0' || n < 1 || n > 105) return s;
    s.levelNumber = static_cast<int>(n);
    s.objective = v == 2 ? 2 : 1;
    // Fifteen levels share a location: 15 gives 14 / 15 + 1 = 1, 16 gives 2 and 105 gives 7.
    s.location = (s.levelNumber - 1) / 15 + 1;
    return s;
}

}  // namespace game
