// Drives up to three Verem stacks and a plain reference model of each side by
// side, and aborts on any difference in value, emptiness, error code, capacity
// or contents. Every stack is compared with its model after each operation.
//
// Input: a little-endian 32-bit capacity for the first stack, then operations
// of one byte each. The low four bits, taken modulo 10, pick the operation;
// bits 4-5 and 6-7, each taken modulo 3, pick the stacks a and b:
//   0 push onto a (followed by a little-endian 32-bit value), 1 pop a,
//   2 peek a, 3 the questions to a (empty, full, count, capacity),
//   4 make a new stack in a: with Verem() where b is a, else with the
//   32-bit capacity that follows,
//   5 copy-construct b from a, 6 move-construct b from a (b is taken as the
//   stack after a when both name the same),
//   7 copy-assign a to b, 8 move-assign a to b, 9 swap a and b.
// An operation on a missing stack is skipped. Missing trailing bytes read as
// zero.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "Verem.h"

namespace {

// Capacities above this are taken modulo it: still more than an input of the
// default maximum length can fill, and no run asks for more than 48 KiB.
constexpr int kMaxMeret = 1 << 12;
constexpr std::size_t kStacks = 3;
constexpr std::size_t kAlapMeret = 10;  // the capacity Verem() gives

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    [[nodiscard]] bool AtEnd() const { return pos_ == size_; }

    std::uint8_t Byte() {
        // libFuzzer hands over a raw buffer and its length.
        return AtEnd() ? 0
                       : data_[pos_++];  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    }

    std::int32_t Int32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= static_cast<std::uint32_t>(Byte()) << shift;
        }
        return static_cast<std::int32_t>(value);
    }

    int Meret() {
        const int meret = Int32();
        return meret > kMaxMeret ? meret % (kMaxMeret + 1) : meret;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// What a stack must hold; a moved-from stack holds nothing in no room.
struct Model {
    std::size_t capacity = 0;
    std::vector<int> elements;

    [[nodiscard]] bool Full() const { return elements.size() == capacity; }
};

// Sees the stack's members, to compare them with the model.
class ObservedVerem : public Verem {
public:
    using Verem::Verem;

    [[nodiscard]] bool Holds(const Model& model) const {
        return _verem.size() == model.capacity &&
               _teto == static_cast<int>(model.elements.size()) - 1 &&
               std::equal(model.elements.begin(), model.elements.end(), _verem.begin());
    }
};

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

template <typename Operation>
std::optional<Verem::Hiba> CodeThrownBy(Operation operation) {
    try {
        operation();
    } catch (Verem::Hiba err) {
        return err;
    }
    return std::nullopt;
}

class Stacks {
public:
    // A negative capacity must be refused with HibasMeret and leave no stack.
    void Make(std::size_t a, int meret) {
        Slot& slot = slots_.at(a);
        const auto thrown = CodeThrownBy([&] { slot.verem.emplace(meret); });
        if (meret < 0) {
            Check(thrown == Verem::HibasMeret && !slot.verem);
        } else {
            Check(!thrown);
            slot.model = {static_cast<std::size_t>(meret), {}};
        }
    }

    void MakeDefault(std::size_t a) {
        Slot& slot = slots_.at(a);
        slot.verem.emplace();
        slot.model = {kAlapMeret, {}};
    }

    void Apply(std::uint8_t operation, Reader& input) {
        const std::size_t a = ((operation >> 4U) & 3U) % kStacks;
        std::size_t b = (operation >> 6U) % kStacks;
        const unsigned kind = (operation & 0x0FU) % 10;
        if (kind == 4) {
            if (b == a) {
                MakeDefault(a);
            } else {
                Make(a, input.Meret());
            }
            return;
        }
        if (kind == 5 || kind == 6) {
            if (b == a) {
                b = (a + 1) % kStacks;
            }
        } else if (kind >= 7 && !slots_.at(b).verem) {
            return;
        }
        Slot& source = slots_.at(a);
        Slot& target = slots_.at(b);
        if (!source.verem) {
            if (kind == 0) {
                input.Int32();  // the value belongs to the skipped push
            }
            return;
        }
        ObservedVerem& verem = *source.verem;
        Model& model = source.model;
        switch (kind) {
            case 0: {
                const int elem = input.Int32();
                if (model.Full()) {
                    Check(CodeThrownBy([&] { verem.Verembe(elem); }) == Verem::Megtelt);
                } else {
                    verem.Verembe(elem);
                    model.elements.push_back(elem);
                }
                break;
            }
            case 1:
                if (model.elements.empty()) {
                    Check(CodeThrownBy([&] { verem.Verembol(); }) == Verem::UresVerem);
                } else {
                    Check(verem.Verembol() == model.elements.back());
                    model.elements.pop_back();
                }
                break;
            case 2:
                if (model.elements.empty()) {
                    Check(CodeThrownBy([&] { static_cast<void>(verem.Teteje()); }) ==
                          Verem::UresVerem);
                } else {
                    Check(verem.Teteje() == model.elements.back());
                }
                break;
            case 3:
                Check(verem.Ures_e() == model.elements.empty());
                Check(verem.Tele_e() == model.Full());
                Check(verem.Elemszam() == static_cast<int>(model.elements.size()));
                Check(verem.Meret() == static_cast<int>(model.capacity));
                break;
            case 5:
                target.verem.emplace(verem);
                target.model = model;
                break;
            case 6:
                target.verem.emplace(std::move(verem));
                target.model = std::exchange(model, Model{});
                break;
            case 7:
                *target.verem = verem;
                target.model = model;
                break;
            case 8:
                *target.verem = std::move(verem);
                if (a != b) {
                    target.model = std::exchange(model, Model{});
                }
                break;
            default:
                std::swap(*target.verem, verem);
                std::swap(target.model, model);
                break;
        }
    }

    void CheckAll() const {
        for (const Slot& slot : slots_) {
            Check(!slot.verem || slot.verem->Holds(slot.model));
        }
    }

private:
    struct Slot {
        std::optional<ObservedVerem> verem;
        Model model;
    };
    std::array<Slot, kStacks> slots_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader input(data, size);
    Stacks stacks;
    stacks.Make(0, input.Meret());
    while (!input.AtEnd()) {
        stacks.Apply(input.Byte(), input);
        stacks.CheckAll();
    }
    return 0;
}
