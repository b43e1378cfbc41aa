#ifndef VEREM_H
#define VEREM_H

#include <climits>
#include <cstdint>
#include <vector>

// The version, in this one place: CMake's project() reads it from here.
// Macros, so that a program can test them with #if.
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define VEREM_VERSION_MAJOR 1
#define VEREM_VERSION_MINOR 7
#define VEREM_VERSION_PATCH 0
// NOLINTEND(cppcoreguidelines-macro-usage)

// The class's linkage: a shared library, built with VEREM_BUILDING, exports
// it, and its users, given VEREM_SHARED by the CMake target and verem.pc,
// import it. A shared ELF library, built with hidden visibility, shows the
// class alone.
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
// targets) refuses code built for the other. A compiler that names the
// language's features (__cpp_constexpr: every C++17 one) names
// __cpp_exceptions among them exactly when exceptions are on; MSVC's name is
// _CPPUNWIND. A tool that names no feature, such as cppcheck, is not stopped:
// it reads the user's code on.
#if (defined(__cpp_constexpr) || defined(_MSC_VER)) && !defined(__cpp_exceptions) && \
    !defined(_CPPUNWIND)
#error "Verem reports errors by throwing Verem::Hiba: compile with exceptions on (-fexceptions)"
#elif defined(VEREM_JS_EXCEPTIONS) && defined(__wasm_exception_handling__)
#error "this verem library is built for Emscripten's JavaScript-based exceptions: use -fexceptions"
#elif defined(VEREM_WASM_EXCEPTIONS) && !defined(__wasm_exception_handling__)
#error "this verem library is built for WebAssembly's own exceptions: use -fwasm-exceptions"
#endif

// libc++ tells types apart by the address of their type information: every
// ELF module shows the codes', so that a program and its libraries share one.
#if defined(__GNUC__) && defined(__ELF__)
#define VEREM_CODES_VISIBLE __attribute__((visibility("default")))
#else
#define VEREM_CODES_VISIBLE
#endif
// Header-only, the member functions are named apart from the library's, so a
// program may take both ways: one class, each way with its own definitions.
#if defined(__GNUC__) && defined(VEREM_HEADER_ONLY)
#define VEREM_HEADER_ONLY_TAG [[gnu::abi_tag("header_only")]]
#else
#define VEREM_HEADER_ONLY_TAG
#endif

// The operations take and give int, the storage holds std::int32_t: each
// value and capacity passes between them unchanged only where the two have
// one range. Where they do, the two sides look alike to clang-tidy.
// NOLINTNEXTLINE(misc-redundant-expression)
static_assert(INT_MIN == INT32_MIN && INT_MAX == INT32_MAX,
              "Verem needs an int of exactly 32 bits");

// A last-in, first-out stack of integers whose capacity is fixed when it is
// made. Misuse is reported by throwing a bare Verem::Hiba value; the class
// itself never writes to a stream. Not a polymorphic base: the destructor is
// not virtual.
// The declarations keep the return type in front, so a user's clang-tidy is
// told not to ask for trailing ones.
// NOLINTBEGIN(modernize-use-trailing-return-type)
class VEREM_EXPORT Verem {
public:
    enum VEREM_CODES_VISIBLE Hiba : std::int32_t {
        UresVerem = 0,   // pop or peek on an empty stack
        HibasMeret = 1,  // negative capacity requested
        Megtelt = 2      // push onto a full stack
    };

    VEREM_HEADER_ONLY_TAG Verem();                    // capacity 10
    VEREM_HEADER_ONLY_TAG explicit Verem(int meret);  // throws HibasMeret if meret < 0

    // A copy is an independent stack with storage of its own; where the
    // allocator throws, a copy assignment leaves its target as it was. A move
    // leaves the source an empty stack of capacity 0.
    Verem(const Verem&) = default;
    VEREM_HEADER_ONLY_TAG Verem& operator=(const Verem& masik);
    VEREM_HEADER_ONLY_TAG Verem(Verem&& masik) noexcept;
    VEREM_HEADER_ONLY_TAG Verem& operator=(Verem&& masik) noexcept;
    ~Verem() = default;

    // Questions that never throw, so that a caller can ask before it pushes
    // or pops: Tele_e is true exactly when Verembe would throw Megtelt (at
    // capacity 0 always), Elemszam counts the stored elements and Meret is
    // the capacity (0 once moved from).
    VEREM_HEADER_ONLY_TAG [[nodiscard]] bool Ures_e() const noexcept;
    VEREM_HEADER_ONLY_TAG [[nodiscard]] bool Tele_e() const noexcept;
    VEREM_HEADER_ONLY_TAG [[nodiscard]] int Elemszam() const noexcept;
    VEREM_HEADER_ONLY_TAG [[nodiscard]] int Meret() const noexcept;
    VEREM_HEADER_ONLY_TAG void Verembe(int elem);            // throws Megtelt when full
    VEREM_HEADER_ONLY_TAG int Verembol();                    // throws UresVerem when empty
    VEREM_HEADER_ONLY_TAG [[nodiscard]] int Teteje() const;  // throws UresVerem when empty

protected:
    // Open to a derived class by design.
    // NOLINTBEGIN(cppcoreguidelines-non-private-member-variables-in-classes,misc-non-private-member-variables-in-classes)
    std::vector<std::int32_t> _verem;  // its length is the capacity
    std::int32_t _teto;                // index of the top element, -1 if empty
    // NOLINTEND(cppcoreguidelines-non-private-member-variables-in-classes,misc-non-private-member-variables-in-classes)
};
// NOLINTEND(modernize-use-trailing-return-type)

// Header-only, every unit that includes this header holds the definitions,
// but Verem.cpp itself, which holds them already. VEREM_CPP is asked first,
// so that the library's own build asks it too: a compiler warns of a macro
// defined and never asked (-Wunused-macros).
#if !defined(VEREM_CPP) && defined(VEREM_HEADER_ONLY)
#include "Verem.cpp"  // NOLINT(bugprone-suspicious-include)
#endif

#endif
