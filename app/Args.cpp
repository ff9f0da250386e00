#include "app/Args.h"

#include <cstdlib>

namespace app {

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
