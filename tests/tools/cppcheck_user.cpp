// A user's file with one fault, an index past the end of an array: cppcheck
// finds it only where it reads the file on past Verem.h.
#include "Verem.h"

int main() {
    Verem verem(1);
    verem.Verembe(7);
    const int utolso[1] = {verem.Verembol()};
    return utolso[1];
}
