#include "app/Args.h"

#include <cstdlib>

namespace app {

bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    // The parts are kept while strtol's end pointer looks into them.
    const std::string first = s.substr(0, x), second = s.substr(x + 1);
    char* end = nullptr;
    const long a = std::strtol(first.c_str(), &end, 10);
    if (first.empty() || *end) return false;
    const long b = std::strtol(second.c_str(), &end, 10);
    if (second.empty() || *end) return false;
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace app
