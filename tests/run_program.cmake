# Runs the program as a process and compares what it writes, byte for byte.
#
#   cmake -D PROGRAM=<path> [-D EMULATOR=<cmd>] [-D LINE_END=LF|CRLF]
#         [-D STREAMS=split|merged] [-D ARGS=<a;b;...>] [-D LIBRARY_PATH=<dir>]
#         [-D SAYS=<text>] -P run_program.cmake
#
# LIBRARY_PATH goes to the program as LD_LIBRARY_PATH; SAYS is printed.
#
# The streams go to files: captured into variables, CMake would drop the CR
# of each CR LF pair and every NUL byte.
cmake_minimum_required(VERSION 3.25)

if(LINE_END STREQUAL "CRLF")
    set(eol "\r\n")
else()
    set(eol "\n")
endif()

set(expected_out "Pelvanosz${eol}")
string(CONCAT expected_err
    "Kivetel dobas teszt${eol}"
    "a verem merete nem lehet negativ${eol}"
    "Ures verembol nem lehet kiveni elemet${eol}"
    "A verem megtelt${eol}")

string(RANDOM LENGTH 12 run)
set(out_file "${CMAKE_CURRENT_BINARY_DIR}/veremteszt-${run}.out")
set(err_file "${CMAKE_CURRENT_BINARY_DIR}/veremteszt-${run}.err")
if(STREAMS STREQUAL "merged")
    # One file for both streams: the flushed title must come first.
    set(err_file "${out_file}")
    string(APPEND expected_out "${expected_err}")
endif()

if(SAYS)
    message(STATUS "${SAYS}")
endif()
set(env "")
if(LIBRARY_PATH)
    set(env "LD_LIBRARY_PATH=${LIBRARY_PATH}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${EMULATOR} ${PROGRAM} ${ARGS}
    OUTPUT_FILE "${out_file}" ERROR_FILE "${err_file}" RESULT_VARIABLE status)

function(expect_bytes stream file expected)
    file(READ "${file}" actual_hex HEX)
    string(HEX "${expected}" expected_hex)
    if(NOT actual_hex STREQUAL expected_hex)
        file(READ "${file}" actual)
        message(SEND_ERROR "${stream} differs\n"
            "expected: [${expected}]\nactual:   [${actual}]\n"
            "expected hex: ${expected_hex}\nactual hex:   ${actual_hex}")
    endif()
    file(REMOVE "${file}")
endfunction()

expect_bytes("standard output" "${out_file}" "${expected_out}")
if(NOT STREAMS STREQUAL "merged")
    expect_bytes("standard error" "${err_file}" "${expected_err}")
endif()
if(NOT status STREQUAL "0")
    message(SEND_ERROR "exit status: expected 0, got ${status}")
endif()
