# Runs the program as a process and compares what it writes, byte for byte.
#
#   cmake -D PROGRAM=<path> [-D EMULATOR=<cmd>] [-D LINE_END=LF|CRLF]
#         [-D STREAMS=split|merged] [-D ARGS=<a;b;...>] [-D LIBRARY_PATH=<dir>]
#         [-D SAYS=<text>] [-D STDOUT=full|closed] [-D STDERR=full|closed]
#         -P run_program.cmake
#
# LIBRARY_PATH goes to the program as LD_LIBRARY_PATH; SAYS is printed.
# STDOUT and STDERR make a stream unwritable: full sends it to /dev/full,
# closed closes it. The program must then still write the other stream whole
# and exit with 1; otherwise with 0.
#
# The streams go to files: captured into variables, CMake would drop the CR
# of each CR LF pair and every NUL byte.
cmake_minimum_required(VERSION 3.25)

if(LINE_END STREQUAL "CRLF")
    set(eol "\r\n")
else()
    set(eol "\n")
endif()

# The program's output, as the README and the manual page show it.
file(READ ${CMAKE_CURRENT_LIST_DIR}/veremteszt.stdout expected_out)
file(READ ${CMAKE_CURRENT_LIST_DIR}/veremteszt.stderr expected_err)
string(REPLACE "\n" "${eol}" expected_out "${expected_out}")
string(REPLACE "\n" "${eol}" expected_err "${expected_err}")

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
set(command ${EMULATOR} ${PROGRAM} ${ARGS})
set(expected_status 0)
set(streams STDOUT STDERR)
set(descriptors 1 2)
foreach(stream fd IN ZIP_LISTS streams descriptors)
    if(${stream} STREQUAL "full")
        set(file_of_${stream} /dev/full)
    elseif(${stream} STREQUAL "closed")
        # Closed by a shell that becomes the program: closed any earlier, the
        # descriptor would go to the next file or pipe that cmake opens.
        set(command sh -c "exec \"$@\" ${fd}>&-" sh ${command})
    elseif(${stream})
        message(FATAL_ERROR "${stream} is ${${stream}}; it takes full or closed")
    endif()
    if(${stream})
        set(expected_status 1)
    endif()
endforeach()
if(NOT DEFINED file_of_STDOUT)
    set(file_of_STDOUT "${out_file}")
endif()
if(NOT DEFINED file_of_STDERR)
    set(file_of_STDERR "${err_file}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${command}
    OUTPUT_FILE "${file_of_STDOUT}" ERROR_FILE "${file_of_STDERR}" RESULT_VARIABLE status)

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

if(NOT STDOUT)
    expect_bytes("standard output" "${out_file}" "${expected_out}")
endif()
if(NOT STREAMS STREQUAL "merged" AND NOT STDERR)
    expect_bytes("standard error" "${err_file}" "${expected_err}")
endif()
file(REMOVE "${out_file}" "${err_file}")
if(NOT status STREQUAL expected_status)
    message(SEND_ERROR "exit status: expected ${expected_status}, got ${status}")
endif()
