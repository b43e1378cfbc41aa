#ifndef VEREM_H
#define VEREM_H

#include <cstdint>
#include <vector>

// A last-in, first-out stack of integers whose capacity is fixed when it is
// made. Misuse is reported by throwing a bare Verem::Hiba value; the class
// itself never writes to a stream.
class Verem {
public:
    enum Hiba : std::int32_t {
        UresVerem = 0,   // pop or peek on an empty stack
        HibasMeret = 1,  // negative capacity requested
        Megtelt = 2      // push onto a full stack
    };

    Verem();                    // capacity 10
    explicit Verem(int meret);  // throws HibasMeret if meret < 0

    [[nodiscard]] bool Ures_e() const;
    void Verembe(int elem);            // throws Megtelt when full
    int Verembol();                    // throws UresVerem when empty
    [[nodiscard]] int Teteje() const;  // throws UresVerem when empty

protected:
    std::vector<std::int32_t> _verem;  // its length is the capacity
    std::int32_t _teto;                // index of the top element, -1 if empty
};

#endif
