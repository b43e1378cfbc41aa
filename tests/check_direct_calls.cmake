# Fails where a shared ELF library reaches a function it defines itself
# through a dynamic relocation: a call through the PLT (or the GOT), which
# another object could take over, and which costs an indirect jump.
#
#   cmake -D OBJDUMP=<objdump> -D LIBRARY=<library> -P check_direct_calls.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -T ${LIBRARY}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${OBJDUMP} -R ${LIBRARY}
    OUTPUT_VARIABLE relocations COMMAND_ERROR_IS_FATAL ANY)

# Its own functions: the global, not weak ("g"), function symbols ("F") of
# its dynamic symbol table defined in one of its sections, not in *UND*. A
# weak one, such as a template instantiated in an unoptimised build, must
# stay replaceable: the program keeps one definition of it. The name is the
# last field.
string(REPLACE "\n" ";" symbols "${symbols}")
set(functions "")
foreach(line IN LISTS symbols)
    if(line MATCHES "^[0-9a-f]+ g....[ D]F ([^\t ]+)\t.* ([^ ]+)$"
       AND NOT CMAKE_MATCH_1 STREQUAL "*UND*")
        list(APPEND functions "${CMAKE_MATCH_2}")
    endif()
endforeach()
if(NOT functions)
    message(FATAL_ERROR "${OBJDUMP} -T found no function defined in ${LIBRARY}")
endif()

# Each relocation names its symbol, then its version after @ and an addend.
string(REPLACE "\n" ";" relocations "${relocations}")
set(indirect "")
foreach(line IN LISTS relocations)
    if(line MATCHES "^[0-9a-f]+ +([A-Za-z0-9_]+) +([^@+ ]+)"
       AND CMAKE_MATCH_2 IN_LIST functions)
        list(APPEND indirect "${CMAKE_MATCH_2} (${CMAKE_MATCH_1})")
    endif()
endforeach()
if(indirect)
    list(JOIN indirect "\n  " indirect)
    message(FATAL_ERROR "${LIBRARY} calls its own functions through a dynamic "
        "relocation:\n  ${indirect}")
endif()
list(LENGTH functions count)
message(STATUS "No dynamic relocation of ${LIBRARY} names one of its ${count} functions")
