// A unit that takes the stack header-only and hands one to a unit that takes
// it from the library (mixed_ways_library.cpp): the program must not link.
#define VEREM_HEADER_ONLY
#include "Verem.h"

int TopOf(const Verem& verem);

int main() {
    Verem verem(1);
    verem.Verembe(1);
    return TopOf(verem) == 1 ? 0 : 1;
}
