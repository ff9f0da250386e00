// The command-line reader both programs share: what it makes of a line, and the faults it names.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Args.h"

namespace {

// Turns a list of words into the argc and argv that ParseArgs takes, with "prog" in the program
// name's place at index 0. The strings live only until this function returns, so the Args handed
// back must not point into them.
eng::Args Parse(std::initializer_list<const char*> words, const eng::ArgsGrammar& grammar) {
    std::vector<std::string> storage{"prog"};
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<char*> argv;
    // Pointers are taken once storage is complete, since a further insert could move the strings
    // and leave argv dangling.
    for (std::string& s : storage) argv.push_back(s.data());
    return eng::ParseArgs(static_cast<int>(argv.size()), argv.data(), grammar);
}

TEST(Args, SplitsALineIntoCommandPositionalsOptionsAndFlags) {
    const eng::ArgsGrammar named{.commands = {"simulate", "bench"}, .flags = {"hints"}};
    const eng::ArgsGrammar anyWord{.flags = {"hints"}};

    // "--taps" takes the next word as its value, while "--hints" is listed as a flag and so leaves
    // "--seed=7" alone. A lone "-" or "--" counts as a positional.
    eng::Args a = Parse({"simulate", "3_1", "--taps", "4,4", "--hints", "--seed=7", "-", "--"}, named);
    EXPECT_EQ(a.command, "simulate");
    EXPECT_EQ(a.positional, (std::vector<std::string>{"3_1", "-", "--"}));
    EXPECT_EQ(a.Get("taps"), "4,4");
    EXPECT_EQ(a.Get("hints"), "1");
    EXPECT_EQ(a.Get("seed"), "7");
    EXPECT_EQ(a.Get("level", "1_1"), "1_1");
    EXPECT_TRUE(a.error.empty()) << a.error;

    // A flag given a value with '=' keeps it; a value that looks like an option is still a value.
    a = Parse({"--hints=0", "--taps", "--seed"}, anyWord);
    EXPECT_EQ(a.command, "");
    EXPECT_EQ(a.Get("hints"), "0");
    EXPECT_EQ(a.Get("taps"), "--seed");

    // Only the named commands are commands; with none named, any first word that is not an option is.
    EXPECT_EQ(Parse({"play", "x"}, named).command, "");
    // A first word that is not a listed command is kept as the first positional.
    EXPECT_EQ(Parse({"play", "x"}, named).positional.front(), "play");
    EXPECT_EQ(Parse({"play", "x"}, anyWord).command, "play");
    EXPECT_EQ(Parse({"--jobs", "2", "play"}, anyWord).command, "");

    // As the last word, "--runs" has nothing to take, so it is reported and not stored.
    a = Parse({"bench", "--runs"}, named);
    EXPECT_EQ(a.error, "option --runs needs a value");
    EXPECT_FALSE(a.Has("runs"));
}

TEST(Args, NumbersThatCannotBeReadOrLieOutsideTheirRangeAreNamedAndGiveTheFallback) {
    // The fallback is -1, so -1 together with an error means the value was refused. Both bounds
    // are inclusive: 10 passes and 11 fails. The twenty-digit value is beyond 64 bits and is
    // refused, not cut down.
    struct Case {
        const char* value;
        bool ranged;  // read within [0, 10]
        bool whole;
        double expect;
        std::string error;
    } cases[] = {
        {"7", false, true, 7, ""},
        {"-3", false, true, -3, ""},
        {"7x", false, true, -1, "option --n: '7x' is not a whole number"},
        {"", false, true, -1, "option --n: '' is not a whole number"},
        {"99999999999999999999", false, true, -1, "option --n: '99999999999999999999' is not a whole number"},
        {"2.5", false, false, 2.5, ""},
        {"inf", false, false, -1, "option --n: 'inf' is not a number"},
        {"1e999", false, false, -1, "option --n: '1e999' is not a number"},
        {"10", true, true, 10, ""},
        {"11", true, true, -1, "--n wants a whole number from 0 to 10, not '11'"},
        {"two", true, true, -1, "--n wants a whole number from 0 to 10, not 'two'"},
        {"0.5", true, false, 0.5, ""},
        {"-0.5", true, false, -1, "--n wants a number from 0.000000 to 10.000000"},
        {"nan", true, false, -1, "--n wants a number from 0.000000 to 10.000000"},
    };
    for (const Case& c : cases) {
        // Joining with '=' makes the empty case "--n=", an option present with an empty value.
        const std::string option = std::string("--n=") + c.value;
        // Each case needs a fresh Args, because an error stays once set.
        eng::Args a = Parse({option.c_str()}, {});
        double got = 0;
        if (c.ranged) got = c.whole ? a.GetInt("n", -1, 0, 10) : a.GetNumber("n", -1, 0, 10);
        else got = c.whole ? a.GetInt("n", -1) : a.GetNumber("n", -1);
        EXPECT_EQ(got, c.expect) << c.value;
        EXPECT_EQ(a.error, c.error) << c.value;
    }
    // An option that is not there gives the fallback and no fault.
    eng::Args none = Parse({}, {});
    EXPECT_EQ(none.GetInt("n", 4, 0, 10), 4);
    EXPECT_TRUE(none.error.empty());
}

TEST(Args, TheFirstFaultIsTheOneReported) {
    eng::Args a = Parse({"--a", "x", "--b", "y", "--zz", "1"}, {});
    EXPECT_EQ(a.UnknownOption({"a", "b", "zz"}), "");
    // UnknownOption only returns its message. If it recorded it, the fault about --a below could
    // not be the first.
    EXPECT_EQ(a.UnknownOption({"a", "zz"}), "unknown option --b");
    a.GetInt("a", 0);
    a.AllowOnly({"a"});
    a.GetNumber("b", 0);
    EXPECT_EQ(a.error, "option --a: 'x' is not a whole number");

    // The same two faults in the opposite order, so now the unknown option wins.
    eng::Args b = Parse({"--a", "x", "--b", "y"}, {});
    b.AllowOnly({"a"});
    b.GetInt("a", 0);
    EXPECT_EQ(b.error, "unknown option --b");
}

}  // namespace
