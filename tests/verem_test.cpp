#include "Verem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "code_thrown_by.h"

// The codes travel as bare values, so their numbers and width are the contract.
static_assert(Verem::UresVerem == 0 && Verem::HibasMeret == 1 && Verem::Megtelt == 2);
static_assert(std::is_same_v<std::underlying_type_t<Verem::Hiba>, std::int32_t>);
// Containers move their elements only through moves that cannot throw.
static_assert(std::is_nothrow_move_constructible_v<Verem>);
static_assert(std::is_nothrow_move_assignable_v<Verem>);
// A caller asks before it pushes or pops, with no handler.
static_assert(noexcept(std::declval<const Verem&>().Ures_e()) && noexcept(
    std::declval<const Verem&>()
        .Tele_e()) && noexcept(std::declval<const Verem&>()
                                   .Elemszam()) && noexcept(std::declval<const Verem&>().Meret()));

namespace {

// Opens the protected members so the invariants can be checked.
class InspectableVerem : public Verem {
public:
    using Verem::Verem;
    // The storage has its full size from construction on, so its size is the capacity, not the
    // number of elements held.
    [[nodiscard]] std::size_t Capacity() const { return _verem.size(); }
    // Index of the topmost element, -1 when the stack is empty; the element count is therefore
    // this plus one.
    [[nodiscard]] int Top() const { return _teto; }
    [[nodiscard]] const std::vector<std::int32_t>& Slots() const { return _verem; }
    // The stored elements, bottom to top; never read past the storage, even
    // when the top index is out of bounds.
    [[nodiscard]] std::vector<int> Elements() const {
        // An empty stack has top -1, which gives a count of 0; top 1 over three slots gives min(2,
        // 3) = 2. An index below -1 turns into a huge unsigned number, which the minimum cuts down
        // to the storage size.
        const auto count = std::min(static_cast<std::size_t>(_teto + 1), _verem.size());
        return {_verem.begin(), _verem.begin() + static_cast<std::ptrdiff_t>(count)};
    }
};

// Distinct odd values spanning negative and positive. Fresh storage holds 0,
// as the memory just outside it often does: a read of the wrong slot shows,
// at capacity 1 too.
int ValueAt(int index, int capacity) { return 2 * (index - capacity / 2) + 1; }

// What a stack says of itself matches what it holds: count elements in room
// for capacity. Asked between pushes and pops, Tele_e is seen true exactly
// where the next push throws.
void ExpectAnswers(const Verem& verem, int count, int capacity) {
    EXPECT_EQ(verem.Meret(), capacity);
    EXPECT_EQ(verem.Elemszam(), count);
    EXPECT_EQ(verem.Ures_e(), count == 0);
    EXPECT_EQ(verem.Tele_e(), count == capacity);
}

class VeremOfCapacity : public ::testing::TestWithParam<int> {};

TEST_P(VeremOfCapacity, FillsToCapacityRejectsOverflowAndDrainsInReverse) {
    const int capacity = GetParam();
    InspectableVerem verem(capacity);
    EXPECT_EQ(verem.Capacity(), static_cast<std::size_t>(capacity));
    EXPECT_EQ(verem.Slots(), std::vector<std::int32_t>(static_cast<std::size_t>(capacity), 0));
    ExpectAnswers(verem, 0, capacity);

    for (int round = 0; round < 2; ++round) {  // the second round refills an emptied stack
        SCOPED_TRACE(round == 0 ? "filled once" : "refilled after draining");
        for (int i = 0; i < capacity; ++i) {
            verem.Verembe(ValueAt(i, capacity));
            ExpectAnswers(verem, i + 1, capacity);
        }
        EXPECT_EQ(CodeThrownBy([&] { verem.Verembe(99); }), Verem::Megtelt);
        EXPECT_EQ(verem.Top(), capacity - 1) << "a rejected push changed the stack";
        EXPECT_EQ(verem.Capacity(), static_cast<std::size_t>(capacity));
        ExpectAnswers(verem, capacity, capacity);

        for (int i = capacity - 1; i >= 0; --i) {
            ASSERT_EQ(verem.Verembol(), ValueAt(i, capacity));
            ExpectAnswers(verem, i, capacity);
        }
        EXPECT_EQ(CodeThrownBy([&] { verem.Verembol(); }), Verem::UresVerem);
        EXPECT_EQ(CodeThrownBy([&] { static_cast<void>(verem.Teteje()); }), Verem::UresVerem);
        EXPECT_EQ(verem.Top(), -1) << "a rejected pop or peek changed the stack";
    }
}

INSTANTIATE_TEST_SUITE_P(Capacities, VeremOfCapacity, ::testing::Values(0, 1, 2, 3, 10, 1024));

TEST(Verem, DefaultConstructorHoldsExactlyTen) {
    InspectableVerem verem;
    EXPECT_EQ(verem.Capacity(), 10U);
    ExpectAnswers(verem, 0, 10);
    for (int i = 1; i <= 10; ++i) {
        verem.Verembe(i);
    }
    EXPECT_EQ(CodeThrownBy([&] { verem.Verembe(11); }), Verem::Megtelt);
    ExpectAnswers(verem, 10, 10);
    EXPECT_EQ(verem.Verembol(), 10);
    ExpectAnswers(verem, 9, 10);
}

TEST(Verem, NegativeSizeThrowsHibasMeret) {
    for (const int meret : {-1, -2, INT_MIN}) {
        EXPECT_EQ(CodeThrownBy([meret] { const Verem verem(meret); }), Verem::HibasMeret)
            << "meret " << meret;
    }
}

// The enum converts to int implicitly, but a handler matches by type without such conversions, so
// the inner catch must be passed over and the outer one reached. The flag also stays false if
// nothing is thrown, which fails the final check.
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
    ExpectAnswers(copy, 1, 2);
    copy.Verembe(2);
    EXPECT_EQ(CodeThrownBy([&] { copy.Verembe(3); }), Verem::Megtelt);
    original.Verembe(5);
    EXPECT_EQ(copy.Verembol(), 2);
    EXPECT_EQ(original.Verembol(), 5);
    EXPECT_EQ(original.Verembol(), 1);
    EXPECT_TRUE(original.Ures_e());
    EXPECT_EQ(copy.Verembol(), 1);
}

