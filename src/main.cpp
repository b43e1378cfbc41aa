#include <cstdlib>
#include <iostream>

#include "Verem.h"

namespace {

// Writes one message of the report to standard error and says whether it was
// written. A stream that failed writes nothing more until it is cleared: it
// is cleared, so each message is still attempted.
bool Jelent(const char* uzenet) {
    const bool kiirva = static_cast<bool>(std::cerr << uzenet);
    std::cerr.clear();
    return kiirva;
}

// Provokes each error of Verem in turn and reports it. Each stack lives in
// its own block, so it is already destroyed when its handler runs. Says
// whether the whole report was written.
bool VeremTeszt() {
    // Each message is written before the result so far is looked at.
    bool kiirva = Jelent("Kivetel dobas teszt\n");

    try {
        const Verem W(-2);
    } catch (Verem::Hiba err) {
        if (err == Verem::HibasMeret) {
            kiirva = Jelent("a verem merete nem lehet negativ\n") && kiirva;
        }
    }

    try {
        Verem w;
        static_cast<void>(w.Verembol());
    } catch (Verem::Hiba err) {
        if (err == Verem::UresVerem) {
            kiirva = Jelent("Ures verembol nem lehet kiveni elemet\n") && kiirva;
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
            kiirva = Jelent("A verem megtelt\n") && kiirva;
        }
    }
    return kiirva;
}

}  // namespace

int main() {
    // endl flushes the title, so that a write of it that fails shows in the
    // stream's state, read on the next line.
    std::cout << "Pelvanosz" << std::endl;
    const bool cimKiirva = static_cast<bool>(std::cout);
    const bool jelentesKiirva = VeremTeszt();
    // A run whose output was lost, in whole or in part, failed.
    return cimKiirva && jelentesKiirva ? EXIT_SUCCESS : EXIT_FAILURE;
}
