// Verem beside the stacks a user would pick instead, on the same work, with
// the same full and empty checks. Times are per push or pop. The same source
// is built once for each road by which a program takes the stack.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "Verem.h"
#include "stacks.h"

namespace {

using stacks::CheckedArrayStack;
using stacks::Drain;
using stacks::Fill;
using stacks::ReservedVectorStack;
using stacks::StdStack;
using stacks::VeremAdapter;

constexpr int kCapacity = 1024;

// Fill to capacity, then empty: 2 * capacity operations an iteration. One
// untimed round first: a reserved vector's pages are first touched by its
// pushes, and a large stack may be measured in one iteration.
template <typename Stack>
void FillDrain(benchmark::State& state) {
    const auto capacity = static_cast<int>(state.range(0));
    Stack stack(capacity);
    benchmark::DoNotOptimize(stack);  // kept in memory, as a real stack is
    Fill(stack, capacity);
    Drain(stack, capacity);
    for (auto _ : state) {
        Fill(stack, capacity);
        Drain(stack, capacity);
    }
    state.SetItemsProcessed(state.iterations() * 2 * capacity);
}

// The memory floor of the same work: write n ints, read them back in reverse,
// with no checks and nothing in the way of the compiler's vector code.
void Sweep(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<int> slots(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            slots[i] = static_cast<int>(i);
        }
        benchmark::ClobberMemory();  // the stores happen, the loads reread them
        int sum = 0;
        for (std::size_t i = n; i > 0; --i) {
            sum += slots[i - 1];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}

// Making and destroying a container of n elements, per element. Verem, the
// vector and the floor zero every slot; the raw allocation writes nothing.
template <typename Container>
void Construct(benchmark::State& state) {
    // Verem and the floor take an int, the vector its own size type.
    using Size = std::conditional_t<std::is_same_v<Container, std::vector<int>>, std::size_t, int>;
    const auto n = static_cast<Size>(state.range(0));
    for (auto _ : state) {
        Container container(n);
        benchmark::DoNotOptimize(container);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ConstructRawAllocation(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::allocator<int> allocator;
    for (auto _ : state) {
        int* slots = allocator.allocate(n);
        benchmark::DoNotOptimize(slots);
        allocator.deallocate(slots, n);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One push and one pop on a half-full stack, the steady state of most use.
template <typename Stack>
void PushPop(benchmark::State& state) {
    Stack stack(kCapacity);
    for (int i = 0; i < kCapacity / 2; ++i) {
        stack.Push(i);
    }
    benchmark::DoNotOptimize(stack);
    int value = 0;
    for (auto _ : state) {
        stack.Push(value);
        value = stack.Pop() + 1;
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// Each rejected push reads the stack afresh: the compiler may not know that it
// is full, and must make the check it would make in a program.
void RejectedPushException(benchmark::State& state) {
    Verem verem(1);
    verem.Verembe(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(verem);
        try {
            verem.Verembe(1);
        } catch (Verem::Hiba err) {
            benchmark::DoNotOptimize(err);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void RejectedPushBool(benchmark::State& state) {
    CheckedArrayStack stack(1);
    stack.Push(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(stack);
        benchmark::DoNotOptimize(stack.TryPush(1));
    }
    state.SetItemsProcessed(state.iterations());
}

// Capacities 8, then 16 to 2^24 (64 MiB of slots) 4x apart, 1024 and 65,536
// among them: from the first-level cache to past the last.
void Capacities(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(8);
    for (int exponent = 4; exponent <= 24; exponent += 2) {
        benchmark->Arg(std::int64_t{1} << exponent);
    }
}

BENCHMARK(FillDrain<CheckedArrayStack>)->Apply(Capacities);
BENCHMARK(FillDrain<VeremAdapter>)->Apply(Capacities);
BENCHMARK(FillDrain<ReservedVectorStack>)->Apply(Capacities);
BENCHMARK(FillDrain<StdStack>)->Apply(Capacities);
BENCHMARK(Sweep)->Apply(Capacities);
BENCHMARK(Construct<CheckedArrayStack>)->Apply(Capacities);
BENCHMARK(Construct<Verem>)->Apply(Capacities);
BENCHMARK(Construct<std::vector<int>>)->Apply(Capacities);
BENCHMARK(ConstructRawAllocation)->Apply(Capacities);
BENCHMARK(PushPop<CheckedArrayStack>);
BENCHMARK(PushPop<VeremAdapter>);
BENCHMARK(PushPop<ReservedVectorStack>);
BENCHMARK(PushPop<StdStack>);
BENCHMARK(RejectedPushBool);
BENCHMARK(RejectedPushException);

}  // namespace

BENCHMARK_MAIN();
