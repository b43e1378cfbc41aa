# Runs the program as a process and compares what it writes, byte for byte.
#
#   cmake -D PROGRAM=<path> [-D EMULATOR=<cmd>] [-D LINE_END=LF|CRLF]
#         [-D STREAMS=split|merged] [-D ARGS=<a;b;...>] -P run_program.cmake

if(LINE_END STREQUAL "CRLF")
    set(eol "\r\n")
else()
    set(eol "\n")
endif()

set(expected_out "Pelvanosz${eol}")
set(expected_err
    "Kivetel dobas teszt${eol}"
    "a verem merete nem lehet negativ${eol}"
    "Ures verembol nem lehet kiveni elemet${eol}"
    "A verem megtelt${eol}")
string(CONCAT expected_err ${expected_err})

if(STREAMS STREQUAL "merged")
    # One pipe for both streams: the flushed title must come first.
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
    set(expected_out "${expected_out}${expected_err}")
    set(expected_err "")
    set(err "")
else()
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
endif()

function(expect_bytes stream actual expected)
    if(NOT actual STREQUAL expected)
        string(HEX "${actual}" actual_hex)
        string(HEX "${expected}" expected_hex)
        message(SEND_ERROR "${stream} differs\n"
            "expected: [${expected}]\nactual:   [${actual}]\n"
            "expected hex: ${expected_hex}\nactual hex:   ${actual_hex}")
    endif()
endfunction()

expect_bytes("standard output" "${out}" "${expected_out}")
expect_bytes("standard error" "${err}" "${expected_err}")
if(NOT status STREQUAL "0")
    message(SEND_ERROR "exit status: expected 0, got ${status}")
endif()
