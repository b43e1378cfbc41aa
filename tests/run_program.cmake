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

# Takes the line of <hex> (a stream's bytes, in hex) that starts at <index>,
# and sets <index> to the next one's start. Sets <hex_out> to its bytes, ""
# past the stream's end, and <text_out> to its text, with its line end:
# printable ASCII as it is, and escaped (\n, \r, \t, \\, \xNN) every other
# byte and the spaces that end the line.
function(take_line hex index hex_out text_out)
    set(start ${${index}})
    string(LENGTH "${hex}" length)
    set(at ${start})
    set(text "")
    set(spaces "")
    while(at LESS length)
        string(SUBSTRING "${hex}" ${at} 2 byte)
        math(EXPR at "${at} + 2")
        math(EXPR code "0x${byte}")
        if(byte STREQUAL "20")
            # Held back until a byte shows that the line goes on.
            string(APPEND spaces " ")
            continue()
        elseif(byte STREQUAL "0a")
            break()
        endif()
        string(APPEND text "${spaces}")
        set(spaces "")
        if(byte STREQUAL "0d")
            string(APPEND text "\\r")
        elseif(byte STREQUAL "09")
            string(APPEND text "\\t")
        elseif(byte STREQUAL "5c")
            string(APPEND text "\\\\")
        elseif(code GREATER 32 AND code LESS 127)
            string(ASCII ${code} char)
            string(APPEND text "${char}")
        else()
            string(APPEND text "\\x${byte}")
        endif()
    endwhile()
    string(REPLACE " " "\\x20" spaces "${spaces}")
    string(APPEND text "${spaces}")
    if(byte STREQUAL "0a")
        string(APPEND text "\\n")
    elseif(at EQUAL start)
        set(text "(the stream ends)")
    endif()
    math(EXPR size "${at} - ${start}")
    string(SUBSTRING "${hex}" ${start} ${size} line_hex)
    set(${index} ${at} PARENT_SCOPE)
    set(${hex_out} "${line_hex}" PARENT_SCOPE)
    set(${text_out} "${text}" PARENT_SCOPE)
endfunction()

# Compares a stream's file with the bytes expected; where they differ, shows
# the first line that differs, expected and actual.
function(expect_bytes stream file expected)
    file(READ "${file}" actual_hex HEX)
    string(HEX "${expected}" expected_hex)
    file(REMOVE "${file}")
    if(actual_hex STREQUAL expected_hex)
        return()
    endif()
    set(number 0)
    set(expected_at 0)
    set(actual_at 0)
    set(expected_line "")
    set(actual_line "")
    while(expected_line STREQUAL actual_line)
        math(EXPR number "${number} + 1")
        take_line("${expected_hex}" expected_at expected_line expected_text)
        take_line("${actual_hex}" actual_at actual_line actual_text)
    endwhile()
    message(SEND_ERROR "${stream} differs at line ${number}:\n"
        "   expected: ${expected_text}\n   actual:   ${actual_text}")
endfunction()

if(STREAMS STREQUAL "merged")
    set(out_name "standard output and error, merged,")
else()
    set(out_name "standard output")
endif()
if(NOT STDOUT)
    expect_bytes("${out_name}" "${out_file}" "${expected_out}")
endif()
if(NOT STREAMS STREQUAL "merged" AND NOT STDERR)
    expect_bytes("standard error" "${err_file}" "${expected_err}")
endif()
file(REMOVE "${out_file}" "${err_file}")
if(NOT status STREQUAL expected_status)
    message(SEND_ERROR "exit status: expected ${expected_status}, got ${status}")
endif()
