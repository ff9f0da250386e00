/*
 * Splits a command line into a command, positional words and a map of options, then turns option
 * text into numbers on request. ParseArgs keeps option values as plain text, so a malformed number
 * is noticed only when a getter asks for it. Parser and getters share one error string that holds
 * on to the first fault, so a program can read its options first and test error once afterwards.
 */
#include "engine/core/Args.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// Typed text in a message: bytes outside printable ASCII shown as \xNN, as the level reader does.
std::string Shown(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < 200; ++i) {
        // Where char is signed, a byte such as 0xe9 would be negative without this cast and would
        // print with more than two hex digits.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            // The backslash is escaped too, as \x5c, so typed text cannot be mistaken for an
            // escape.
            out += "\\t";
        } else if (c < 0x20 || c >= 0x7f || c == '\\') {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > 200) out += "...";
    return out;
}

}  // namespace
namespace {

// strtol reports overflow through errno, hence the reset before the call. The whole text must be
// consumed: "12" passes, "12k" and "" fail. out is written even on failure, so callers must test
// the result first.
bool ReadLong(const std::string& text, long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && errno == 0;
}

// Works like ReadLong, but strtod also accepts "inf" and "nan" without an error, which the
// isfinite test turns down.
bool ReadDouble(const std::string& text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && errno == 0 && std::isfinite(out);
}

}  // namespace

Args ParseArgs(int argc, char** argv, const ArgsGrammar& grammar) {
    Args args;
    int i = 1;
    if (i < argc) {
        const std::string first = argv[i];
        // rfind at position 0 is a prefix test. Without a command list a word like "-x" still
        // becomes the command, since just a leading "--" rules it out.
        bool isCommand = grammar.commands.empty() ? first.rfind("--", 0) != 0 : grammar.commands.count(first) > 0;
        if (isCommand) args.command = argv[i++];
    }
    for (; i < argc; ++i) {
        const std::string word = argv[i];
        // A bare "--" and single-dash words such as "-5" count as positional.
        if (word.rfind("--", 0) != 0 || word.size() <= 2) {
            args.positional.push_back(word);
            continue;
        }
        std::string key = word.substr(2);
        std::string value = "1";
        const size_t eq = key.find('=');
        // The split is at the first '=', so "--define=a=b" gives key define and value a=b. A flag
        // can be given a value this way too.
        if (eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        } else if (!grammar.flags.count(key)) {
            if (i + 1 >= argc) {
                if (args.error.empty()) args.error = "option --" + Shown(key) + " needs a value";
                break;
            }
            value = argv[++i];
        }
        // A repeated option keeps its last value.
        args.options[key] = value;
    }
    return args;
}

std::string Args::Get(const std::string& key, const std::string& fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
}

long Args::GetInt(const std::string& key, long fallback) {
    if (!Has(key)) return fallback;
    // Has was true, so operator[] finds the entry and cannot insert an empty one.
    const std::string& text = options[key];
    long value = 0;
    if (!ReadLong(text, value)) {
        if (error.empty()) error = "option --" + key + ": '" + Shown(text) + "' is not a whole number";
        return fallback;
    }
    return value;
}

double Args::GetNumber(const std::string& key, double fallback) {
    if (!Has(key)) return fallback;
    const std::string& text = options[key];
    double value = 0;
    if (!ReadDouble(text, value)) {
        if (error.empty()) error = "option --" + key + ": '" + Shown(text) + "' is not a number";
        return fallback;
    }
    return value;
}

long Args::GetInt(const std::string& key, long fallback, long lo, long hi) {
    if (!Has(key)) return fallback;
    const std::string& text = options[key];
    long value = 0;
    if (!ReadLong(text, value) || value < lo || value > hi) {
        if (error.empty()) {
            error = "--" + key + " wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                    ", not '" + text + "'";
        }
        return fallback;
    }
    return value;
}

double Args::GetNumber(const std::string& key, double fallback, double lo, double hi) {
    if (!Has(key)) return fallback;
    const std::string& text = options[key];
    double value = 0;
    if (!ReadDouble(text, value) || value < lo || value > hi) {
        if (error.empty())
            error = "--" + key + " wants a number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return fallback;
    }
    return value;
}

std::string Args::UnknownOption(const std::set<std::string>& known) const {
    // The map is sorted by key, so the option reported is the first in that order, not the first
    // typed.
    for (const auto& [key, value] : options)
        if (!known.count(key)) return "unknown option --" + Shown(key);
    return "";
}

void Args::AllowOnly(const std::set<std::string>& known) {
    if (error.empty()) error = UnknownOption(known);
}

}  // namespace eng
