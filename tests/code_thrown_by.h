#ifndef CODE_THROWN_BY_H
#define CODE_THROWN_BY_H

#include <gtest/gtest.h>

#include "Verem.h"

// The error code that operation throws; a test failure where it throws none.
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

#endif
