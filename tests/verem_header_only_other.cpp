// The header-only test's second translation unit.
#include "verem_header_only_test.h"

StackOperations OperationsOfTheOtherUnit() {
    return {"OtherUnit",
            [](int meret) { return Verem(meret); },
            [](Verem& verem, int elem) { verem.Verembe(elem); },
            [](Verem& verem) { return verem.Verembol(); },
            [](const Verem& verem) { return verem.Teteje(); },
            [](const Verem& verem) { return verem.Ures_e(); }};
}
