# Counts with callgrind the instructions of a push or pop on each road a
# program built -O2 takes to the stack, and on the checked array in the same
# program, and writes them as JSON; with PYTHON, then has ratios.py print
# them and judge them: it fails where a road that can inline takes more than
# AT_THE_FLOOR times the floor's instructions.
#
#   cmake -D SOURCE_DIR=<source> -D BINARY_DIR=<dir> -D VALGRIND=<valgrind>
#         -D OUTPUT=<file.json> [-D PYTHON=<python3>]
#         [settings: see tests/roads/nested.cmake] -P count_instructions.cmake
#
# The project is built and installed below BINARY_DIR, once as a static and
# once as a shared library, the programs of bench/instructions built against
# each install, and callgrind's files kept there too.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/tests/roads/nested.cmake)

file(REMOVE "${OUTPUT}")
foreach(kind IN ITEMS static shared)
    set(prefix "${BINARY_DIR}/installed-${kind}")
    file(REMOVE_RECURSE "${prefix}")
    if(kind STREQUAL "shared")
        set(shared ON)
        set(targets TARGET count-linked)
    else()
        set(shared OFF)
        set(targets "")
    endif()
    verem_nested_build(SOURCE "${SOURCE_DIR}" BINARY "${BINARY_DIR}/package-${kind}"
        CONFIG Release INSTALL OPTIONS -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=${shared}
            "-DCMAKE_INSTALL_PREFIX=${prefix}")
    verem_nested_build(SOURCE "${SOURCE_DIR}/bench/instructions"
        BINARY "${BINARY_DIR}/consumer-${kind}" CONFIG Release ${targets}
        OPTIONS "-DCMAKE_PREFIX_PATH=${prefix}" "-DVEREM_SOURCE_DIR=${SOURCE_DIR}"
            -DCMAKE_CXX_FLAGS_RELEASE=-O2)
endforeach()

# Each program runs twice, for two numbers of rounds of filling and draining
# a stack: the difference between the two counts is the work of the extra
# rounds alone, and each run prints how many pushes and pops it made. The
# shared road is the linked program built against the shared library.
set(json "{}")
foreach(road IN ITEMS built-in header-only plain-header-only linked shared)
    if(road STREQUAL "shared")
        verem_built_program("${BINARY_DIR}/consumer-shared" count-linked Release program)
    else()
        verem_built_program("${BINARY_DIR}/consumer-static" count-${road} Release program)
    endif()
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

if(PYTHON)
    execute_process(
        COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/ratios.py --instructions "${OUTPUT}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "ratios.py failed (${status}): see above")
    endif()
endif()
