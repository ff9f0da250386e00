#include "app/Args.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "rules/LevelFile.h"

namespace app {

Args ParseArgs(int argc, char** argv, const std::vector<std::string>& knownCommands, const std::vector<std::string>& flags) {
    Args a;
    int i = 1;
    if (i < argc && std::find(knownCommands.begin(), knownCommands.end(), argv[i]) != knownCommands.end()) a.command = argv[i++];
    for (; i < argc; ++i) {
        std::string s = argv[i];
        if (s.rfind("--", 0) == 0 && s.size() > 2) {
            std::string key = s.substr(2);
            std::string value;
            size_t eq = key.find('=');
            if (eq != std::string::npos) {
                value = key.substr(eq + 1);
                key = key.substr(0, eq);
            } else if (std::find(flags.begin(), flags.end(), key) != flags.end()) {
                value = "1";
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                a.error = "option --" + rules::ShownText(key) + " needs a value";
                return a;
            }
            a.options[key] = value;
        } else {
            a.positional.push_back(s);
        }
    }
    return a;
}

std::string Args::UnknownOption(const std::vector<std::string>& known) const {
    for (const auto& [key, value] : options)
        if (std::find(known.begin(), known.end(), key) == known.end()) return "unknown option --" + rules::ShownText(key);
    return "";
}

double Args::GetNumber(const std::string& k, double def) {
    if (!Has(k)) return def;
    const std::string& v = options[k];
    char* end = nullptr;
    errno = 0;
    double d = std::strtod(v.c_str(), &end);
    if (v.empty() || *end != '\0' || errno != 0 || !std::isfinite(d)) {
        if (error.empty()) error = "option --" + k + ": '" + rules::ShownText(v) + "' is not a number";
        return def;
    }
    return d;
}

long Args::GetInt(const std::string& k, long def) {
    if (!Has(k)) return def;
    const std::string& v = options[k];
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(v.c_str(), &end, 10);
    if (v.empty() || *end != '\0' || errno != 0) {
        if (error.empty()) error = "option --" + k + ": '" + rules::ShownText(v) + "' is not a whole number";
        return def;
    }
    return n;
}

bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    long a = std::strtol(s.substr(0, x).c_str(), &end, 10);
    if (*end) return false;
    long b = std::strtol(s.substr(x + 1).c_str(), &end, 10);
    if (*end) return false;
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace app
