# Counts with callgrind the instructions of a push or pop on each road a
# program built -O2, without link-time optimisation, takes to the stack, and
# on the checked array in the same program, and writes them as JSON.
#
#   cmake -D SOURCE_DIR=<source> -D BINARY_DIR=<dir> -D VALGRIND=<valgrind>
#         -D OUTPUT=<file.json> [settings: see tests/roads/nested.cmake]
#         -P count_instructions.cmake
#
# The project is built and installed below BINARY_DIR, the programs of
# bench/instructions built against that install, and callgrind's files kept
# there too.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/tests/roads/nested.cmake)

set(prefix "${BINARY_DIR}/installed")
file(REMOVE_RECURSE "${prefix}")
verem_nested_build(SOURCE "${SOURCE_DIR}" BINARY "${BINARY_DIR}/package" CONFIG Release
    OPTIONS -DBUILD_TESTING=OFF "-DCMAKE_INSTALL_PREFIX=${prefix}" INSTALL)
set(consumer "${BINARY_DIR}/consumer")
verem_nested_build(SOURCE "${SOURCE_DIR}/bench/instructions" BINARY "${consumer}" CONFIG Release
    OPTIONS "-DCMAKE_PREFIX_PATH=${prefix}" "-DVEREM_SOURCE_DIR=${SOURCE_DIR}"
        -DCMAKE_CXX_FLAGS_RELEASE=-O2)

# Each program runs twice, for two numbers of rounds of filling and draining
# a stack: the difference between the two counts is the work of the extra
# rounds alone, and each run prints how many pushes and pops it made.
set(json "{}")
foreach(road IN ITEMS linked header-only plain-header-only)
    verem_built_program("${consumer}" count-${road} Release program)
    string(JSON json SET "${json}" ${road} "{}")
    foreach(stack IN ITEMS floor verem)
        string(JSON json SET "${json}" ${road} ${stack} "{\"instructions\": [], \"operations\": []}")
        foreach(rounds IN ITEMS 100 200)
            execute_process(
                COMMAND ${VALGRIND} --tool=callgrind
                    "--callgrind-out-file=${BINARY_DIR}/callgrind.${road}.${stack}.${rounds}"
                    ${program} ${stack} ${rounds}
                RESULT_VARIABLE status OUTPUT_VARIABLE operations ERROR_VARIABLE log
                OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(NOT status EQUAL 0 OR NOT log MATCHES "Collected : ([0-9]+)")
                message(FATAL_ERROR "callgrind on ${program} ${stack} ${rounds} (${status}):\n${log}")
            endif()
            set(instructions ${CMAKE_MATCH_1})
            string(JSON next LENGTH "${json}" ${road} ${stack} instructions)
            string(JSON json SET "${json}" ${road} ${stack} instructions ${next} ${instructions})
            string(JSON json SET "${json}" ${road} ${stack} operations ${next} ${operations})
        endforeach()
    endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${json}\n")
message(STATUS "Instruction counts: ${OUTPUT}")
