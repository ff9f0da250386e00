// verify's check of the teaching levels: level A's HINTS must take its four panels in turn (two
// taps of the blue, red, red and blue battery), level B's its four regions (two taps each).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "rules/LevelFile.h"
#include "tools/levels/LevelTools.h"

namespace {

// The shipped level with its HINTS line replaced.
rules::LevelData WithHints(const std::string& name, const std::string& hints) {
    std::ifstream in(std::string(VOLTINA_SOURCE_DIR) + "/assets/Levels/" + name + ".txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    const size_t at = text.find("HINTS,");
    EXPECT_NE(at, std::string::npos);
    text = text.substr(0, at) + hints;
    rules::LevelResult read = rules::ParseLevelText(text, name);
    EXPECT_TRUE(read.ok()) << name << " " << hints;
    return read.level;
}

TEST(TutorialSequence, TheTeachingLevelsHoldTheSequenceTheirTutorialPlays) {
    struct Case {
        const char* level;
        const char* hints;
        const char* problem;  // a part of the one problem reported; nullptr: none
    } cases[] = {
        {"a_1", "HINTS,6,2,7,2,4,2,3,2", nullptr},
        {"a_1", "HINTS,7,2,6,2,4,2,3,2", "pair 1 (battery 7) is red; its panel asks for the blue battery"},
        {"a_1", "HINTS,6,2,7,3,4,2,3,2", "pair 2 (battery 7) taps 3 times"},
        {"a_1", "HINTS,6,2,7,2,4,2", "4 pairs of 2 taps; HINTS holds 6 numbers"},
        {"a_1", "HINTS,6,2,7,2,4,2,0,2", "pair 4 (battery 0) names a place with no battery"},
        {"b_1", "HINTS,3,2,5,2,0,2,4,2", nullptr},
        {"b_1", "HINTS,4,2,5,2,0,2,3,2", nullptr},
        {"b_1", "HINTS,3,1,5,3,0,2,4,2", "pair 1 (battery 3) taps 1 times"},
        {"3_1", "HINTS,1,1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.hints);
        const rules::LevelData level = WithHints(c.level, c.hints);
        const std::vector<std::string> problems = levels::CheckTutorialSequence(c.level, level);
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

}  // namespace
