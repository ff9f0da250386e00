#include <cstdio>

#include "app/Commands.h"

namespace app {

int RunSimulate(Args& args) {
    std::fprintf(stderr, "voltina simulate: the board is not built yet\n");
    return 2;
}

}  // namespace app
