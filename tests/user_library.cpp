#include "user_library.h"

void PushOntoCapacity0InLibrary() { PushOntoCapacity0(); }

void PopEmptyInLibrary() { PopEmpty(); }

Verem::Hiba CodeCaughtInLibrary(void (*operation)()) {
    try {
        operation();
    } catch (Verem::Hiba err) {
        return err;
    }
    // The program's operation throws: where it throws no code, it is no case.
    return static_cast<Verem::Hiba>(-1);
}
