// A unit that takes the stack header-only, whatever its compile command says,
// and hands a stack to a unit that takes it from the library
// (mixed_ways_library.cpp): the program must not link.
#ifndef VEREM_HEADER_ONLY
#define VEREM_HEADER_ONLY
#endif
#include "Verem.h"

int TopOf(const Verem& verem);

int TopOfOne() {
    Verem verem(1);
    verem.Verembe(1);
    return TopOf(verem);
}
