#include "Verem.h"

#include <cstddef>

namespace {
constexpr int alapMeret = 10;
}

Verem::Verem() : Verem(alapMeret) {}

Verem::Verem(int meret) : _teto(-1) {
    if (meret < 0) {
        throw HibasMeret;
    }
    // The only allocation the stack ever makes.
    _verem.resize(static_cast<std::size_t>(meret));
}

bool Verem::Ures_e() const { return _teto == -1; }

void Verem::Verembe(int elem) {
    // Compared as signed, so a capacity of 0 reads as full while _teto is -1.
    // The length came from an int, so it converts back exactly.
    if (_teto == static_cast<std::int32_t>(_verem.size()) - 1) {
        throw Megtelt;
    }
    ++_teto;
    _verem[static_cast<std::size_t>(_teto)] = elem;
}

int Verem::Verembol() {
    if (Ures_e()) {
        throw UresVerem;
    }
    const int elem = _verem[static_cast<std::size_t>(_teto)];
    --_teto;
    return elem;
}

int Verem::Teteje() const {
    if (Ures_e()) {
        throw UresVerem;
    }
    return _verem[static_cast<std::size_t>(_teto)];
}
