# Builds every C++ and CMake example of README.md as it stands, and runs it.
#
#   cmake -D README=<README.md> -D SOURCE_DIR=<source tree> -D BINARY_DIR=<dir>
#         -D CXX=<compiler> [-D "FLAGS=<flag;...>"] -D LIBRARY=<built library file>
#         -D "DEFINES=<NAME;...>" [-D "OPTIONS=<flag;...>"] -D PREFIX=<installed prefix>
#         [-D PREFIX_VARIABLE=<variable>] [-D GENERATOR=<generator> [-D MAKE_PROGRAM=<make>]]
#         [-D "NESTED_OPTIONS=<-Dx=y;...>"] [-D "EMULATOR=<command;...>"] -P check_readme.cmake
#
# A ```cpp block that holds "int main(" is a whole program; any other is the
# body of main(), after #include <utility> and #include "Verem.h". Each is
# compiled with the user's FLAGS and the library's DEFINES and OPTIONS (its
# usage requirements) against LIBRARY with warnings as errors, run, and must
# exit with 0. A ```cmake block is a consumer's CMakeLists.txt: it gets the
# first whole program as main.cpp and this source tree as third_party/verem, is
# configured with PREFIX in PREFIX_VARIABLE (default CMAKE_PREFIX_PATH) and
# NESTED_OPTIONS (the compiler or toolchain file) by ctest --build-and-test
# with GENERATOR (default: Unix Makefiles, CMake's own), built, and its
# program app run. Programs run under EMULATOR; a Windows program finds the
# DLLs it needs beside it, and a Linux one the shared library through
# LD_LIBRARY_PATH. An ```output block after a ```cpp block is what that
# example must print; the app of every ```cmake block, which is the first
# whole program, must print that program's. A ```stdout and a ```stderr block must be
# the program's output as its tests expect it (tests/veremteszt.stdout and
# .stderr). Other blocks are left alone.
cmake_minimum_required(VERSION 3.18...3.31)

if(NOT GENERATOR)
    set(GENERATOR "Unix Makefiles")
endif()
set(make_program "")
if(MAKE_PROGRAM)
    set(make_program --build-makeprogram "${MAKE_PROGRAM}")
endif()

# Runs <program> and sets <status> to its exit status, <output> to what it
# wrote, with the shared libraries in the folders <lib_dirs>.
function(run_example program lib_dirs output status)
    set(env "")
    if(program MATCHES "\\.exe$")
        get_filename_component(program_dir "${program}" DIRECTORY)
        foreach(dir IN LISTS lib_dirs)
            file(GLOB dlls "${dir}/*.dll")
            if(dlls)
                file(COPY ${dlls} DESTINATION "${program_dir}")
            endif()
        endforeach()
    elseif(lib_dirs)
        string(REPLACE ";" ":" path "${lib_dirs}")
        set(env "LD_LIBRARY_PATH=${path}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${EMULATOR} "${program}"
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE result)
    set(${output} "${out}" PARENT_SCOPE)
    set(${status} "${result}" PARENT_SCOPE)
endfunction()

include(${SOURCE_DIR}/cmake/lines.cmake)
verem_read_text("${README}" readme)
set(blocks "")
set(kind "")
set(last_cpp "")
set(number 0)
while(NOT readme STREQUAL "")
    verem_take_line(readme line)
    math(EXPR number "${number} + 1")
    if(kind STREQUAL "")
        if(line MATCHES "^```(cpp|cmake|stdout|stderr|output)$")
            set(kind "${CMAKE_MATCH_1}")
            set(start ${number})
            set(text "")
        elseif(line MATCHES "^```.")
            set(kind other)
        endif()
    elseif(line STREQUAL "```")
        if(kind STREQUAL "output" AND last_cpp)
            set(expected_${last_cpp} "${text}")
        elseif(kind STREQUAL "output")
            message(FATAL_ERROR "README.md line ${start}: an output block with no cpp block before it")
        elseif(NOT kind STREQUAL "other")
            list(APPEND blocks "${kind}-${start}")
            set(text_${kind}-${start} "${text}")
            if(kind STREQUAL "cpp")
                set(last_cpp "${kind}-${start}")
            endif()
        endif()
        set(kind "")
    else()
        string(APPEND text "${line}\n")
    endif()
endwhile()
if(NOT kind STREQUAL "")
    message(FATAL_ERROR "README.md ends inside a fenced block")
endif()

