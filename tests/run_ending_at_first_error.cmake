# Runs the program, which must end at the first error the stack throws, with
# abort's exit status 3: standard error then holds the report's first line,
# and no error's message.
#
#   cmake -D PROGRAM=<path> [-D EMULATOR=<cmd>] -P run_ending_at_first_error.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${EMULATOR} ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "exit status ${status}, standard error:\n${err}")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/veremteszt.stderr report)
list(GET report 0 first_line)
list(SUBLIST report 1 -1 messages)
if(NOT status EQUAL 3)
    message(FATAL_ERROR "the program should end with exit status 3, not ${status}")
endif()
if(NOT err MATCHES "^${first_line}")
    message(FATAL_ERROR "the program should write \"${first_line}\" first")
endif()
foreach(message IN LISTS messages)
    string(FIND "${err}" "${message}" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "the program should end before it writes \"${message}\"")
    endif()
endforeach()
