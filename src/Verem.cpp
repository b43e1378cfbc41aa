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
    // The slot the element would take is the end of the storage exactly when
    // the stack is full; with a capacity of 0 that holds while _teto is -1.
    const std::int32_t teto = _teto + 1;
    const auto hely = _verem.begin() + teto;
    if (hely == _verem.end()) {
        throw Megtelt;
    }
    // The element is stored before _teto: an int store may alias _teto, and
    // this order spares the caller a reload of it.
    *hely = elem;
    _teto = teto;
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
