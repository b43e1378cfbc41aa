#ifndef VEREM_HEADER_ONLY_TEST_H
#define VEREM_HEADER_ONLY_TEST_H

#include "Verem.h"

// The stack's operations as one translation unit of the header-only test
// compiles them: both units compile the inline definitions, of which the
// linker keeps one each, so the program must link with no duplicate and
// behave the same whichever unit calls.
struct StackOperations {
    const char* unit;
    Verem (*make)(int meret);
    void (*push)(Verem& verem, int elem);
    int (*pop)(Verem& verem);
    int (*peek)(const Verem& verem);
    bool (*empty)(const Verem& verem);
    bool (*full)(const Verem& verem);
    int (*count)(const Verem& verem);
    int (*capacity)(const Verem& verem);
};

// The operations as the unit that includes this header compiles them: of
// internal linkage, so that each unit holds its own.
namespace {
// NOLINTNEXTLINE(misc-definitions-in-headers): one in each unit, on purpose
StackOperations OperationsCompiledHere(const char* unit) {
    return {unit,
            [](int meret) { return Verem(meret); },
            [](Verem& verem, int elem) { verem.Verembe(elem); },
            [](Verem& verem) { return verem.Verembol(); },
            [](const Verem& verem) { return verem.Teteje(); },
            [](const Verem& verem) { return verem.Ures_e(); },
            [](const Verem& verem) { return verem.Tele_e(); },
            [](const Verem& verem) { return verem.Elemszam(); },
            [](const Verem& verem) { return verem.Meret(); }};
}
}  // namespace

StackOperations OperationsOfTheOtherUnit();

#endif
