# Fails where a program linked with the shared ELF library holds a
# definition of its own of one of the library's member functions of Verem:
# the linker binds the program's calls to that copy, never to the library,
# so a newer library would not reach them. Fails too where the program takes
# no such function from the library, where the check would prove nothing.
#
#   cmake -D NM=<nm> -D PROGRAM=<program> -D LIBRARY=<library> -P check_calls_reach_library.cmake
cmake_minimum_required(VERSION 3.25)

# Sets <out> to the names nm prints given <options> for <file>, of the
# symbols whose type letter matches <types>, without a version after @.
function(symbols_of file types out)
    execute_process(COMMAND ${NM} ${ARGN} ${file}
        OUTPUT_VARIABLE lines COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" lines "${lines}")
    set(names "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[0-9a-f ]* (${types}) ([^@ ]+)")
            list(APPEND names "${CMAKE_MATCH_2}")
        endif()
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The library's own member functions of the class: strong ("T") text symbols
# of its dynamic symbol table, not the weak copies of templates.
symbols_of(${LIBRARY} "T" exported -D --defined-only)
list(FILTER exported INCLUDE REGEX "^_ZNK?5Verem")
if(NOT exported)
    message(FATAL_ERROR "${NM} -D found no member function of Verem defined in ${LIBRARY}")
endif()
symbols_of(${PROGRAM} "[A-Za-z]" defined --defined-only)
symbols_of(${PROGRAM} "U" taken --undefined-only)

set(own "")
set(from_library "")
foreach(function IN LISTS exported)
    if(function IN_LIST defined)
        list(APPEND own ${function})
    elseif(function IN_LIST taken)
        list(APPEND from_library ${function})
    endif()
endforeach()
if(own)
    list(JOIN own "\n  " own)
    message(FATAL_ERROR "${PROGRAM} defines functions of ${LIBRARY} itself, and calls its "
        "own copies:\n  ${own}")
endif()
if(NOT from_library)
    message(FATAL_ERROR "${PROGRAM} takes no member function of Verem from ${LIBRARY}")
endif()
list(LENGTH from_library count)
message(STATUS "${PROGRAM} defines none of the library's functions and takes ${count} of them from it")