// What a stack should hold: its capacity and its elements, bottom to top.
struct Contents {
    // Must be at least the number of elements, or Make runs into Megtelt while pushing them.
    std::size_t capacity;
    std::vector<int> elements;
};

// Checks that the stack holds exactly what is expected, then that it behaves
// so through its operations: it takes pushes up to its capacity, rejects the
// next, and gives everything back in reverse before rejecting pop and peek;
// it answers every question on the way. A failure names the stack checked;
// callers stop there, as a stack left half drained would fail the next check.
void ExpectHolds(InspectableVerem& verem, const Contents& expected, const std::string& stack) {
    SCOPED_TRACE(stack);
    ASSERT_EQ(verem.Capacity(), expected.capacity);
    ASSERT_EQ(verem.Top(), static_cast<int>(expected.elements.size()) - 1);
    ASSERT_EQ(verem.Elements(), expected.elements);
    const int capacity = static_cast<int>(expected.capacity);
    ExpectAnswers(verem, static_cast<int>(expected.elements.size()), capacity);

    std::vector<int> all = expected.elements;
    for (int value = 100; all.size() < expected.capacity; ++value) {
        verem.Verembe(value);
        all.push_back(value);
        ExpectAnswers(verem, static_cast<int>(all.size()), capacity);
    }
    EXPECT_EQ(CodeThrownBy([&] { verem.Verembe(0); }), Verem::Megtelt);
    ExpectAnswers(verem, capacity, capacity);
    while (!all.empty()) {
        EXPECT_EQ(verem.Teteje(), all.back());
        EXPECT_EQ(verem.Verembol(), all.back());
        all.pop_back();
        ExpectAnswers(verem, static_cast<int>(all.size()), capacity);
    }
    EXPECT_EQ(CodeThrownBy([&] { verem.Verembol(); }), Verem::UresVerem);
    EXPECT_EQ(CodeThrownBy([&] { static_cast<void>(verem.Teteje()); }), Verem::UresVerem);
}

struct Source {
    const char* name;
    Contents contents;
};

InspectableVerem Make(const Contents& contents) {
    InspectableVerem verem(static_cast<int>(contents.capacity));
    for (const int elem : contents.elements) {
        verem.Verembe(elem);
    }
    return verem;
}

// Stacks a route makes along the way; a deque keeps references to them valid.
struct Stage {
    std::deque<InspectableVerem> made;
    std::vector<InspectableVerem> grown;
};

// What the source should hold after the route: nothing at capacity 0, its own contents, or those
// of the swap partner.
enum class SourceAfter { Emptied, Kept, Swapped };