set(failures 0)
# The program's output, wherever the README shows it, is what its tests
# expect.
foreach(stream IN ITEMS stdout stderr)
    file(READ "${SOURCE_DIR}/tests/veremteszt.${stream}" expected)
    set(shown OFF)
    foreach(block IN LISTS blocks)
        if(block MATCHES "^${stream}-([0-9]+)$")
            set(shown ON)
            list(REMOVE_ITEM blocks ${block})
            if(NOT text_${block} STREQUAL expected)
                message(SEND_ERROR "README.md line ${CMAKE_MATCH_1}: the ```${stream} block is "
                    "not tests/veremteszt.${stream}:\n${text_${block}}")
                math(EXPR failures "${failures} + 1")
            endif()
        endif()
    endforeach()
    if(NOT shown)
        message(SEND_ERROR "README.md shows no ```${stream} block of the program's output")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

set(whole_program "")
foreach(block IN LISTS blocks)
    if(block MATCHES "^cpp-[0-9]" AND text_${block} MATCHES "int main\\(")
        set(whole_program "${text_${block}}")
        set(whole_program_block ${block})
        break()
    endif()
endforeach()
if(NOT whole_program)
    message(FATAL_ERROR "README.md has no whole C++ program to build the CMake examples with")
endif()

if(NOT PREFIX_VARIABLE)
    set(PREFIX_VARIABLE CMAKE_PREFIX_PATH)
endif()
file(REMOVE_RECURSE "${BINARY_DIR}")
get_filename_component(library_dir "${LIBRARY}" DIRECTORY)
list(TRANSFORM DEFINES PREPEND -D)
foreach(block IN LISTS blocks)
    string(REGEX MATCH "[0-9]+$" line "${block}")
    set(dir "${BINARY_DIR}/${block}")
    set(text "${text_${block}}")
    message(STATUS "README.md line ${line}: ${block}")
    if(block MATCHES "^cpp")
        if(NOT text MATCHES "int main\\(")
            set(text "#include <utility>\n\n#include \"Verem.h\"\n\nint main() {\n${text}}\n")
        endif()
        file(WRITE "${dir}/example.cpp" "${text}")
        execute_process(COMMAND ${CXX} ${FLAGS} -std=c++17 -Wall -Wextra -Wpedantic -Werror
                ${DEFINES} ${OPTIONS} "-I${SOURCE_DIR}/src" example.cpp "${LIBRARY}" -o example
            WORKING_DIRECTORY "${dir}" RESULT_VARIABLE status
            OUTPUT_VARIABLE output ERROR_VARIABLE output)
        file(GLOB program "${dir}/example" "${dir}/example.exe")
        set(lib_dirs "${library_dir}")
    else()
        file(WRITE "${dir}/CMakeLists.txt" "${text}")
        file(WRITE "${dir}/main.cpp" "${whole_program}")
        file(MAKE_DIRECTORY "${dir}/third_party")
        file(CREATE_LINK "${SOURCE_DIR}" "${dir}/third_party/verem" SYMBOLIC)
        execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test "${dir}" "${dir}/build"
                --build-generator ${GENERATOR} ${make_program} --build-config Release
                --build-options ${NESTED_OPTIONS} "-D${PREFIX_VARIABLE}=${PREFIX}"
                    -Werror=dev -Werror=deprecated
            RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
        # Where a single- or a multi-configuration generator puts it: app,
        # app.exe on Windows, or app.js, which loads app.wasm, with Emscripten.
        file(GLOB program "${dir}/build/app" "${dir}/build/app.*" "${dir}/build/Release/app"
            "${dir}/build/Release/app.*")
        list(FILTER program INCLUDE REGEX "/app(\\.exe|\\.js)?$")
        # A DLL lies in the installed prefix or in the app's own build tree.
        file(GLOB_RECURSE dlls "${dir}/build/*.dll")
        set(lib_dirs "${PREFIX}/bin")
        foreach(dll IN LISTS dlls)
            get_filename_component(dll_dir "${dll}" DIRECTORY)
            list(APPEND lib_dirs "${dll_dir}")
        endforeach()
    endif()
    if(status EQUAL 0)
        run_example("${program}" "${lib_dirs}" run_output status)
        string(APPEND output "${run_output}")
    endif()
    # A cmake example's app is the first whole program, and prints what it
    # prints.
    set(expected_block ${block})
    if(block MATCHES "^cmake")
        set(expected_block ${whole_program_block})
    endif()
    string(REPLACE "\r\n" "\n" run_output "${run_output}")
    if(NOT status EQUAL 0)
        message(SEND_ERROR "line ${line}: the example failed (${status}):\n${output}")
        math(EXPR failures "${failures} + 1")
    elseif(DEFINED expected_${expected_block}
           AND NOT run_output STREQUAL expected_${expected_block})
        message(SEND_ERROR "line ${line}: the example printed\n${run_output}"
            "not its output block\n${expected_${expected_block}}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
list(LENGTH blocks count)
message(STATUS "${count} examples, ${failures} failed")
if(count EQUAL 0)
    message(FATAL_ERROR "README.md has no C++ or CMake example")
endif()
