// A code crosses a user's shared library built with hidden visibility, in
// either direction, and is caught by value: the library and the program
// must agree on the code's type. The program links the library or, where
// USER_LIBRARY_PLUGIN names its file, loads it as a plugin.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "Verem.h"
#include "code_thrown_by.h"
#include "user_library.h"

#ifdef USER_LIBRARY_PLUGIN
#include <dlfcn.h>

#include <stdexcept>
#endif

namespace {

// The library's functions as the program reaches them.
struct UserLibrary {
    decltype(&PushOntoCapacity0InLibrary) pushOntoCapacity0;
    decltype(&PopEmptyInLibrary) popEmpty;
    decltype(&CodeCaughtInLibrary) codeCaught;
};

#ifdef USER_LIBRARY_PLUGIN
// A function of the plugin, by its C name.
template <typename Function>
Function* Find(void* plugin, const char* name) {
    void* const symbol = dlsym(plugin, name);
    if (symbol == nullptr) {
        throw std::runtime_error(dlerror());
    }
    // dlsym gives a function's address as an object's, as POSIX allows.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    return reinterpret_cast<Function*>(symbol);
}

// Loaded once, as a program loads a plugin of its own: what the plugin
// defines stays its own (RTLD_LOCAL).
const UserLibrary& Library() {
    static const UserLibrary library = [] {
        void* const plugin = dlopen(USER_LIBRARY_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        if (plugin == nullptr) {
            throw std::runtime_error(dlerror());
        }
        return UserLibrary{
            Find<decltype(PushOntoCapacity0InLibrary)>(plugin, "PushOntoCapacity0InLibrary"),
            Find<decltype(PopEmptyInLibrary)>(plugin, "PopEmptyInLibrary"),
            Find<decltype(CodeCaughtInLibrary)>(plugin, "CodeCaughtInLibrary")};
    }();
    return library;
}
#else
const UserLibrary& Library() {
    static const UserLibrary library{PushOntoCapacity0InLibrary, PopEmptyInLibrary,
                                     CodeCaughtInLibrary};
    return library;
}
#endif

struct Crossing {
    const char* name;
    Verem::Hiba code;
    void (*inLibrary)();  // throws code from the library's stack
    void (*inProgram)();  // throws code from the program's stack
};

// The program's own misuses are the header's, compiled in this unit.
const std::array kCrossings{
    Crossing{"MegteltAtCapacity0", Verem::Megtelt, [] { Library().pushOntoCapacity0(); },
             PushOntoCapacity0},
    Crossing{"UresVeremWhenEmpty", Verem::UresVerem, [] { Library().popEmpty(); }, PopEmpty},
};

void PrintTo(const Crossing& crossing, std::ostream* out) { *out << crossing.name; }

class CodeAcrossUserLibrary : public ::testing::TestWithParam<Crossing> {};

TEST_P(CodeAcrossUserLibrary, ThrownInTheLibraryIsCaughtByValueInTheProgram) {
    EXPECT_EQ(CodeThrownBy(GetParam().inLibrary), GetParam().code);
}

TEST_P(CodeAcrossUserLibrary, ThrownInTheProgramIsCaughtByValueInTheLibrary) {
    EXPECT_EQ(Library().codeCaught(GetParam().inProgram), GetParam().code);
}

// Named after the way the library takes the stack.
INSTANTIATE_TEST_SUITE_P(USER_LIBRARY_INSTANCE, CodeAcrossUserLibrary,
                         ::testing::ValuesIn(kCrossings),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
