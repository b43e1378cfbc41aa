// The stacks the benchmark and the instruction count compare, all with the
// same full and empty checks, and the work they are measured on.
#ifndef VEREM_BENCH_STACKS_H
#define VEREM_BENCH_STACKS_H

#include <cstddef>
#include <deque>
#include <stack>
#include <type_traits>
#include <vector>

#include "Verem.h"

namespace stacks {

// The compiler must take the value as read and rewritten here, and memory as
// touched. The same barrier as Google Benchmark's DoNotOptimize on g++ and
// clang++, so the instruction count builds without it and counts the code the
// benchmark times: g++ may keep a small trivially copyable value in a
// register, anything else in memory; clang++ picks either.
template <typename T>
void Opaque(T& value) {
#if defined(__clang__)
    asm volatile("" : "+r,m"(value) : : "memory");
#else
    if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(T*)) {
        asm volatile("" : "+m,r"(value) : : "memory");
    } else {
        asm volatile("" : "+m"(value) : : "memory");
    }
#endif
}

class VeremAdapter {
public:
    explicit VeremAdapter(int capacity) : verem_(capacity) {}
    void Push(int value) { verem_.Verembe(value); }
    int Pop() { return verem_.Verembol(); }

private:
    Verem verem_;
};

// The floor for any checked stack: an index, a bound test, a store. The count
// is read once, before the store, which could otherwise force its reload.
class CheckedArrayStack {
public:
    explicit CheckedArrayStack(int capacity)
        : slots_(static_cast<std::size_t>(capacity)), capacity_(capacity) {}

    void Push(int value) {
        if (!TryPush(value)) {
            throw Verem::Megtelt;
        }
    }

    int Pop() {
        if (count_ == 0) {
            throw Verem::UresVerem;
        }
        return slots_[static_cast<std::size_t>(--count_)];
    }

    // The same rejection reported without an exception.
    bool TryPush(int value) {
        const int count = count_;
        if (count == capacity_) {
            return false;
        }
        slots_[static_cast<std::size_t>(count)] = value;
        count_ = count + 1;
        return true;
    }

private:
    std::vector<int> slots_;
    int capacity_;
    int count_ = 0;
};

// std::stack over a given container, with the same full and empty checks.
template <typename Container>
class CheckedStdStack {
public:
    explicit CheckedStdStack(int capacity)
        : slots_(Storage(static_cast<std::size_t>(capacity))),
          capacity_(static_cast<std::size_t>(capacity)) {}

    void Push(int value) {
        if (slots_.size() == capacity_) {
            throw Verem::Megtelt;
        }
        slots_.push(value);
    }

    int Pop() {
        if (slots_.empty()) {
            throw Verem::UresVerem;
        }
        const int value = slots_.top();
        slots_.pop();
        return value;
    }

private:
    // A vector gets its whole capacity up front, as a user would reserve it.
    static Container Storage(std::size_t capacity) {
        Container storage;
        if constexpr (std::is_same_v<Container, std::vector<int>>) {
            storage.reserve(capacity);
        }
        return storage;
    }

    std::stack<int, Container> slots_;
    std::size_t capacity_;
};

using ReservedVectorStack = CheckedStdStack<std::vector<int>>;
using StdStack = CheckedStdStack<std::deque<int>>;  // std::stack<int> as it comes

template <typename Stack>
void Fill(Stack& stack, int capacity) {
    for (int i = 0; i < capacity; ++i) {
        stack.Push(i);
    }
}

template <typename Stack>
void Drain(Stack& stack, int capacity) {
    // A running sum needs every element read; a barrier on each value alone
    // lets the compiler skip the load.
    int sum = 0;
    for (int i = 0; i < capacity; ++i) {
        sum += stack.Pop();
        Opaque(sum);
    }
}

}  // namespace stacks

#endif
