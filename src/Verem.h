#ifndef VEREM_H
#define VEREM_H

#include <cstdint>
#include <vector>

// Marks the class as the library's interface. Plain sources, a static
// library and the header-only way (VEREM_HEADER_ONLY, below) need nothing. A
// shared library is built with VEREM_BUILDING and VEREM_SHARED, its users
// define VEREM_SHARED (the CMake target and verem.pc do): a DLL then exports
// the class and its users import it, and a shared ELF library, built with
// hidden visibility, shows the class alone.
#if defined(VEREM_HEADER_ONLY) && defined(VEREM_SHARED)
#error "VEREM_HEADER_ONLY and VEREM_SHARED do not mix: use the header alone or the shared library"
#define VEREM_EXPORT  // the error above is then the only one
#elif defined(VEREM_SHARED) && (defined(_WIN32) || defined(__CYGWIN__))
#ifdef VEREM_BUILDING
#define VEREM_EXPORT __declspec(dllexport)
#else
#define VEREM_EXPORT __declspec(dllimport)
#endif
#elif defined(VEREM_SHARED) && defined(__GNUC__)
#define VEREM_EXPORT __attribute__((visibility("default")))
#else
#define VEREM_EXPORT
#endif

// Every error is reported by a throw, so a build without exceptions could
// not report one. Emscripten's two kinds of exceptions, JavaScript-based and
// WebAssembly's own (-fwasm-exceptions), do not mix in one program: a library
// built for one (VEREM_JS_EXCEPTIONS or VEREM_WASM_EXCEPTIONS, set by its
// targets) refuses code built for the other. _CPPUNWIND is MSVC's name.
#if !defined(__cpp_exceptions) && !defined(_CPPUNWIND)
#error "Verem reports errors by throwing Verem::Hiba: compile with exceptions on (-fexceptions)"
#elif defined(VEREM_JS_EXCEPTIONS) && defined(__wasm_exception_handling__)
#error "this verem library is built for Emscripten's JavaScript-based exceptions: use -fexceptions"
#elif defined(VEREM_WASM_EXCEPTIONS) && !defined(__wasm_exception_handling__)
#error "this verem library is built for WebAssembly's own exceptions: use -fwasm-exceptions"
#endif

// With g++ and clang++, the codes' type information is visible from any shared
// library, whatever its default visibility: libc++ tells types apart by its
// address, and a copy of its own in a user's library built with hidden
// visibility would let codes pass the program's handlers. Header-only, the
// class is tagged: a stack handed between a unit that takes it header-only
// and one that takes the library fails to link, on a name that says
// header_only, instead of mixing two definitions of the class.
#if defined(__GNUC__) && defined(__ELF__)
#define VEREM_CODES_VISIBLE __attribute__((visibility("default")))
#else
#define VEREM_CODES_VISIBLE
#endif
#if defined(__GNUC__) && defined(VEREM_HEADER_ONLY)
#define VEREM_HEADER_ONLY_TAG __attribute__((abi_tag("header_only")))
#else
#define VEREM_HEADER_ONLY_TAG
#endif

// A last-in, first-out stack of integers whose capacity is fixed when it is
// made. Misuse is reported by throwing a bare Verem::Hiba value; the class
// itself never writes to a stream.
// Not a polymorphic base: the destructor is not virtual.
class VEREM_EXPORT VEREM_HEADER_ONLY_TAG Verem {
public:
    enum VEREM_CODES_VISIBLE Hiba : std::int32_t {
        UresVerem = 0,   // pop or peek on an empty stack
        HibasMeret = 1,  // negative capacity requested
        Megtelt = 2      // push onto a full stack
    };

    Verem();                    // capacity 10
    explicit Verem(int meret);  // throws HibasMeret if meret < 0

    // A copy is an independent stack with storage of its own. A copy
    // assignment gets its new storage before it lets go of the old: where the
    // allocator throws, the target is left as it was. A move takes the
    // storage and leaves the source an empty stack of capacity 0, which
    // rejects every push and pop with its error code.
    Verem(const Verem&) = default;
    Verem& operator=(const Verem& masik);
    Verem(Verem&& masik) noexcept;
    Verem& operator=(Verem&& masik) noexcept;
    ~Verem() = default;

    [[nodiscard]] bool Ures_e() const;
    void Verembe(int elem);            // throws Megtelt when full
    int Verembol();                    // throws UresVerem when empty
    [[nodiscard]] int Teteje() const;  // throws UresVerem when empty

protected:
    std::vector<std::int32_t> _verem;  // its length is the capacity
    std::int32_t _teto;                // index of the top element, -1 if empty
};

// Header-only: the definitions, inline, in every translation unit that
// includes this header; no library is linked.
#ifdef VEREM_HEADER_ONLY
#include "Verem.cpp"  // NOLINT(bugprone-suspicious-include)
#endif

#endif
