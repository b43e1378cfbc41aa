// Prints the version of the stack's header, as a program reads it.
#include <iostream>

#include "Verem.h"

int main() {
    std::cout << VEREM_VERSION_MAJOR << '.' << VEREM_VERSION_MINOR << '.' << VEREM_VERSION_PATCH
              << '\n';
    return 0;
}
