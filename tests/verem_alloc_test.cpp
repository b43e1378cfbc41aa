// Replaces the global allocation functions with counting ones, so the stack's
// storage promises can be checked from the outside.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Verem.h"

namespace {

struct AllocationCounter {
    std::size_t allocations = 0;
    std::size_t live = 0;
    bool failNext = false;
};

AllocationCounter& Counter() {
    static AllocationCounter counter;
    return counter;
}

}  // namespace

void* operator new(std::size_t size) {
    AllocationCounter& counter = Counter();
    if (counter.failNext) {
        counter.failNext = false;
        throw std::bad_alloc();
    }
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    ++counter.allocations;
    ++counter.live;
    return block;
}

void operator delete(void* block) noexcept {
    if (block != nullptr) {
        --Counter().live;
        std::free(block);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    }
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

namespace {

// Opens the storage, to tell where the slots lie and what the stack holds.
class InspectableVerem : public Verem {
public:
    using Verem::Verem;
    [[nodiscard]] const std::int32_t* Slots() const { return _verem.data(); }
    [[nodiscard]] std::size_t Capacity() const { return _verem.size(); }
    [[nodiscard]] int Top() const { return _teto; }
    [[nodiscard]] std::vector<int> Elements() const {
        return {_verem.begin(), _verem.begin() + (_teto + 1)};
    }
};

// A stack whose storage another has taken.
InspectableVerem MovedFrom() {
    InspectableVerem verem(2);
    const InspectableVerem taker(std::move(verem));
    // Moved from on purpose.
    return verem;  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

class VeremStorage : public ::testing::Test {
protected:
    [[nodiscard]] std::size_t AllocationsSinceStart() const {
        return Counter().allocations - allocationsAtStart;
    }
    [[nodiscard]] std::size_t LiveSinceStart() const { return Counter().live - liveAtStart; }

private:
    std::size_t allocationsAtStart = Counter().allocations;
    std::size_t liveAtStart = Counter().live;
};

TEST_F(VeremStorage, ConstructorsAllocateOnce) {
    {
        const Verem sized(5);
        EXPECT_EQ(AllocationsSinceStart(), 1U);
        const Verem byDefault;
        EXPECT_EQ(AllocationsSinceStart(), 2U);
    }
    EXPECT_EQ(LiveSinceStart(), 0U);
}

TEST_F(VeremStorage, OperationsNeverAllocate) {
    Verem verem(2);
    const std::size_t afterConstruction = AllocationsSinceStart();
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(verem.Ures_e());
        EXPECT_EQ(verem.Elemszam(), 0);
        EXPECT_THROW(verem.Verembol(), Verem::Hiba);
        EXPECT_THROW(static_cast<void>(verem.Teteje()), Verem::Hiba);
        verem.Verembe(1);
        verem.Verembe(2);
        EXPECT_TRUE(verem.Tele_e());
        EXPECT_EQ(verem.Meret(), 2);
        EXPECT_THROW(verem.Verembe(3), Verem::Hiba);
        EXPECT_EQ(verem.Teteje(), 2);
        EXPECT_EQ(verem.Verembol(), 2);
        EXPECT_EQ(verem.Verembol(), 1);
    }
    EXPECT_EQ(AllocationsSinceStart(), afterConstruction);
}

// A move hands the slots themselves over: a copying move would allocate, and
// as it cannot throw, a failed allocation would end the program.
TEST_F(VeremStorage, MovesAllocateNothingAndHandOverTheSameSlots) {
    InspectableVerem source(3);
    source.Verembe(1);
    InspectableVerem target(2);
    const std::int32_t* const slots = source.Slots();
    const std::size_t before = AllocationsSinceStart();

    InspectableVerem constructed(std::move(source));
    const std::int32_t* const constructedSlots = constructed.Slots();
    target = std::move(constructed);
    EXPECT_EQ(AllocationsSinceStart(), before);
    EXPECT_EQ(LiveSinceStart(), 1U);  // the target's old storage is freed
    EXPECT_EQ(constructedSlots, slots);
    EXPECT_EQ(target.Slots(), slots);
    EXPECT_EQ(target.Elements(), std::vector<int>{1});
}

// Where the copy's storage cannot be had, the allocator's exception comes out
// and the target holds what it held, in the room it had, and stays usable; a
// moved-from target stays an empty stack of capacity 0. A member-wise copy
// would fail this: some standard libraries empty a vector before they
// allocate its new storage, leaving the old top index over no storage.
TEST_F(VeremStorage, FailedCopyAssignmentLeavesTheTargetAsItWas) {
    InspectableVerem source(5);
    source.Verembe(3);
    {
        InspectableVerem target(2);
        target.Verembe(1);
        target.Verembe(2);
        Counter().failNext = true;
        EXPECT_THROW(target = source, std::bad_alloc);
        ASSERT_EQ(target.Capacity(), 2U);
        ASSERT_EQ(target.Top(), 1);
        EXPECT_EQ(target.Elements(), (std::vector<int>{1, 2}));
        EXPECT_EQ(target.Verembol(), 2);
        target.Verembe(4);
        EXPECT_EQ(target.Teteje(), 4);
    }
    {
        InspectableVerem target = MovedFrom();
        Counter().failNext = true;
        EXPECT_THROW(target = source, std::bad_alloc);
        EXPECT_EQ(target.Capacity(), 0U);
        ASSERT_TRUE(target.Ures_e());
        EXPECT_THROW(target.Verembe(1), Verem::Hiba);
    }
    EXPECT_EQ(LiveSinceStart(), 1U);  // the source's storage alone
}

// Between equal capacities, and onto itself, a copy assignment puts the
// elements into the target's own slots: it allocates nothing, so it succeeds
// even where the allocator would fail. Stacks of capacity 0, made so or moved
// from, are equal in capacity too.
TEST_F(VeremStorage, EqualCapacityCopyAssignmentAllocatesNothing) {
    InspectableVerem source(3);
    source.Verembe(1);
    source.Verembe(2);
    InspectableVerem target(3);
    for (const int elem : {7, 8, 9}) {
        target.Verembe(elem);
    }
    InspectableVerem empty(0);
    InspectableVerem movedFrom = MovedFrom();
    InspectableVerem otherMovedFrom = MovedFrom();
    const std::int32_t* const slots = target.Slots();
    const std::size_t before = AllocationsSinceStart();

    Counter().failNext = true;
    target = source;
    const InspectableVerem& alias = source;
    source = alias;
    empty = movedFrom;
    movedFrom = empty;
    movedFrom = otherMovedFrom;
    const InspectableVerem& emptyAlias = empty;
    empty = emptyAlias;
    EXPECT_TRUE(Counter().failNext);
    Counter().failNext = false;
    EXPECT_EQ(AllocationsSinceStart(), before);

    EXPECT_EQ(target.Slots(), slots);
    EXPECT_EQ(target.Elements(), (std::vector<int>{1, 2}));
    EXPECT_EQ(source.Elements(), (std::vector<int>{1, 2}));
    for (const InspectableVerem* zero : {&empty, &movedFrom, &otherMovedFrom}) {
        EXPECT_EQ(zero->Capacity(), 0U);
        EXPECT_TRUE(zero->Ures_e());
    }
}

TEST_F(VeremStorage, FailedConstructionLeavesNothingBehind) {
    EXPECT_THROW(Verem(-2), Verem::Hiba);
    EXPECT_EQ(AllocationsSinceStart(), 0U);

    Counter().failNext = true;
    EXPECT_THROW(Verem(5), std::bad_alloc);
    EXPECT_EQ(LiveSinceStart(), 0U);
}

// A 32-bit address space cannot hold INT_MAX four-byte slots: the vector's own
// length error must come out of the constructor unchanged, leaking nothing.
TEST_F(VeremStorage, StorageBeyondA32BitAddressSpacePassesTheLengthErrorThrough) {
    if (sizeof(void*) > 4) {
        GTEST_SKIP() << "INT_MAX slots fit a 64-bit address space: the case would zero 8 GiB";
    }
    EXPECT_THROW(Verem(INT_MAX), std::length_error);
    EXPECT_EQ(LiveSinceStart(), 0U);
}

TEST_F(VeremStorage, StorageIsReleasedBeforeTheHandlerRuns) {
    bool handled = false;
    try {
        Verem w(3);
        w.Verembe(4);
        w.Verembe(7);
        w.Verembe(10);
        EXPECT_EQ(LiveSinceStart(), 1U);
        w.Verembe(12);
    } catch (Verem::Hiba err) {
        EXPECT_EQ(err, Verem::Megtelt);
        EXPECT_EQ(LiveSinceStart(), 0U);
        handled = true;
    }
    EXPECT_TRUE(handled);

    handled = false;
    try {
        Verem w;
        static_cast<void>(w.Verembol());
    } catch (Verem::Hiba err) {
        EXPECT_EQ(err, Verem::UresVerem);
        EXPECT_EQ(LiveSinceStart(), 0U);
        handled = true;
    }
    EXPECT_TRUE(handled);
}

}  // namespace
