# Counts with callgrind the instructions of a push or pop on each road a
# program built -O2 takes to the stack, and on the checked array in the same
# program, and writes them as JSON; with PYTHON, then has ratios.py print
# them and judge them: it fails where a road that can inline takes more than
# AT_THE_FLOOR times the floor's instructions.
#
#   cmake -D SOURCE_DIR=<source> -D BINARY_DIR=<dir> -D VALGRIND=<valgrind>
#         -D OUTPUT=<file.json> [-D PYTHON=<python3>] [-D GENERATOR=<generator>]
#         [-D MAKE_PROGRAM=<make>] [-D "NESTED_OPTIONS=<-Dx=y;...>"]
#         -P count_instructions.cmake
#
# The project is built and installed below BINARY_DIR, once as a static and
# once as a shared library, the programs of bench/instructions built against
# each install, and callgrind's files kept there too; each build is a Release
# one by GENERATOR (default: Unix Makefiles) with NESTED_OPTIONS (the
# compiler). The environment's flags and settings do not reach them: the
# counts are those of the project's own Release build, and a DESTDIR would
# move the install.
cmake_minimum_required(VERSION 3.25)

if(NOT GENERATOR)
    set(GENERATOR "Unix Makefiles")
endif()
set(build_and_test ${CMAKE_CTEST_COMMAND} --build-and-test)
set(how --build-generator ${GENERATOR} --build-config Release)
if(MAKE_PROGRAM)
    list(APPEND how --build-makeprogram ${MAKE_PROGRAM})
endif()
include(${SOURCE_DIR}/cmake/nested_environment.cmake)
foreach(variable IN LISTS verem_nested_unset ITEMS CXXFLAGS LDFLAGS CPPFLAGS)
    unset(ENV{${variable}})
endforeach()

file(REMOVE "${OUTPUT}")
file(REMOVE_RECURSE "${BINARY_DIR}")
foreach(kind IN ITEMS static shared)
    set(prefix "${BINARY_DIR}/installed-${kind}")
    set(package "${BINARY_DIR}/package-${kind}")
    if(kind STREQUAL "shared")
        set(shared ON)
        set(targets --build-target count-linked)
    else()
        set(shared OFF)
        set(targets "")
    endif()
    execute_process(
        COMMAND ${build_and_test} "${SOURCE_DIR}" "${package}" ${how}
            --build-options ${NESTED_OPTIONS} -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=${shared}
                "-DCMAKE_INSTALL_PREFIX=${prefix}"
            --test-command ${CMAKE_COMMAND} --install "${package}" --config Release
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    if(status EQUAL 0)
        execute_process(
            COMMAND ${build_and_test} "${SOURCE_DIR}/bench/instructions"
                "${BINARY_DIR}/consumer-${kind}" ${how} ${targets}
                --build-options ${NESTED_OPTIONS} "-DCMAKE_PREFIX_PATH=${prefix}"
                    "-DVEREM_SOURCE_DIR=${SOURCE_DIR}" -DCMAKE_CXX_FLAGS_RELEASE=-O2
            OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
    endif()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the ${kind} build failed (${status}):\n${log}")
    endif()
endforeach()

# Each program runs twice, for two numbers of rounds of filling and draining
# a stack: the difference between the two counts is the work of the extra
# rounds alone, and each run prints how many pushes and pops it made. The
# shared road is the linked program built against the shared library.
set(json "{}")
foreach(road IN ITEMS built-in header-only plain-header-only linked shared)
    if(road STREQUAL "shared")
        set(dir "${BINARY_DIR}/consumer-shared")
        set(program count-linked)
    else()
        set(dir "${BINARY_DIR}/consumer-static")
        set(program count-${road})
    endif()
    # Where a single- or a multi-configuration generator puts it.
    file(GLOB program_file "${dir}/${program}" "${dir}/Release/${program}")
    if(NOT program_file)
        message(FATAL_ERROR "no ${program} in ${dir}")
    endif()
    string(JSON json SET "${json}" ${road} "{}")
    foreach(stack IN ITEMS floor verem)
        string(JSON json SET "${json}" ${road} ${stack} "{\"instructions\": [], \"operations\": []}")
        foreach(rounds IN ITEMS 100 200)
            execute_process(
                COMMAND ${VALGRIND} --tool=callgrind
                    "--callgrind-out-file=${BINARY_DIR}/callgrind.${road}.${stack}.${rounds}"
                    ${program_file} ${stack} ${rounds}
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
