#include "win16/boot/boot.h"

#include <cstdio>

namespace win16::boot {

int run(int, char**) {
    std::fputs("Zelvan: the environment is being built; nothing to run yet.\n", stderr);
    return 0;
}

} // namespace win16::boot
