// Fills a stack of 1024 and drains it, ROUNDS times, for callgrind to count
// the instructions of, and prints how many pushes and pops that made: the
// difference between the counts of two runs is the work alone, whatever the
// program's start and end cost.
//
//   verem_count floor|verem ROUNDS
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stacks.h"

namespace {

constexpr int kCapacity = 1024;

template <typename Stack>
void Run(long rounds) {
    Stack stack(kCapacity);
    stacks::Opaque(stack);  // kept in memory, as in the benchmark
    for (long round = 0; round < rounds; ++round) {
        stacks::Fill(stack, kCapacity);
        stacks::Drain(stack, kCapacity);
    }
    std::cout << rounds * 2 * kCapacity << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const std::vector<std::string_view> args(argv, std::next(argv, argc));
        if (args.size() == 3) {
            const long rounds = std::stol(std::string(args[2]));
            if (args[1] == "floor") {
                Run<stacks::CheckedArrayStack>(rounds);
                return 0;
            }
            if (args[1] == "verem") {
                Run<stacks::VeremAdapter>(rounds);
                return 0;
            }
        }
    } catch (const std::logic_error&) {
        // not a number of rounds: the usage below
    } catch (...) {
        std::cerr << "verem_count: the run failed\n";
        return 1;
    }
    std::cerr << "usage: verem_count floor|verem ROUNDS\n";
    return 2;
}
