# Fails unless every function in a gcovr JSON summary ran.
#
#   cmake -D SUMMARY=<coverage-summary.json> -P check_function_coverage.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${SUMMARY}" summary)
string(JSON covered GET "${summary}" function_covered)
string(JSON total GET "${summary}" function_total)
if(total EQUAL 0 OR NOT covered EQUAL total)
    message(FATAL_ERROR "function coverage: ${covered} of ${total} functions ran")
endif()