const Contents kSwapPartner{1, {99}};
const Contents kMovedFrom{0, {}};

struct Route {
    const char* name;
    // Moves the source by this route; returns the stack that holds its contents.
    std::function<InspectableVerem&(InspectableVerem& source, Stage& stage)> move;
    SourceAfter sourceAfter;
};

// Builds the destination inside the stage, so the returned reference outlives this call. The
// source may itself be in the stage, since adding to the back of a deque leaves references to its
// elements valid.
InspectableVerem& AssignOnto(const Contents& target, InspectableVerem& source, Stage& stage) {
    InspectableVerem& destination = stage.made.emplace_back(Make(target));
    destination = std::move(source);
    return destination;
}

const std::array kRoutes{
    Route{"Construction",
          [](InspectableVerem& source, Stage& stage) -> InspectableVerem& {
              return stage.made.emplace_back(std::move(source));
          },
          SourceAfter::Emptied},
    Route{"AssignmentOntoFullerStack",
          [](InspectableVerem& source, Stage& stage) -> InspectableVerem& {
              // Twelve slots and eleven elements exceed each source in kSources, so a leftover
              // capacity or top index would show.
              return AssignOnto({12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, source, stage);
          },
          SourceAfter::Emptied},
    Route{"AssignmentOntoEmptierStack",
          [](InspectableVerem& source, Stage& stage) -> InspectableVerem& {
              return AssignOnto({2, {}}, source, stage);
          },
          SourceAfter::Emptied},
    Route{"AssignmentOntoCapacity0",
          [](InspectableVerem& source, Stage& stage) -> InspectableVerem& {
              return AssignOnto({0, {}}, source, stage);
          },
          SourceAfter::Emptied},
    Route{"ChainOfMoves",
          [](InspectableVerem& source, Stage& stage) -> InspectableVerem& {
              InspectableVerem& first = stage.made.emplace_back(std::move(source));
              InspectableVerem& second = AssignOnto({1, {5}}, first, stage);
              return stage.made.emplace_back(std::move(second));
          },
          SourceAfter::Emptied},
    Route{"SelfMove",
          [](InspectableVerem& source, Stage& /*stage*/) -> InspectableVerem& {
              InspectableVerem& alias = source;
              // The alias is the same object, so an assignment that cleared either side before or
              // after taking the slots could lose the contents here.
              source = std::move(alias);
              return source;
          },
          SourceAfter::Kept},
    Route{"StdSwap",
          [](InspectableVerem& source, Stage& stage) -> InspectableVerem& {
              InspectableVerem& partner = stage.made.emplace_back(Make(kSwapPartner));
              // Makes one move construction and two move assignments, so each of the two stacks is
              // moved from and then given new storage.
              std::swap(source, partner);
              return partner;
          },
          SourceAfter::Swapped},
    Route{"GrowingVector",
          [](InspectableVerem& source, Stage& stage) -> InspectableVerem& {
              stage.grown.reserve(1);
              stage.grown.push_back(std::move(source));
              while (stage.grown.size() < 5) {  // three reallocations, where it doubles
                  stage.grown.emplace_back(1);
              }
              return stage.grown.front();
          },
          SourceAfter::Emptied},
};

const std::array kSources{
    Source{"Capacity0", {0, {}}},
    Source{"Default", {10, {4, -7, 10}}},
    Source{"Full", {3, {INT_MIN, 0, INT_MAX}}},
};

// gtest names the failing case by these, not by the bytes of the objects.
void PrintTo(const Source& source, std::ostream* out) { *out << source.name; }
void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

// The case's name, in the list of tests and in its failures.
std::string CaseName(const Source& source, const Route& route) {
    return std::string(source.name) + "By" + route.name;
}

class MovedVerem : public ::testing::TestWithParam<std::tuple<Source, Route>> {};

// The destination holds what the source held; a moved-from source is an empty
// stack of capacity 0 that rejects every operation with its code and can be
// given a new stack.
TEST_P(MovedVerem, DestinationHoldsTheSourceAndSourceStaysUsable) {
    const auto& [source_case, route] = GetParam();
    const std::string name = CaseName(source_case, route);
    InspectableVerem source = Make(source_case.contents);
    Stage stage;
    InspectableVerem& destination = route.move(source, stage);

    switch (route.sourceAfter) {
        case SourceAfter::Emptied:
            ASSERT_NO_FATAL_FAILURE(ExpectHolds(source, kMovedFrom, "the source, " + name));
            break;
        case SourceAfter::Kept:
            break;  // the source is the destination, checked below
        case SourceAfter::Swapped:
            ASSERT_NO_FATAL_FAILURE(ExpectHolds(source, kSwapPartner, "the source, " + name));
            break;
    }
    ASSERT_NO_FATAL_FAILURE(
        ExpectHolds(destination, source_case.contents, "the destination, " + name));

    source = InspectableVerem(2);
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(source, {2, {}}, "the source given a new stack, " + name));
}

