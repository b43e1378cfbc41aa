// A code crosses a user's shared library built with hidden visibility, in
// either direction, and is caught by value: the library and the program
// must agree on the code's type.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "Verem.h"
#include "code_thrown_by.h"
#include "user_library.h"

namespace {

struct Crossing {
    const char* name;
    Verem::Hiba code;
    void (*inLibrary)();  // throws code from the library's stack
    void (*inProgram)();  // throws code from the program's stack
};

// The program's own misuses are the header's, compiled in this unit.
const std::array kCrossings{
    Crossing{"MegteltAtCapacity0", Verem::Megtelt, PushOntoCapacity0InLibrary, PushOntoCapacity0},
    Crossing{"UresVeremWhenEmpty", Verem::UresVerem, PopEmptyInLibrary, PopEmpty},
};

void PrintTo(const Crossing& crossing, std::ostream* out) { *out << crossing.name; }

class CodeAcrossUserLibrary : public ::testing::TestWithParam<Crossing> {};

TEST_P(CodeAcrossUserLibrary, ThrownInTheLibraryIsCaughtByValueInTheProgram) {
    EXPECT_EQ(CodeThrownBy(GetParam().inLibrary), GetParam().code);
}

TEST_P(CodeAcrossUserLibrary, ThrownInTheProgramIsCaughtByValueInTheLibrary) {
    EXPECT_EQ(CodeCaughtInLibrary(GetParam().inProgram), GetParam().code);
}

// Named after the way the library takes the stack.
INSTANTIATE_TEST_SUITE_P(USER_LIBRARY_INSTANCE, CodeAcrossUserLibrary,
                         ::testing::ValuesIn(kCrossings),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
