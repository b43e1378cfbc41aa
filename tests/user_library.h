#ifndef USER_LIBRARY_H
#define USER_LIBRARY_H

#include "Verem.h"

// A user's shared library, built with hidden visibility, that takes the stack
// one way or the other; only these functions are exported.
#define USER_LIBRARY_API __attribute__((visibility("default")))

// Misuse a stack of the library's own: a push onto capacity 0 throws
// Megtelt, a pop from an empty stack UresVerem.
USER_LIBRARY_API void PushOntoCapacity0InLibrary();
USER_LIBRARY_API void PopEmptyInLibrary();

// Runs operation, which misuses a stack of the program's, and returns the
// code the library's handler for Verem::Hiba caught by value.
USER_LIBRARY_API Verem::Hiba CodeCaughtInLibrary(void (*operation)());

#endif
