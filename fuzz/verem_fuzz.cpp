// Drives a Verem and a plain reference model side by side and aborts on any
// difference in value, emptiness or error code, or on a stack that changed
// when an operation was rejected.
//
// Input: a little-endian 32-bit capacity, then operations of one byte each,
// taken modulo 4: 0 push (followed by a little-endian 32-bit value), 1 pop,
// 2 peek, 3 emptiness test. Missing trailing bytes read as zero.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "Verem.h"

namespace {

// Capacities above this are taken modulo it: still more than an input of the
// default maximum length can fill, and no run asks for more than 16 KiB.
constexpr int kMaxMeret = 1 << 12;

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

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Sees the stack's members, to compare them with the model.
class ObservedVerem : public Verem {
public:
    using Verem::Verem;

    [[nodiscard]] bool Holds(const std::vector<int>& model, std::size_t capacity) const {
        return _verem.size() == capacity && _teto == static_cast<int>(model.size()) - 1 &&
               std::equal(model.begin(), model.end(), _verem.begin());
    }

    [[nodiscard]] int Teto() const { return _teto; }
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader input(data, size);
    int meret = input.Int32();
    if (meret > kMaxMeret) {
        meret %= kMaxMeret + 1;
    }

    std::optional<ObservedVerem> verem;
    const auto constructed = CodeThrownBy([&] { verem.emplace(meret); });
    if (meret < 0) {
        Check(constructed == Verem::HibasMeret && !verem);
        return 0;
    }
    Check(!constructed);

    const auto capacity = static_cast<std::size_t>(meret);
    std::vector<int> model;
    while (!input.AtEnd()) {
        switch (input.Byte() % 4) {
            case 0: {
                const int elem = input.Int32();
                if (model.size() == capacity) {
                    Check(CodeThrownBy([&] { verem->Verembe(elem); }) == Verem::Megtelt);
                    Check(verem->Holds(model, capacity));
                } else {
                    verem->Verembe(elem);
                    model.push_back(elem);
                }
                break;
            }
            case 1:
                if (model.empty()) {
                    Check(CodeThrownBy([&] { verem->Verembol(); }) == Verem::UresVerem);
                    Check(verem->Holds(model, capacity));
                } else {
                    Check(verem->Verembol() == model.back());
                    model.pop_back();
                }
                break;
            case 2:
                if (model.empty()) {
                    Check(CodeThrownBy([&] { static_cast<void>(verem->Teteje()); }) ==
                          Verem::UresVerem);
                    Check(verem->Holds(model, capacity));
                } else {
                    Check(verem->Teteje() == model.back());
                }
                break;
            default:
                Check(verem->Ures_e() == model.empty());
                break;
        }
        Check(verem->Teto() == static_cast<int>(model.size()) - 1);
    }
    Check(verem->Holds(model, capacity));
    return 0;
}
