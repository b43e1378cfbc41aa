// Pushes, peeks, pops and catches an error code, as any user of the stack.
#include <iostream>

#include "Verem.h"

int main() {
    Verem verem(2);
    verem.Verembe(4);
    verem.Verembe(7);
    std::cout << verem.Teteje() << ' ' << verem.Verembol() << ' ' << verem.Verembol() << '\n';
    try {
        static_cast<void>(verem.Teteje());
    } catch (Verem::Hiba err) {
        std::cout << (err == Verem::UresVerem ? "UresVerem" : "another code") << '\n';
        return 0;
    }
    return 1;
}
