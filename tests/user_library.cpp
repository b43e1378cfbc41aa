#include "user_library.h"

void PushOntoCapacity0InLibrary() {
    Verem verem(0);
    verem.Verembe(1);
}

void PopEmptyInLibrary() {
    Verem verem(2);
    static_cast<void>(verem.Verembol());
}

Verem::Hiba CodeCaughtInLibrary(void (*operation)()) {
    try {
        operation();
    } catch (Verem::Hiba err) {
        return err;
    }
    // The program's operation throws: where it throws no code, it is no case.
    return static_cast<Verem::Hiba>(-1);
}
