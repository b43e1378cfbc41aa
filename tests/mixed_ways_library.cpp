// A unit that takes the stack from the library (see mixed_ways_header_only.cpp).
#include "Verem.h"

int TopOf(const Verem& verem) { return verem.Teteje(); }

int TopOfOne();

int main() { return TopOfOne() == 1 ? 0 : 1; }
