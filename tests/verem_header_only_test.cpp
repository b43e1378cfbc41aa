// With VEREM_HEADER_ONLY, two translation units that include the stack link
// into one program, which takes no library, and the stack behaves the same
// through each.
#include "verem_header_only_test.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "code_thrown_by.h"

// Names the unit in the list of tests.
void PrintTo(const StackOperations& ops, std::ostream* out) { *out << ops.unit; }

namespace {

class HeaderOnlyVerem : public ::testing::TestWithParam<StackOperations> {};

// Runs once for each unit's table of function pointers, so both units' compiled calls must pass
// the same sequence.
TEST_P(HeaderOnlyVerem, PushesPopsAndThrowsItsCodes) {
    const StackOperations ops = GetParam();
    EXPECT_EQ(CodeThrownBy([&] { ops.make(-1); }), Verem::HibasMeret);
    Verem verem = ops.make(2);
    EXPECT_TRUE(ops.empty(verem));
    EXPECT_EQ(ops.capacity(verem), 2);
    ops.push(verem, 4);
    EXPECT_FALSE(ops.full(verem));
    ops.push(verem, -7);
    EXPECT_TRUE(ops.full(verem));
    // With 4 and -7 filling both slots, this push must throw and leave the stack untouched: the
    // checks below still count 2 and pop -7, then 4.
    EXPECT_EQ(CodeThrownBy([&] { ops.push(verem, 9); }), Verem::Megtelt);
    EXPECT_FALSE(ops.empty(verem));
    EXPECT_EQ(ops.count(verem), 2);
    EXPECT_EQ(ops.peek(verem), -7);
    EXPECT_EQ(ops.pop(verem), -7);
    EXPECT_EQ(ops.pop(verem), 4);
    EXPECT_TRUE(ops.empty(verem));
    EXPECT_FALSE(ops.full(verem));
    EXPECT_EQ(ops.count(verem), 0);
    EXPECT_EQ(CodeThrownBy([&] { ops.pop(verem); }), Verem::UresVerem);
    EXPECT_EQ(CodeThrownBy([&] { ops.peek(verem); }), Verem::UresVerem);
}

// The unit's name becomes the test name's suffix, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Units, HeaderOnlyVerem,
                         ::testing::Values(OperationsCompiledHere("ThisUnit"),
                                           OperationsOfTheOtherUnit()),
                         [](const auto& instance) { return std::string(instance.param.unit); });

// A plain TEST can share the suite's name because gtest lists the parameterized cases under the
// prefix Units/.
TEST(HeaderOnlyVerem, StackMadeInOneUnitIsUsedInTheOther) {
    const StackOperations other = OperationsOfTheOtherUnit();
    const StackOperations here = OperationsCompiledHere("ThisUnit");
    Verem verem = other.make(1);
    other.push(verem, 5);
    // The other unit's push of 5 filled the single slot, so this unit must see the stack full, and
    // after its pop the other must see it empty.
    EXPECT_EQ(CodeThrownBy([&] { here.push(verem, 6); }), Verem::Megtelt);
    EXPECT_EQ(here.pop(verem), 5);
    EXPECT_EQ(CodeThrownBy([&] { other.pop(verem); }), Verem::UresVerem);
}

}  // namespace
