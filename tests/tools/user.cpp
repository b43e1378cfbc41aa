// A user's program, for the tools a user checks it with: it takes the stack
// as the in-tree targets and verem.pc give it, and calls every member.
#include <utility>

#include "Verem.h"

int main() {
    Verem verem(2);
    verem.Verembe(4);
    Verem masolat(verem);
    masolat = verem;
    Verem masik(std::move(masolat));
    masik = Verem();
    try {
        masik.Verembe(verem.Teteje());
        if (masik.Ures_e() || masik.Tele_e() || masik.Elemszam() != 1 || masik.Meret() != 10) {
            return 1;
        }
        return masik.Verembol() + verem.Verembol();
    } catch (const Verem::Hiba hiba) {
        return hiba;
    }
}
