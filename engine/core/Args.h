#pragma once
// A program's command line: "[command] [positional...] [--name value | --name=value | --flag]...".
// Faults are collected in `error` (the first one found) so a program can report them in its own words.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

struct Args {
    std::string command;  // empty when the line names none
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;  // a flag holds "1"
    std::string error;                           // the first fault found, or empty

    bool Has(const std::string& key) const { return options.count(key) > 0; }
    std::string Get(const std::string& key, const std::string& fallback = "") const;
    // Number options; a malformed value sets `error` ("option --k: 'v' is not a number") and gives the fallback.
    long GetInt(const std::string& key, long fallback);
    double GetNumber(const std::string& key, double fallback);
    // The same within [lo, hi]; a malformed or out-of-range value sets `error`
    // ("--k wants a whole number from lo to hi, not 'v'").
    long GetInt(const std::string& key, long fallback, long lo, long hi);
    double GetNumber(const std::string& key, double fallback, double lo, double hi);
    // "unknown option --x" for the first option not in `known`; "" when there is none.
    std::string UnknownOption(const std::set<std::string>& known) const;
    // Sets `error` to UnknownOption(known) when nothing went wrong before.
    void AllowOnly(const std::set<std::string>& known);
};

struct ArgsGrammar {
    // The words taken as the command when they come first; empty: any first word that is not an option.
    std::set<std::string> commands;
    // Options that take no value.
    std::set<std::string> flags;
};

// argv[0] is the program and is skipped.
Args ParseArgs(int argc, char** argv, const ArgsGrammar& grammar);

}  // namespace eng
