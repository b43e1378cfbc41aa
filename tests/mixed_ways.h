#ifndef MIXED_WAYS_H
#define MIXED_WAYS_H

#include <functional>

#include "Verem.h"

// A user's struct that holds a stack.
struct Box {
    Verem v;
};

// The stack's operations as one unit of the mixed-ways test compiles them:
// mixed_ways_header_only.cpp takes the stack header-only, mixed_ways_test.cpp
// from the compiled sources.
struct Way {
    const char* name;
    Box (*make)(int meret);
    void (*push)(Verem& verem, int elem);
    int (*pop)(Verem& verem);
    int (*peek)(const Verem& verem);
    bool (*empty)(const Verem& verem);
    bool (*full)(const Verem& verem);
    int (*count)(const Verem& verem);
    int (*capacity)(const Verem& verem);
    // Runs operation and returns the code this unit's handler for Verem::Hiba
    // caught by value.
    Verem::Hiba (*codeCaught)(const std::function<void()>& operation);
};

// The operations of the unit that includes this header: of internal linkage,
// so that each unit holds its own.
namespace {
// NOLINTNEXTLINE(misc-definitions-in-headers): one in each unit, on purpose
Way WayCompiledHere(const char* name) {
    return {name,
            [](int meret) { return Box{Verem(meret)}; },
            [](Verem& verem, int elem) { verem.Verembe(elem); },
            [](Verem& verem) { return verem.Verembol(); },
            [](const Verem& verem) { return verem.Teteje(); },
            [](const Verem& verem) { return verem.Ures_e(); },
            [](const Verem& verem) { return verem.Tele_e(); },
            [](const Verem& verem) { return verem.Elemszam(); },
            [](const Verem& verem) { return verem.Meret(); },
            [](const std::function<void()>& operation) {
                try {
                    operation();
                } catch (Verem::Hiba err) {
                    return err;
                }
                // Every operation the test hands over throws: none is no code.
                return static_cast<Verem::Hiba>(-1);
            }};
}
}  // namespace

Way HeaderOnlyWay();

#endif
