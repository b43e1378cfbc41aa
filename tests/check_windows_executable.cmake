# Checks that PROGRAM is a Windows console executable for its architecture,
# loaded at a random address (with all 64 bits of it on x86-64) and with its
# data not executable, whose header asks for the Windows version the programs
# claim, that imports only DLLs every such Windows has, and the project's own,
# and from Windows' own DLLs only the functions listed in windows_imports.txt.
#
#   cmake -D OBJDUMP=<objdump> -D PROGRAM=<exe> -D POINTER_SIZE=4|8
#         -D WINDOWS_VERSION=<major.minor> [-D OWN_DLLS=<name;...>] -P ...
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

# An older Windows refuses the program at once, rather than failing on a
# missing function once it runs.
string(REPLACE "." ";" version "${WINDOWS_VERSION}")
set(parts Major Minor)
foreach(kind IN ITEMS OSystem Subsystem)
    foreach(part expected IN ZIP_LISTS parts version)
        set(name ${part}${kind}Version)
        if(NOT headers MATCHES "\n${name}[ \t]+${expected}\n")
            string(REGEX MATCH "\n${name}[^\n]*" actual "${headers}")
            message(SEND_ERROR "${name} is not ${expected}:${actual}")
        endif()
    endforeach()
endforeach()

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

# Each DLL's table: its name, a heading, then one line per function.
set(own_dlls ${OWN_DLLS})
list(TRANSFORM own_dlls TOLOWER)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/windows_imports.txt known REGEX "^[^#]")
string(REGEX MATCHALL "DLL Name: [^\n]+\n[^\n]*\n(\t[0-9a-f]+[ \t]+[0-9]+[ \t]+[^\n]+\n)*"
    tables "${headers}")
foreach(table IN LISTS tables)
    string(REGEX MATCH "DLL Name: ([^\n]+)" _ "${table}")
    string(TOLOWER "${CMAKE_MATCH_1}" dll)
    if(NOT dll IN_LIST own_dlls)
        string(REGEX MATCHALL "\t[0-9a-f]+[ \t]+[0-9]+[ \t]+[^\n]+" functions "${table}")
        foreach(function IN LISTS functions)
            string(REGEX REPLACE ".*[ \t]" "" function "${function}")
            if(NOT "${dll} ${function}" IN_LIST known)
                message(SEND_ERROR "imports ${function} from ${dll}, which windows_imports.txt "
                    "does not list as present since Windows ${WINDOWS_VERSION}")
            endif()
        endforeach()
    endif()
endforeach()
