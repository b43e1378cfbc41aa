// The library's definitions, or, included by Verem.h with VEREM_HEADER_ONLY,
// inline ones that every translation unit of a program may hold. There the
// helpers are inline too: an inline function must not call one of internal
// linkage, which would be another function in each unit. Compiled, they keep
// internal linkage, as in an unnamed namespace. The guard keeps a unit that
// compiles this file with VEREM_HEADER_ONLY from defining everything twice.
// The codes are thrown as bare enumerators by design: each throw is marked
// NOLINT for the checks that want an exception class, which a user's
// clang-tidy runs on this file as part of the header in header-only mode.
#ifndef VEREM_CPP
#define VEREM_CPP

#include "Verem.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#ifdef VEREM_HEADER_ONLY
#define VEREM_INLINE inline
#define VEREM_HELPER inline
#else
#define VEREM_INLINE
#define VEREM_HELPER static
#endif

namespace verem_detail {
VEREM_HELPER constexpr int alapMeret = 10;

// The storage's length for a requested capacity, checked before anything is
// allocated.
VEREM_HELPER std::size_t tarolasHossza(int meret) {
    if (meret < 0) {
        throw Verem::HibasMeret;  // NOLINT(cert-err09-cpp,cert-err61-cpp,hicpp-exception-baseclass)
    }
    return static_cast<std::size_t>(meret);
}
}  // namespace verem_detail

VEREM_INLINE Verem::Verem() : Verem(verem_detail::alapMeret) {}

// The storage, allocated here or by a copy, never by push, pop or peek.
VEREM_INLINE Verem::Verem(int meret) : _verem(verem_detail::tarolasHossza(meret)), _teto(-1) {}

// Between equal capacities, self-assignment among them, the elements are
// copied into the storage at hand: nothing is allocated and nothing can throw.
// Otherwise the member-wise copy would assign the vector, which some standard
// libraries empty before they allocate: a failed allocation would leave the
// old top index over no storage. The copy is made first, then moved in, which
// cannot throw.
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

VEREM_INLINE bool Verem::Ures_e() const { return _teto == -1; }

VEREM_INLINE void Verem::Verembe(int elem) {
    // The slot the element would take is the end of the storage exactly when
    // the stack is full; with a capacity of 0 that holds while _teto is -1.
    const std::int32_t teto = _teto + 1;
    const auto hely = _verem.begin() + teto;
    if (hely == _verem.end()) {
        throw Megtelt;  // NOLINT(cert-err09-cpp,cert-err61-cpp,hicpp-exception-baseclass)
    }
    // The element is stored before _teto: an int store may alias _teto, and
    // this order spares the caller a reload of it.
    *hely = elem;
    _teto = teto;
}

VEREM_INLINE int Verem::Verembol() {
    if (Ures_e()) {
        throw UresVerem;  // NOLINT(cert-err09-cpp,cert-err61-cpp,hicpp-exception-baseclass)
    }
    const int elem = _verem[static_cast<std::size_t>(_teto)];
    --_teto;
    return elem;
}

VEREM_INLINE int Verem::Teteje() const {
    if (Ures_e()) {
        throw UresVerem;  // NOLINT(cert-err09-cpp,cert-err61-cpp,hicpp-exception-baseclass)
    }
    return _verem[static_cast<std::size_t>(_teto)];
}

#undef VEREM_INLINE
#undef VEREM_HELPER

#endif
