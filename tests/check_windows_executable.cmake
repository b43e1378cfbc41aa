# Checks that PROGRAM is a Windows console executable for its architecture,
# loaded at a random address (with all 64 bits of it on x86-64) and with its
# data not executable, that imports only DLLs every Windows has, and the
# project's own.
#
#   cmake -D OBJDUMP=<objdump> -D PROGRAM=<exe> -D POINTER_SIZE=4|8
#         [-D OWN_DLLS=<name;...>] -P ...
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM}
    OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()

if(POINTER_SIZE EQUAL 4)
    set(format "pei-i386")  # PE32
else()
    set(format "pei-x86-64")  # PE32+
endif()
if(NOT headers MATCHES "file format ${format}\n")
    message(SEND_ERROR "not a ${format} executable")
endif()
if(NOT headers MATCHES "Subsystem[ \t]+0*3[ \t]+\\(Windows CUI\\)")
    message(SEND_ERROR "not a console program")
endif()

set(characteristics DYNAMIC_BASE NX_COMPAT)
if(POINTER_SIZE EQUAL 8)
    list(APPEND characteristics HIGH_ENTROPY_VA)
endif()
string(REGEX MATCH "DllCharacteristics[^\n]*\n(\t+[A-Z_]+\n)*" flags "${headers}")
foreach(flag IN LISTS characteristics)
    if(NOT flags MATCHES "\t${flag}\n")
        message(SEND_ERROR "DllCharacteristics lack ${flag}")
    endif()
endforeach()

set(allowed_dlls kernel32.dll msvcrt.dll ${OWN_DLLS})
list(TRANSFORM allowed_dlls TOLOWER)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
    message(SEND_ERROR "no imports found")
endif()
foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST allowed_dlls)
        message(SEND_ERROR "imports ${dll}, which neither Windows nor this project provides")
    endif()
endforeach()
