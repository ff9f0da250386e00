#pragma once
// Command-line parsing shared by the commands: "--name value" options after a command word.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Args {
    std::string command;                 // "", "screenshot", "simulate", "bench"
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::string error;                   // set when the line cannot be understood

    bool Has(const std::string& k) const { return options.count(k) > 0; }
    std::string Get(const std::string& k, const std::string& def = "") const {
        auto it = options.find(k);
        return it == options.end() ? def : it->second;
    }
    // The first option not among `known`, as an error text ("unknown option --x"); "" when none.
    std::string UnknownOption(const std::vector<std::string>& known) const;
    // Number options; a malformed value sets error and returns the default.
    double GetNumber(const std::string& k, double def);
    long GetInt(const std::string& k, long def);
};

// flags: options that take no value.
Args ParseArgs(int argc, char** argv, const std::vector<std::string>& knownCommands,
               const std::vector<std::string>& flags);

bool ParseSize(const std::string& s, int& w, int& h);

}  // namespace app