INSTANTIATE_TEST_SUITE_P(SourcesAndRoutes, MovedVerem,
                         ::testing::Combine(::testing::ValuesIn(kSources),
                                            ::testing::ValuesIn(kRoutes)),
                         [](const auto& instance) {
                             return CaseName(std::get<0>(instance.param),
                                             std::get<1>(instance.param));
                         });

// A stack as a copy-assignment case makes it: holding these contents, or
// moved from after holding them.
struct Shape {
    Contents contents;
    bool movedFrom;
};

InspectableVerem Make(const Shape& shape) {
    InspectableVerem verem = Make(shape.contents);
    if (shape.movedFrom) {
        // The taker dies with this block and takes the storage with it, leaving verem as a move
        // leaves it.
        const InspectableVerem taker(std::move(verem));
    }
    // Moved from on purpose.
    return verem;  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

// Works the expectation out from the shape, so the stack under test is not asked what it holds.
Contents Held(const Shape& shape) { return shape.movedFrom ? kMovedFrom : shape.contents; }

struct CopyAssignment {
    const char* name;
    Shape source;
    Shape target;  // unused where the source is assigned to itself
    bool self;
};

// The equal-capacity rows differ in fill, so the top index has to move both ways: from 2 to 1 with
// {4, 5} over {7, 8, 9}, and from -1 to 2 with {4, 5, 6} over an empty stack.
const std::array kCopyAssignments{
    CopyAssignment{"LargerOntoSmaller", {{5, {1, 2, 3}}, false}, {{2, {9, 8}}, false}, false},
    CopyAssignment{"SmallerOntoLarger",
                   {{2, {1}}, false},
                   {{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, false},
                   false},
    CopyAssignment{"EqualSizesFewerOntoMore", {{3, {4, 5}}, false}, {{3, {7, 8, 9}}, false}, false},
    CopyAssignment{"EqualSizesMoreOntoFewer", {{3, {4, 5, 6}}, false}, {{3, {}}, false}, false},
    CopyAssignment{"Self", {{3, {INT_MIN, INT_MAX}}, false}, {}, true},
    CopyAssignment{"SelfAtCapacity0", {{0, {}}, false}, {}, true},
    CopyAssignment{"FromMovedFrom", {{3, {1, 2}}, true}, {{2, {6}}, false}, false},
    CopyAssignment{"OntoMovedFrom", {{3, {1, 2}}, false}, {{2, {6}}, true}, false},
    CopyAssignment{"FromCapacity0", {{0, {}}, false}, {{2, {6, 7}}, false}, false},
    CopyAssignment{"OntoCapacity0", {{2, {6, 7}}, false}, {{0, {}}, false}, false},
};

void PrintTo(const CopyAssignment& assignment, std::ostream* out) { *out << assignment.name; }

class CopyAssignedVerem : public ::testing::TestWithParam<CopyAssignment> {};

// The target holds the source's contents in the source's room; each of the
// two is then filled and drained without the other changing.
TEST_P(CopyAssignedVerem, TargetHoldsTheSourceAndBothStayIndependent) {
    const CopyAssignment& assignment = GetParam();
    const std::string name = assignment.name;
    const Contents expected = Held(assignment.source);
    InspectableVerem source = Make(assignment.source);
    if (assignment.self) {
        const InspectableVerem& alias = source;
        source = alias;
        ASSERT_NO_FATAL_FAILURE(
            ExpectHolds(source, expected, "the stack assigned to itself, " + name));
        return;
    }
    InspectableVerem target = Make(assignment.target);
    target = source;
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(target, expected, "the target, " + name));
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(source, expected, "the source, " + name));
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(target, {expected.capacity, {}},
                                        "the target after the source's turn, " + name));
}

INSTANTIATE_TEST_SUITE_P(Shapes, CopyAssignedVerem, ::testing::ValuesIn(kCopyAssignments),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
