#include "Verem.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <type_traits>
#include <vector>

// The codes travel as bare values, so their numbers and width are the contract.
static_assert(Verem::UresVerem == 0 && Verem::HibasMeret == 1 && Verem::Megtelt == 2);
static_assert(std::is_same_v<std::underlying_type_t<Verem::Hiba>, std::int32_t>);

namespace {

// Opens the protected members so the invariants can be checked.
class InspectableVerem : public Verem {
public:
    using Verem::Verem;
    [[nodiscard]] std::size_t Capacity() const { return _verem.size(); }
    [[nodiscard]] int Top() const { return _teto; }
    [[nodiscard]] const std::vector<std::int32_t>& Slots() const { return _verem; }
};

template <typename Operation>
Verem::Hiba CodeThrownBy(Operation operation) {
    try {
        operation();
    } catch (Verem::Hiba err) {
        return err;
    }
    ADD_FAILURE() << "no Verem::Hiba was thrown";
    return static_cast<Verem::Hiba>(-1);
}

// Distinct values spanning negative, zero and positive.
int ValueAt(int index, int capacity) { return index - capacity / 2; }

class VeremOfCapacity : public ::testing::TestWithParam<int> {};

TEST_P(VeremOfCapacity, FillsToCapacityRejectsOverflowAndDrainsInReverse) {
    const int capacity = GetParam();
    InspectableVerem verem(capacity);
    EXPECT_EQ(verem.Capacity(), static_cast<std::size_t>(capacity));
    EXPECT_EQ(verem.Slots(), std::vector<std::int32_t>(static_cast<std::size_t>(capacity), 0));
    EXPECT_TRUE(verem.Ures_e());

    for (int round = 0; round < 2; ++round) {  // the second round refills an emptied stack
        for (int i = 0; i < capacity; ++i) {
            verem.Verembe(ValueAt(i, capacity));
            EXPECT_FALSE(verem.Ures_e());
        }
        EXPECT_EQ(CodeThrownBy([&] { verem.Verembe(99); }), Verem::Megtelt);
        EXPECT_EQ(verem.Top(), capacity - 1) << "a rejected push changed the stack";
        EXPECT_EQ(verem.Capacity(), static_cast<std::size_t>(capacity));

        for (int i = capacity - 1; i >= 0; --i) {
            ASSERT_EQ(verem.Verembol(), ValueAt(i, capacity));
        }
        EXPECT_TRUE(verem.Ures_e());
        EXPECT_EQ(CodeThrownBy([&] { verem.Verembol(); }), Verem::UresVerem);
        EXPECT_EQ(CodeThrownBy([&] { static_cast<void>(verem.Teteje()); }), Verem::UresVerem);
        EXPECT_EQ(verem.Top(), -1) << "a rejected pop or peek changed the stack";
    }
}

INSTANTIATE_TEST_SUITE_P(Capacities, VeremOfCapacity, ::testing::Values(0, 1, 2, 3, 1024));

TEST(Verem, DefaultConstructorHoldsExactlyTen) {
    InspectableVerem verem;
    EXPECT_EQ(verem.Capacity(), 10U);
    EXPECT_TRUE(verem.Ures_e());
    for (int i = 1; i <= 10; ++i) {
        verem.Verembe(i);
    }
    EXPECT_EQ(CodeThrownBy([&] { verem.Verembe(11); }), Verem::Megtelt);
    EXPECT_EQ(verem.Verembol(), 10);
}

TEST(Verem, NegativeSizeThrowsHibasMeret) {
    for (const int meret : {-1, -2, INT_MIN}) {
        EXPECT_EQ(CodeThrownBy([meret] { const Verem verem(meret); }), Verem::HibasMeret)
            << "meret " << meret;
    }
}

TEST(Verem, ErrorIsNotCaughtByAnIntHandler) {
    bool caughtAsHiba = false;
    try {
        try {
            const Verem verem(-1);
        } catch (int) {
            FAIL() << "Verem::Hiba was caught as int";
        }
    } catch (Verem::Hiba err) {
        caughtAsHiba = (err == Verem::HibasMeret);
    }
    EXPECT_TRUE(caughtAsHiba);
}

TEST(Verem, PeekReturnsTopAndLeavesItInPlace) {
    InspectableVerem verem(3);
    verem.Verembe(4);
    verem.Verembe(7);
    EXPECT_EQ(verem.Teteje(), 7);
    EXPECT_EQ(verem.Teteje(), 7);
    EXPECT_EQ(verem.Top(), 1);
    EXPECT_FALSE(verem.Ures_e());
    EXPECT_EQ(verem.Verembol(), 7);
    EXPECT_EQ(verem.Teteje(), 4);
}

TEST(Verem, RejectedPushKeepsEarlierValuesInOrder) {
    Verem verem(3);
    verem.Verembe(4);
    verem.Verembe(7);
    verem.Verembe(10);
    EXPECT_EQ(CodeThrownBy([&] { verem.Verembe(12); }), Verem::Megtelt);
    EXPECT_EQ(verem.Teteje(), 10);
    EXPECT_EQ(verem.Verembol(), 10);
    EXPECT_EQ(verem.Verembol(), 7);
    EXPECT_EQ(verem.Verembol(), 4);
    EXPECT_EQ(CodeThrownBy([&] { verem.Verembol(); }), Verem::UresVerem);
}

TEST(Verem, StoresExtremeAndZeroValuesUnchanged) {
    const std::vector<int> values{INT_MIN, -1, 0, 1, INT_MAX};
    Verem verem(static_cast<int>(values.size()));
    for (const int value : values) {
        verem.Verembe(value);
    }
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        EXPECT_EQ(verem.Verembol(), *it);
    }
}

TEST(Verem, CopyIsIndependent) {
    Verem original(2);
    original.Verembe(1);
    Verem copy = original;
    copy.Verembe(2);
    EXPECT_EQ(CodeThrownBy([&] { copy.Verembe(3); }), Verem::Megtelt);
    original.Verembe(5);
    EXPECT_EQ(copy.Verembol(), 2);
    EXPECT_EQ(original.Verembol(), 5);
    EXPECT_EQ(original.Verembol(), 1);
    EXPECT_TRUE(original.Ures_e());
    EXPECT_EQ(copy.Verembol(), 1);
}

}  // namespace
