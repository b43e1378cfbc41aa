// The library's definitions, which Verem.h also includes, as inline ones,
// with VEREM_HEADER_ONLY. The guard stops this file, so compiled, from
// including itself again through Verem.h.
#ifndef VEREM_CPP
#define VEREM_CPP

#include "Verem.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// Header-only, every unit of a program may hold these definitions.
#ifdef VEREM_HEADER_ONLY
#define VEREM_INLINE inline
#else
#define VEREM_INLINE
#endif

// Header-only, a user's clang-tidy sees this file and is told where the
// design parts from its checks: the codes are thrown as bare enumerators, the
// return types stand in front, the default capacity is a plain number.
// NOLINTBEGIN(modernize-use-trailing-return-type)

// NOLINTNEXTLINE(cppcoreguidelines-avoid-magic-numbers,readability-magic-numbers)
VEREM_INLINE Verem::Verem() : Verem(10) {}

// The storage, allocated here or by a copy, never by push, pop or peek; the
// size is checked before anything is allocated.
VEREM_INLINE Verem::Verem(int meret)
    // NOLINTNEXTLINE(cert-err09-cpp,cert-err61-cpp,hicpp-exception-baseclass,misc-throw-by-value-catch-by-reference)
    : _verem(meret >= 0 ? static_cast<std::size_t>(meret) : throw HibasMeret), _teto(-1) {}

// The copy is made before the old storage goes, so that a failed allocation
// leaves the target as it was; between equal capacities nothing is allocated.
VEREM_INLINE Verem& Verem::operator=(const Verem& masik) {
    if (_verem.size() == masik._verem.size()) {
        if (this != &masik) {
            // Through pointers: with the vector's iterators, an unoptimised
            // shared library would export a helper of the standard library's.
            std::copy_n(masik._verem.data(), masik._teto + 1, _verem.data());
            _teto = masik._teto;
        }
        return *this;
    }
    Verem masolat(masik);
    *this = std::move(masolat);
    return *this;
}

// A moved-from vector's contents are left unspecified: cleared, its length
// (the capacity) is 0, and -1 makes the source an empty stack again.
VEREM_INLINE Verem::Verem(Verem&& masik) noexcept
    : _verem(std::move(masik._verem)), _teto(std::exchange(masik._teto, -1)) {
    masik._verem.clear();
}

VEREM_INLINE Verem& Verem::operator=(Verem&& masik) noexcept {
    // Moving a vector onto itself may empty it: a self-move keeps the stack.
    if (this != &masik) {
        _verem = std::move(masik._verem);
        masik._verem.clear();
        _teto = std::exchange(masik._teto, -1);
    }
    return *this;
}

VEREM_INLINE bool Verem::Ures_e() const noexcept { return _teto == -1; }

// Full as Verembe counts it: the next slot would be the storage's end.
VEREM_INLINE bool Verem::Tele_e() const noexcept { return Elemszam() == Meret(); }

VEREM_INLINE int Verem::Elemszam() const noexcept { return _teto + 1; }

// The length of the storage, which was an int when it was made.
VEREM_INLINE int Verem::Meret() const noexcept { return static_cast<int>(_verem.size()); }

VEREM_INLINE void Verem::Verembe(int elem) {
    // The next slot is the storage's end exactly when the stack is full, at
    // capacity 0 too.
    const std::int32_t teto = _teto + 1;
    const auto hely = _verem.begin() + teto;
    if (hely == _verem.end()) {
        throw Megtelt;  // NOLINT(cert-err09-cpp,cert-err61-cpp,hicpp-exception-baseclass,misc-throw-by-value-catch-by-reference)
    }
    // Stored before _teto, which an int store may alias: the caller need not
    // reload it.
    *hely = elem;
    _teto = teto;
}

VEREM_INLINE int Verem::Verembol() {
    if (Ures_e()) {
        throw UresVerem;  // NOLINT(cert-err09-cpp,cert-err61-cpp,hicpp-exception-baseclass,misc-throw-by-value-catch-by-reference)
    }
    const int elem = _verem[static_cast<std::size_t>(_teto)];
    --_teto;
    return elem;
}

VEREM_INLINE int Verem::Teteje() const {
    if (Ures_e()) {
        throw UresVerem;  // NOLINT(cert-err09-cpp,cert-err61-cpp,hicpp-exception-baseclass,misc-throw-by-value-catch-by-reference)
    }
    return _verem[static_cast<std::size_t>(_teto)];
}

#undef VEREM_INLINE

// NOLINTEND(modernize-use-trailing-return-type)

#endif
