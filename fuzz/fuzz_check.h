// What the fuzz targets share: a property that must hold for every input, checked in
// every build (an assert would vanish from an optimised one), reported with what failed.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s, %s:%d)\n", what, #condition, __FILE__,  \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
