// The header-only test's second translation unit.
#include "verem_header_only_test.h"

StackOperations OperationsOfTheOtherUnit() { return OperationsCompiledHere("OtherUnit"); }
