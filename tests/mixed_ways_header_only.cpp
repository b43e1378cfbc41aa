// The mixed-ways test's unit that takes the stack header-only (its build
// defines VEREM_HEADER_ONLY for this file alone).
#include "mixed_ways.h"

Way HeaderOnlyWay() { return WayCompiledHere("HeaderOnly"); }
