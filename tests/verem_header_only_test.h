#ifndef VEREM_HEADER_ONLY_TEST_H
#define VEREM_HEADER_ONLY_TEST_H

#include "Verem.h"

// The stack's operations as one translation unit of the header-only test
// compiles them: each unit holds inline definitions of its own, and the
// program must link and behave the same through either.
struct StackOperations {
    const char* unit;
    Verem (*make)(int meret);
    void (*push)(Verem& verem, int elem);
    int (*pop)(Verem& verem);
    int (*peek)(const Verem& verem);
    bool (*empty)(const Verem& verem);
};

StackOperations OperationsOfTheOtherUnit();

#endif
