#include <iostream>

#include "Verem.h"

namespace {

// Provokes each error of Verem in turn and reports it. Each stack lives in
// its own block, so it is already destroyed when its handler runs.
void VeremTeszt() {
    std::cerr << "Kivetel dobas teszt\n";

    try {
        const Verem W(-2);
    } catch (Verem::Hiba err) {
        if (err == Verem::HibasMeret) {
            std::cerr << "a verem merete nem lehet negativ\n";
        }
    }

    try {
        Verem w;
        static_cast<void>(w.Verembol());
    } catch (Verem::Hiba err) {
        if (err == Verem::UresVerem) {
            std::cerr << "Ures verembol nem lehet kiveni elemet\n";
        }
    }

    try {
        Verem w(3);
        w.Verembe(4);
        w.Verembe(7);
        w.Verembe(10);
        w.Verembe(12);
    } catch (Verem::Hiba err) {
        if (err == Verem::Megtelt) {
            std::cerr << "A verem megtelt\n";
        }
    }
}

}  // namespace

int main() {
    // endl flushes, so the title precedes the report on a shared terminal.
    std::cout << "Pelvanosz" << std::endl;
    VeremTeszt();
    return 0;
}
