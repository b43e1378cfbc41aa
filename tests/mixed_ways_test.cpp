// One program takes the stack header-only in one unit and from the compiled
// sources in this one. Its stacks and codes are of one type whatever the way:
// a stack, held in a user's struct, is handed from either unit to the other,
// and the codes thrown in one are caught by value in the other.
#include "mixed_ways.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>

namespace {

// The unit that makes the stack and throws, and the one that takes it over
// and catches.
struct Direction {
    Way from;
    Way to;
};

void PrintTo(const Direction& direction, std::ostream* out) {
    *out << direction.from.name << "To" << direction.to.name;
}

class MixedWays : public ::testing::TestWithParam<Direction> {};

TEST_P(MixedWays, CodesThrownInOneAreCaughtByValueInTheOther) {
    const Way& from = GetParam().from;
    const Way& to = GetParam().to;
    EXPECT_EQ(to.codeCaught([&] { from.make(-1); }), Verem::HibasMeret);
    Box box = from.make(0);
    EXPECT_EQ(to.codeCaught([&] { from.push(box.v, 1); }), Verem::Megtelt);
    EXPECT_EQ(to.codeCaught([&] { from.pop(box.v); }), Verem::UresVerem);
    EXPECT_EQ(to.codeCaught([&] { from.peek(box.v); }), Verem::UresVerem);
}

TEST_P(MixedWays, StackInAUsersStructWorksInTheOther) {
    const Way& from = GetParam().from;
    const Way& to = GetParam().to;
    Box made = from.make(2);
    from.push(made.v, 4);
    Box box = std::move(made);
    EXPECT_FALSE(to.empty(box.v));
    EXPECT_FALSE(to.full(box.v));
    to.push(box.v, -7);
    EXPECT_TRUE(from.full(box.v));
    EXPECT_EQ(from.count(box.v), 2);
    EXPECT_EQ(to.capacity(box.v), 2);
    EXPECT_EQ(from.codeCaught([&] { to.push(box.v, 9); }), Verem::Megtelt);
    EXPECT_EQ(to.peek(box.v), -7);
    EXPECT_EQ(to.pop(box.v), -7);
    EXPECT_EQ(from.pop(box.v), 4);
    EXPECT_TRUE(to.empty(box.v));
    EXPECT_EQ(to.count(box.v), 0);
    EXPECT_EQ(from.capacity(box.v), 2);
    EXPECT_EQ(from.codeCaught([&] { to.pop(box.v); }), Verem::UresVerem);
    EXPECT_EQ(to.codeCaught([&] { from.peek(box.v); }), Verem::UresVerem);
}

const std::array kDirections{Direction{HeaderOnlyWay(), WayCompiledHere("Compiled")},
                             Direction{WayCompiledHere("Compiled"), HeaderOnlyWay()}};

INSTANTIATE_TEST_SUITE_P(Ways, MixedWays, ::testing::ValuesIn(kDirections),
                         [](const auto& instance) {
                             return std::string(instance.param.from.name) + "To" +
                                    instance.param.to.name;
                         });

}  // namespace
