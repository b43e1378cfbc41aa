#ifndef USER_LIBRARY_H
#define USER_LIBRARY_H

#include "Verem.h"

// A user's shared library, built with hidden visibility, that takes the stack
// one way or the other; only these functions are exported.
#define USER_LIBRARY_API __attribute__((visibility("default")))

// The misuses, as the unit that includes this header compiles them: of
// internal linkage, so that the library and the program each throw from a
// stack of their own. A push onto capacity 0 throws Megtelt, a pop from an
// empty stack UresVerem.
namespace {
// NOLINTNEXTLINE(misc-definitions-in-headers): one in each module, on purpose
void PushOntoCapacity0() {
    Verem verem(0);
    verem.Verembe(1);
}

// NOLINTNEXTLINE(misc-definitions-in-headers): one in each module, on purpose
void PopEmpty() {
    Verem verem(2);
    static_cast<void>(verem.Verembol());
}
}  // namespace

// With C names, which a program that loads the library as a plugin looks up.
extern "C" {
// The misuses above, made by the library's own stack.
USER_LIBRARY_API void PushOntoCapacity0InLibrary();
USER_LIBRARY_API void PopEmptyInLibrary();

// Runs operation, which misuses a stack of the program's, and returns the
// code the library's handler for Verem::Hiba caught by value.
USER_LIBRARY_API Verem::Hiba CodeCaughtInLibrary(void (*operation)());
}

#endif
