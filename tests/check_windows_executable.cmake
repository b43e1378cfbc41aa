# Checks that PROGRAM is a Windows console executable for its architecture
# that imports only DLLs every Windows has.
#
#   cmake -D OBJDUMP=<objdump> -D PROGRAM=<exe> -D POINTER_SIZE=4|8 -P ...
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

set(system_dlls kernel32.dll msvcrt.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
    message(SEND_ERROR "no imports found")
endif()
foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST system_dlls)
        message(SEND_ERROR "imports ${dll}, which Windows does not provide")
    endif()
endforeach()
